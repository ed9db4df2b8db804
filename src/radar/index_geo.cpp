#include "radar/index_geo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Beyond this many degrees a coordinate is bad data, not a place.
constexpr float limite_carte = 1e4f;
// The smallest side of a cell, far above the rounding of the cell
// arithmetic on coordinates within `limite_carte`.
constexpr double pas_minimal = 1e-6;
constexpr double lignes_par_cellule = 2;
constexpr double part_hors_grille = 0.01;
// A line longer than this many cells either way is kept aside; the cell is
// made large enough for all but one line in ten to fit.
constexpr double cellules_par_ligne = 2;
constexpr double part_des_longues = 0.1;
// Past one line in four of the table to test, reading the whole table
// costs less.
constexpr std::size_t part_maximale = 4;

// False for a value that is not a number and for the infinities.
bool dans_la_carte(float v)
{
    return std::fabs(v) <= limite_carte;
}

double hauteur(float bas, float haut)
{
    return static_cast<double>(haut) - bas;
}

// The value at `part` of the way through `v`, whose order is lost.
double quantile(std::vector<double>& v, double part)
{
    const auto rang =
        std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(static_cast<double>(v.size()) * part), std::ssize(v) - 1);
    std::nth_element(v.begin(), v.begin() + rang, v.end());
    return v[static_cast<std::size_t>(rang)];
}

} // namespace

std::int32_t t_index_geo::colonne(double lon) const
{
    return static_cast<std::int32_t>(std::clamp(std::floor((lon - ouest_) / pas_), 0.0, colonnes_ - 1.0));
}

std::int32_t t_index_geo::rangee(double lat) const
{
    return static_cast<std::int32_t>(std::clamp(std::floor((lat - sud_) / pas_), 0.0, rangees_ - 1.0));
}

// The grid covers the corners of all lines but the farthest few, which go
// to its border cells: lines left at 0, 0 by coordinates that did not
// convert must not spread the cells over half the earth. A cell gets about
// `lignes_par_cellule` lines where they are spread evenly, with no more
// cells than that in either direction, and all but the longest lines fit
// within `cellules_par_ligne` cells.
void t_index_geo::choisir_grille(const std::vector<t_boite>& boites)
{
    sud_ = 0;
    ouest_ = 0;
    pas_ = 1;
    colonnes_ = 1;
    rangees_ = 1;
    if (boites.empty())
        return;
    std::vector<double> lat, lon, etendues;
    for (const t_boite& b : boites) {
        lat.push_back(b.bas);
        lon.push_back(b.ouest);
        etendues.push_back(std::max(hauteur(b.bas, b.haut), hauteur(b.ouest, b.est)));
    }
    sud_ = quantile(lat, part_hors_grille);
    ouest_ = quantile(lon, part_hors_grille);
    const double h = quantile(lat, 1 - part_hors_grille) - sud_;
    const double l = quantile(lon, 1 - part_hors_grille) - ouest_;
    const double cellules = std::max(1.0, static_cast<double>(boites.size()) / lignes_par_cellule);
    pas_ = std::max({std::sqrt(l * h / cellules), l / cellules, h / cellules,
                     quantile(etendues, 1 - part_des_longues) / cellules_par_ligne, pas_minimal});
    colonnes_ = static_cast<std::int32_t>(l / pas_) + 1;
    rangees_ = static_cast<std::int32_t>(h / pas_) + 1;
}

void t_index_geo::construire(const std::vector<GEO>& lignes)
{
    std::vector<t_boite> boites;
    boites.reserve(lignes.size());
    a_part_.clear();
    longues_.clear();
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const t_coord a = lignes[i].point1;
        const t_coord b = lignes[i].point2;
        const auto index = static_cast<std::uint32_t>(i);
        if (dans_la_carte(a.lat) && dans_la_carte(a.lon) && dans_la_carte(b.lat) && dans_la_carte(b.lon))
            boites.push_back({index, std::min(a.lat, b.lat), std::max(a.lat, b.lat), std::min(a.lon, b.lon),
                              std::max(a.lon, b.lon)});
        else
            a_part_.push_back(index);
    }
    choisir_grille(boites);

    // Counted cell by cell, then laid out in table order.
    constexpr std::uint32_t longue = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> cellules(boites.size());
    debuts_.assign(cellule(rangees_ - 1, colonnes_ - 1) + 2, 0);
    etendue_lat_ = 0;
    etendue_lon_ = 0;
    const double etendue_maximale = cellules_par_ligne * pas_;
    for (std::size_t i = 0; i < boites.size(); ++i) {
        const t_boite& b = boites[i];
        const double h = hauteur(b.bas, b.haut);
        const double l = hauteur(b.ouest, b.est);
        if (h > etendue_maximale || l > etendue_maximale) {
            longues_.push_back(b);
            cellules[i] = longue;
            continue;
        }
        etendue_lat_ = std::max(etendue_lat_, h);
        etendue_lon_ = std::max(etendue_lon_, l);
        cellules[i] = static_cast<std::uint32_t>(cellule(rangee(b.bas), colonne(b.ouest)));
        ++debuts_[cellules[i] + 1];
    }
    for (std::size_t c = 1; c < debuts_.size(); ++c)
        debuts_[c] += debuts_[c - 1];
    boites_.resize(debuts_.back());
    std::vector<std::uint32_t> suivantes(debuts_.begin(), debuts_.end() - 1);
    for (std::size_t i = 0; i < boites.size(); ++i)
        if (cellules[i] != longue)
            boites_[suivantes[cellules[i]]++] = boites[i];
    marques_.assign((lignes.size() + 63) / 64, 0);
}

