#include "radar/pointage.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the side of the box around the click in which a point is hit.
constexpr long double rayon_point = 4;
// The largest angle, in radians, between the line and the direction of the
// click seen from the line's first end.
constexpr long double tolerance_angle = 0.01L;

// The angle from the horizontal of a direction of height `dy` and length
// `longueur`, the same for a direction and its mirror image across the
// vertical. A length rounded to a float may fall just short of |dy|: the
// sine is held at 1 there.
long double angle(long double dy, float longueur)
{
    return std::asin(std::clamp(dy / longueur, -1.0L, 1.0L));
}

template <typename T, typename F>
std::optional<std::int32_t> dernier_point_touche(const std::vector<T>& table, const t_clic_radar& c, F position)
{
    std::optional<std::int32_t> touche;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const t_coord p = position(table[i]);
        if (!c.bords.dans_la_vue(p))
            continue;
        const t_point_ecran e = c.projecteur.arrondi(p);
        if (std::fabs(e.x - c.clic.x) < rayon_point && std::fabs(e.y - c.clic.y) < rayon_point)
            touche = static_cast<std::int32_t>(i);
    }
    return touche;
}

bool piste_touchee(const RUNWAY& piste, const t_clic_radar& c)
{
    const t_point_ecran p1 = c.projecteur.sans_arrondi(piste.extremite1);
    const t_point_ecran p2 = c.projecteur.sans_arrondi(piste.extremite2);
    const long double x1 = arrondir(p1.x), x2 = arrondir(p2.x);
    const long double y1 = arrondir(p1.y), y2 = arrondir(p2.y);
    if (std::min(y1, y2) > c.hauteur || std::max(y1, y2) < 0 || std::min(x1, x2) > c.largeur || std::max(x1, x2) < 0)
        return false;
    return segment_touche(p1, p2, c.clic);
}

// A route segment or a GEO line: culled on its box in degrees, tested on
// its rounded ends.
bool ligne_touchee(t_coord a, t_coord b, const t_clic_radar& c)
{
    return !c.bords.hors_de_la_vue(a, b) && segment_touche(c.projecteur.arrondi(a), c.projecteur.arrondi(b), c.clic);
}

std::optional<t_touche> segment_de_route_touche(const t_secteur& s, const t_clic_radar& c, const t_montre& montre)
{
    std::optional<t_touche> touche;
    for (const t_section section : {t_section::sid, t_section::star, t_section::low_airway, t_section::high_airway,
                                    t_section::artcc, t_section::artcc_low, t_section::artcc_high}) {
        const std::vector<ROUTE>& routes = *table_routes(s, section);
        for (std::size_t r = 0; r < routes.size(); ++r) {
            if (!montre.route_montree(section, static_cast<std::int32_t>(r)))
                continue;
            const std::vector<t_segment>& segments = routes[r].points;
            for (std::size_t k = 0; k < segments.size(); ++k)
                if (ligne_touchee(segments[k].point1, segments[k].point2, c))
                    touche = t_touche{section, static_cast<std::int32_t>(r), static_cast<std::int32_t>(k)};
        }
    }
    return touche;
}

// The last shown GEO line hit, in table order. The index, when there is
// one, narrows a long list of shown lines to those near the view.
std::optional<t_touche> ligne_geo_touchee(const t_secteur& s, const t_clic_radar& c, const t_montre& montre,
                                          t_index_geo* index)
{
    const std::vector<GEO>& lignes = s.liste_geo;
    const std::span<const std::int32_t> montrees = montre.lignes_geo;
    std::optional<std::int32_t> touchee;
    const auto tester = [&](std::int32_t k) {
        if (k < 0 || static_cast<std::size_t>(k) >= lignes.size() || (touchee && *touchee > k))
            return;
        const GEO& g = lignes[static_cast<std::size_t>(k)];
        if (ligne_touchee(g.point1, g.point2, c))
            touchee = k;
    };
    std::optional<std::span<const std::uint32_t>> en_vue;
    if (index && !montrees.empty())
        en_vue = index->lignes_en_vue(s, c.bords);
    if (en_vue && en_vue->size() < montrees.size()) {
        for (const std::uint32_t k : *en_vue)
            if (montre.ligne_geo_montree(k))
                tester(static_cast<std::int32_t>(k));
    } else {
        std::ranges::for_each(montrees, tester);
    }
    if (!touchee)
        return std::nullopt;
    return t_touche{t_section::geo, *touchee, 0};
}

