#include "model/chaines.h"
#include "model/cp1252.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/extremites.h"
#include "sctfile/regles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr double radians = 3.14159265358979323846 / 180;

std::string nm(double distance)
{
    char t[64];
    std::snprintf(t, sizeof t, "%.2f NM", distance);
    std::string r = t;
    std::ranges::replace(r, '.', ',');
    return r;
}

std::string degres(double valeur)
{
    char t[64];
    std::snprintf(t, sizeof t, "%.0f°"_cp1252, valeur);
    return t;
}

std::string ligne_de(std::int32_t ligne)
{
    return "ligne " + std::to_string(ligne);
}

bool est_nulle(t_coord p)
{
    return p == t_coord{};
}

// The angle between two headings, 0 to 180 degrees.
double ecart_angles(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// The true bearing from a to b, 0 to 360 degrees.
double relevement(t_coord a, t_coord b)
{
    const double p1 = a.lat * radians;
    const double p2 = b.lat * radians;
    const double dl = (static_cast<double>(b.lon) - a.lon) * radians;
    const double r = std::atan2(std::sin(dl) * std::cos(p2),
                                std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl)) /
                     radians;
    return r < 0 ? r + 360 : r;
}

void verifier_frequences(const std::vector<VOR>& balises, std::string_view sorte, double minimum, double maximum,
                         std::string_view plage, t_constats& c)
{
    for (const VOR& b : balises) {
        const std::string_view f = rogner(b.frequence);
        const auto valeur = lire_nombre(f);
        const std::string quoi = std::string(sorte) + " " + cite(rogner(b.nom)) + " : ";
        if (!valeur)
            c.ajouter(b.ligne, t_id_regle::frequence,
                      quoi + (f.empty() ? std::string("fréquence absente"_cp1252)
                                        : "fréquence "_cp1252 + cite(f) + " illisible"));
        else if (*valeur < minimum || *valeur > maximum + 1e-9)
            c.ajouter(b.ligne, t_id_regle::frequence,
                      quoi + "fréquence "_cp1252 + std::string(f) + " hors de " + std::string(plage));
    }
}

// "13L" to 13: one or two digits, then at most one of L, C, R.
std::optional<int> numero_de_piste(std::string_view designation)
{
    std::size_t i = 0;
    int n = 0;
    while (i < designation.size() && i < 2 && designation[i] >= '0' && designation[i] <= '9')
        n = n * 10 + (designation[i++] - '0');
    if (i == 0 || n < 1 || n > 36)
        return std::nullopt;
    const std::string_view reste = designation.substr(i);
    if (reste.size() > 1 || (reste.size() == 1 && std::string_view("LCR").find(reste[0]) == std::string_view::npos))
        return std::nullopt;
    return n;
}

void verifier_designation(const RUNWAY& p, std::string_view designation, std::string_view texte_cap, t_constats& c)
{
    const std::string_view d = rogner(designation);
    const auto n = numero_de_piste(d);
    const auto cap = lire_entier(rogner(texte_cap));
    if (!n)
        c.ajouter(p.ligne, t_id_regle::piste, "désignation "_cp1252 + cite(d) + " illisible");
    else if (cap && ecart_angles(*n * 10, *cap) > tolerance_designation)
        c.ajouter(p.ligne, t_id_regle::piste,
                  "désignation "_cp1252 + std::string(d) + " à plus de "_cp1252 + degres(tolerance_designation) +
                      " du cap " + std::string(rogner(texte_cap)));
}

void verifier_piste(const RUNWAY& p, double declinaison, t_constats& c)
{
    const auto cap1 = lire_entier(rogner(p.cap1));
    const auto cap2 = lire_entier(rogner(p.cap2));
    for (const std::string* cap : {&p.cap1, &p.cap2})
        if (!lire_entier(rogner(*cap)))
            c.ajouter(p.ligne, t_id_regle::piste, "cap " + cite(rogner(*cap)) + " illisible");
    verifier_designation(p, p.numero1, p.cap1, c);
    verifier_designation(p, p.numero2, p.cap2, c);
    if (cap1 && cap2) {
        const double ecart = ecart_angles(*cap1, *cap2);
        if (std::fabs(ecart - 180) > tolerance_caps_opposes)
            c.ajouter(p.ligne, t_id_regle::piste,
                      "caps " + std::string(rogner(p.cap1)) + " et " + std::string(rogner(p.cap2)) +
                          " non opposés (écart de "_cp1252 + degres(ecart) + ")");
    }
    if (p.extremite1 == p.extremite2) {
        if (!est_nulle(p.extremite1))
            c.ajouter(p.ligne, t_id_regle::segment_nul,
                      "piste de longueur nulle : ses deux extrémités se confondent"_cp1252);
        return;
    }
    if (!cap1 || est_nulle(p.extremite1) || est_nulle(p.extremite2))
        return;
    const double attendu = relevement(p.extremite1, p.extremite2) + declinaison;
    if (ecart_angles(*cap1, attendu) > tolerance_cap_piste)
        c.ajouter(p.ligne, t_id_regle::piste,
                  "cap " + std::string(rogner(p.cap1)) + " à "_cp1252 + degres(ecart_angles(*cap1, attendu)) +
                      " du relèvement de la piste ("_cp1252 + degres(std::fmod(attendu + 360, 360)) +
                      ", déclinaison comprise)"_cp1252);
}