void t_index_geo::mettre_en_ordre()
{
    // One bit a line: reading them back word by word costs a 64th of the
    // table, less than sorting once more than a few thousand lines are kept.
    for (const std::uint32_t i : resultat_)
        marques_[i / 64] |= std::uint64_t{1} << (i % 64);
    resultat_.clear();
    for (std::size_t mot = 0; mot < marques_.size(); ++mot)
        for (std::uint64_t bits = std::exchange(marques_[mot], 0); bits != 0; bits &= bits - 1)
            resultat_.push_back(
                static_cast<std::uint32_t>(mot * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
}

bool t_index_geo::a_jour(const t_secteur& s) const
{
    return &s == secteur_ && s.generation.valeur == generation_ && s.liste_geo.data() == table_ &&
           s.liste_geo.size() == nombre_lignes_;
}

void t_index_geo::construire_maintenant(const t_secteur& s)
{
    construire(s.liste_geo);
    secteur_ = &s;
    generation_ = s.generation.valeur;
    table_ = s.liste_geo.data();
    nombre_lignes_ = s.liste_geo.size();
}

std::optional<std::span<const std::uint32_t>> t_index_geo::lignes_en_vue(const t_secteur& s, const t_bords& bords)
{
    // Edges that are not finite numbers let lines through that no cell
    // holds: the whole table is read then.
    if (!std::isfinite(bords.haut) || !std::isfinite(bords.bas) || !std::isfinite(bords.est) ||
        !std::isfinite(bords.ouest))
        return std::nullopt;
    const std::vector<GEO>& lignes = s.liste_geo;
    if (!a_jour(s))
        construire_maintenant(s);

    // One more cell on every side covers the rounding of the bounds. Edges
    // the wrong way round (a negative scale) may leave no cell at all.
    const std::int32_t c0 = std::max(colonne(bords.ouest - etendue_lon_) - 1, 0);
    const std::int32_t c1 = std::min(colonne(bords.est) + 1, colonnes_ - 1);
    const std::int32_t r0 = std::max(rangee(bords.bas - etendue_lat_) - 1, 0);
    const std::int32_t r1 = c0 <= c1 ? std::min(rangee(bords.haut) + 1, rangees_ - 1) : -1;
    std::size_t a_tester = longues_.size() + a_part_.size();
    for (std::int32_t r = r0; r <= r1; ++r)
        a_tester += debuts_[cellule(r, c1) + 1] - debuts_[cellule(r, c0)];
    if (a_tester > lignes.size() / part_maximale)
        return std::nullopt;

    resultat_.clear();
    // The box holds the ends' own minima and maxima: for finite coordinates
    // this is the view test itself.
    const auto garder = [&](const t_boite& b) {
        if (!(b.bas > bords.haut || b.haut < bords.bas || b.ouest > bords.est || b.est < bords.ouest))
            resultat_.push_back(b.index);
    };
    for (std::int32_t r = r0; r <= r1; ++r)
        std::for_each(boites_.begin() + debuts_[cellule(r, c0)], boites_.begin() + debuts_[cellule(r, c1) + 1], garder);
    std::ranges::for_each(longues_, garder);
    for (const std::uint32_t i : a_part_)
        if (!bords.hors_de_la_vue(lignes[i].point1, lignes[i].point2))
            resultat_.push_back(i);
    mettre_en_ordre();
    return std::span<const std::uint32_t>(resultat_);
}