template <typename T>
std::optional<t_touche> point_de_section(const std::vector<T>& table, t_section section, const t_clic_radar& c)
{
    if (const auto i = point_touche(table, c))
        return t_touche{section, *i, 0};
    return std::nullopt;
}

} // namespace

t_clic_radar::t_clic_radar(const t_vue& vue, t_pixel clic, std::int32_t largeur, std::int32_t hauteur)
    : bords(bords_de(vue)), projecteur(vue), clic(clic), largeur(largeur), hauteur(hauteur)
{
}

bool segment_touche(t_point_ecran p1, t_point_ecran p2, t_pixel clic)
{
    const long double X = clic.x;
    const long double Y = clic.y;
    // The click lies strictly between the ends, across or along. Every
    // condition must hold and none has a side effect: the cheap ones come
    // first, as most lines of a view are far from the click.
    if (!((Y - p1.y) * (Y - p2.y) < 0 || (X - p1.x) * (X - p2.x) < 0))
        return false;
    // The angles from the horizontal do not tell left from right: a click
    // on the far side of the vertical through the first end would match the
    // mirror image of the line.
    if ((X - p1.x) * (p2.x - p1.x) < 0)
        return false;
    const float longueur = static_cast<float>(std::hypot(p2.x - p1.x, p2.y - p1.y));
    const float distance = static_cast<float>(std::hypot(X - p1.x, Y - p1.y));
    if (longueur == 0 || distance == 0 || std::isnan(longueur) || std::isnan(distance))
        return false;
    return std::fabs(angle(Y - p1.y, distance) - angle(p2.y - p1.y, longueur)) < tolerance_angle;
}

std::optional<std::int32_t> point_touche(const std::vector<FIXE>& table, const t_clic_radar& c)
{
    return dernier_point_touche(table, c, [](const FIXE& e) { return e.position; });
}

std::optional<std::int32_t> point_touche(const std::vector<VOR>& table, const t_clic_radar& c)
{
    return dernier_point_touche(table, c, [](const VOR& e) { return e.position; });
}

std::optional<std::int32_t> point_touche(const std::vector<Airport>& table, const t_clic_radar& c)
{
    return dernier_point_touche(table, c, [](const Airport& e) { return e.position; });
}

std::optional<t_touche> element_touche(const t_secteur& s, const t_clic_radar& c, const t_montre& montre,
                                       t_index_geo* index)
{
    if (auto t = point_de_section(s.liste_fixes, t_section::fixes, c))
        return t;
    if (auto t = point_de_section(s.liste_vor, t_section::vor, c))
        return t;
    if (auto t = point_de_section(s.liste_ndb, t_section::ndb, c))
        return t;
    if (auto t = point_de_section(s.liste_airport, t_section::airport, c))
        return t;
    for (std::size_t i = s.liste_runway.size(); i-- > 0;)
        if (piste_touchee(s.liste_runway[i], c))
            return t_touche{t_section::runway, static_cast<std::int32_t>(i), 0};
    if (auto t = segment_de_route_touche(s, c, montre))
        return t;
    return ligne_geo_touchee(s, c, montre, index);
}

std::string point_pointe(const t_secteur& s, const t_clic_radar& c)
{
    if (const auto i = point_touche(s.liste_fixes, c))
        return s.liste_fixes[static_cast<std::size_t>(*i)].nom;
    if (const auto i = point_touche(s.liste_vor, c))
        return s.liste_vor[static_cast<std::size_t>(*i)].nom;
    if (const auto i = point_touche(s.liste_ndb, c))
        return s.liste_ndb[static_cast<std::size_t>(*i)].nom;
    return {};
}
