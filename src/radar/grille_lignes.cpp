#include "radar/grille_lignes.h"

#include <bit>
#include <limits>

namespace {

// The smallest side of a cell, far above the rounding of the cell
// arithmetic on coordinates within the map.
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
// The shape of the grid is read from this many lines at most, taken evenly
// through the table: its quantiles come out much the same, and sorting
// hundreds of thousands of values would hold up the load.
constexpr std::size_t echantillon_maximal = 1 << 15;

double hauteur(float bas, float haut)
{
    return static_cast<double>(haut) - bas;
}

} // namespace

double quantile(std::vector<double>& v, double part)
{
    const auto rang =
        std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(static_cast<double>(v.size()) * part), std::ssize(v) - 1);
    std::nth_element(v.begin(), v.begin() + rang, v.end());
    return v[static_cast<std::size_t>(rang)];
}

std::int32_t t_grille_lignes::colonne(double lon) const
{
    return static_cast<std::int32_t>(std::clamp(std::floor((lon - ouest_) / pas_), 0.0, colonnes_ - 1.0));
}

std::int32_t t_grille_lignes::rangee(double lat) const
{
    return static_cast<std::int32_t>(std::clamp(std::floor((lat - sud_) / pas_), 0.0, rangees_ - 1.0));
}

// The grid covers the corners of all lines but the farthest few, which go
// to its border cells: lines left at 0, 0 by coordinates that did not
// convert must not spread the cells over half the earth. A cell gets about
// `lignes_par_cellule` lines where they are spread evenly, with no more
// cells than that in either direction, and all but the longest lines fit
// within `cellules_par_ligne` cells.
void t_grille_lignes::choisir_grille(const std::vector<t_boite>& boites)
{
    sud_ = 0;
    ouest_ = 0;
    pas_ = 1;
    colonnes_ = 1;
    rangees_ = 1;
    if (boites.empty())
        return;
    const std::size_t saut = (boites.size() + echantillon_maximal - 1) / echantillon_maximal;
    std::vector<double> lat, lon, etendues;
    for (std::size_t i = 0; i < boites.size(); i += saut) {
        const t_boite& b = boites[i];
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

void t_grille_lignes::ranger(const std::vector<t_boite>& boites, std::size_t nombre)
{
    nombre_lignes_ = nombre;
    longues_.clear();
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
    marques_.assign((nombre + 63) / 64, 0);
}

void t_grille_lignes::mettre_en_ordre()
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

namespace {

// The box holds the ends' own minima and maxima: for finite coordinates
// this is the view test itself.
template <typename B> bool boite_en_vue(const B& b, const t_bords& bords)
{
    return !(b.bas > bords.haut || b.haut < bords.bas || b.ouest > bords.est || b.est < bords.ouest);
}

} // namespace

bool t_grille_lignes::chercher_dans_la_grille(const t_bords& bords)
{
    resultat_.clear();
    // Edges that are not finite numbers let lines through that no cell
    // holds: the whole table is read then.
    if (!std::isfinite(bords.haut) || !std::isfinite(bords.bas) || !std::isfinite(bords.est) ||
        !std::isfinite(bords.ouest))
        return false;
    // One more cell on every side covers the rounding of the bounds. Edges
    // the wrong way round (a negative scale) may leave no cell at all.
    const std::int32_t c0 = std::max(colonne(bords.ouest - etendue_lon_) - 1, 0);
    const std::int32_t c1 = std::min(colonne(bords.est) + 1, colonnes_ - 1);
    const std::int32_t r0 = std::max(rangee(bords.bas - etendue_lat_) - 1, 0);
    const std::int32_t r1 = c0 <= c1 ? std::min(rangee(bords.haut) + 1, rangees_ - 1) : -1;
    std::size_t a_tester = longues_.size() + a_part_.size();
    for (std::int32_t r = r0; r <= r1; ++r)
        a_tester += debuts_[cellule(r, c1) + 1] - debuts_[cellule(r, c0)];
    if (a_tester > nombre_lignes_ / part_maximale)
        return false;

    const auto garder = [&](const t_boite& b) {
        if (boite_en_vue(b, bords))
            resultat_.push_back(b.index);
    };
    for (std::int32_t r = r0; r <= r1; ++r)
        std::for_each(boites_.begin() + debuts_[cellule(r, c0)], boites_.begin() + debuts_[cellule(r, c1) + 1], garder);
    std::ranges::for_each(longues_, garder);
    return true;
}

void t_grille_lignes::balayer(const t_bords& bords)
{
    for (const std::vector<t_boite>* boites : {&boites_, &longues_})
        for (const t_boite& b : *boites)
            if (boite_en_vue(b, bords))
                resultat_.push_back(b.index);
}