// Every line of a family (route segments, [GEO] lines) whose ends, whichever
// way it is drawn, an earlier line of the same group (a route, a colour)
// already has, told after the other findings of the family.
class t_doubles {
  public:
    t_doubles(std::string_view quoi, std::size_t n) : quoi_(quoi), ensemble_(t_sens::indifferent)
    {
        ensemble_.reserver(n);
        lignes_.reserve(n);
    }

    void ajouter(t_coord p1, t_coord p2, std::uint64_t groupe, std::int32_t ligne)
    {
        ensemble_.ajouter(extremites(p1, p2), groupe);
        lignes_.push_back(ligne);
    }

    void signaler(t_constats& c)
    {
        const std::vector<std::uint32_t> premiers = ensemble_.premiers_egaux();
        for (std::size_t k = 0; k < premiers.size(); ++k)
            if (premiers[k] != k)
                c.ajouter(lignes_[k], t_id_regle::ligne_double, quoi_ + " " + ligne_de(lignes_[premiers[k]]));
    }

  private:
    std::string quoi_;
    t_ensemble_extremites ensemble_;
    std::vector<std::int32_t> lignes_; // of each ends added, in order
};

void verifier_route(const ROUTE& r, bool limite, std::uint64_t groupe, t_doubles& doubles, t_constats& c)
{
    const std::vector<t_segment>& segments = r.points;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const t_segment& g = segments[k];
        if (g.point1 == g.point2 && !est_nulle(g.point1))
            c.ajouter(g.ligne, t_id_regle::segment_nul, "segment de longueur nulle");
        doubles.ajouter(g.point1, g.point2, groupe, g.ligne);
        if (k == 0)
            continue;
        const t_segment& avant = segments[k - 1];
        if (est_nulle(avant.point2) || est_nulle(g.point1))
            continue;
        const double ecart = distance_nm(avant.point2, g.point1);
        if (ecart >= ecart_points_nm)
            c.ajouter(g.ligne, t_id_regle::trou,
                      "le segment ne part pas de la fin du précédent ("_cp1252 + ligne_de(avant.ligne) +
                          ") : écart de "_cp1252 + nm(ecart));
    }
    if (!limite || segments.empty())
        return;
    const t_coord debut = segments.front().point1;
    const t_coord fin = segments.back().point2;
    const double ecart = distance_nm(fin, debut);
    if (ecart >= ecart_points_nm && !est_nulle(debut) && !est_nulle(fin))
        c.ajouter(r.ligne, t_id_regle::non_ferme,
                  "limite " + cite(rogner(r.nom)) + " non fermée : sa fin ("_cp1252 + ligne_de(segments.back().ligne) +
                      ") est à "_cp1252 + nm(ecart) + " de son début"_cp1252);
}

} // namespace

void verifier_balises_et_pistes(const t_secteur& s, t_constats& c)
{
    verifier_frequences(s.liste_vor, "VOR", vor_min, vor_max, "108,00-117,95 MHz", c);
    verifier_frequences(s.liste_ndb, "NDB", ndb_min, ndb_max, "190-1750 kHz", c);
    const double declinaison = lire_nombre(s.info[7]).value_or(0.0);
    for (const RUNWAY& p : s.liste_runway)
        verifier_piste(p, declinaison, c);
}

void verifier_traces(const t_secteur& s, t_constats& c)
{
    std::size_t n = 0;
    for (t_section section : sections_dans_l_ordre)
        if (const std::vector<ROUTE>* routes = table_routes(s, section))
            for (const ROUTE& r : *routes)
                n += r.points.size();
    t_doubles segments("segment déjà donné"_cp1252, n);
    std::uint64_t groupe = 0;
    for (t_section section : sections_dans_l_ordre)
        if (const std::vector<ROUTE>* routes = table_routes(s, section))
            for (const ROUTE& r : *routes)
                verifier_route(r, est_section_artcc(section), groupe++, segments, c);
    segments.signaler(c);

    t_doubles lignes_geo("ligne [GEO] de même couleur déjà donnée"_cp1252, s.liste_geo.size());
    for (const GEO& g : s.liste_geo) {
        if (g.point1 == g.point2 && !est_nulle(g.point1))
            c.ajouter(g.ligne, t_id_regle::segment_nul, "ligne [GEO] de longueur nulle");
        const std::uint64_t couleur =
            std::uint64_t{static_cast<std::uint32_t>(g.couleur)} << 32 | static_cast<std::uint32_t>(g.index_detail);
        lignes_geo.ajouter(g.point1, g.point2, couleur, g.ligne);
    }
    lignes_geo.signaler(c);
}
