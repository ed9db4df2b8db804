/*
 * Finds the view that shows a set of positions. Both `cadrer_secteur` and `cadrer_traces` feed
 * every position into one `t_etendue` box, and `cadrer` then turns that box into a centre and a
 * vertical distance in nautical miles.
 */
#include "radar/cadrage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Starts inverted at plus and minus infinity, so `vide` stays true until a point is added.
struct t_etendue {
    double lat_min = std::numeric_limits<double>::infinity();
    double lat_max = -std::numeric_limits<double>::infinity();
    double lon_min = std::numeric_limits<double>::infinity();
    double lon_max = -std::numeric_limits<double>::infinity();

    void ajouter(t_coord c)
    {
        // A position of 0, 0 is what a failed conversion leaves, so it would pull the box towards
        // the equator. Infinite or NaN coordinates would spoil the min and max.
        if (c == t_coord{} || !std::isfinite(c.lat) || !std::isfinite(c.lon))
            return;
        lat_min = std::min<double>(lat_min, c.lat);
        lat_max = std::max<double>(lat_max, c.lat);
        lon_min = std::min<double>(lon_min, c.lon);
        lon_max = std::max<double>(lon_max, c.lon);
    }
    bool vide() const { return lat_min > lat_max; }
};

std::optional<t_cadrage> cadrer(const t_etendue& e, std::int32_t largeur, std::int32_t hauteur)
{
    if (e.vide())
        return std::nullopt;
    t_cadrage c;
    const double lat = (e.lat_min + e.lat_max) / 2;
    c.centre = {static_cast<float>(lat), static_cast<float>((e.lon_min + e.lon_max) / 2)};
    // Nautical miles per degree of longitude shrink with latitude: at 60° they are cos 60° × 60 =
    // 30.
    const double nm_lon = std::cos(lat * std::numbers::pi / 180) * 60;
    c.nm_par_degre_lon = static_cast<float>(nm_lon);
    const double hauteur_nm = (e.lat_max - e.lat_min) * 60;
    // The east-west span is brought to the picture's height. For example, 10° of longitude at 60°
    // is 300 nm, which on an 800 × 400 picture counts as 150 nm.
    const double largeur_nm = (e.lon_max - e.lon_min) * nm_lon * hauteur / std::max(largeur, 1);
    // Adds a twentieth as margin and rounds up.
    const double distance = std::ceil(std::max(hauteur_nm, largeur_nm) * 1.05);
    // A single point gives a distance of 0, which this raises to 1.
    c.distance_visu = static_cast<std::int32_t>(std::clamp(distance, 1.0, 1e6));
    return c;
}

} // namespace

std::optional<t_cadrage> cadrer_secteur(const t_secteur& s, std::int32_t largeur, std::int32_t hauteur)
{
    t_etendue e;
    for (const auto* table : {&s.liste_vor, &s.liste_ndb})
        for (const VOR& v : *table)
            e.ajouter(v.position);
    for (const FIXE& f : s.liste_fixes)
        e.ajouter(f.position);
    for (const Airport& a : s.liste_airport)
        e.ajouter(a.position);
    for (const RUNWAY& r : s.liste_runway) {
        e.ajouter(r.extremite1);
        e.ajouter(r.extremite2);
    }
    // `table_routes` gives nullptr for the non-route sections, so only the route tables are walked
    // here.
    for (t_section section : sections_dans_l_ordre)
        if (const auto* routes = table_routes(s, section))
            for (const ROUTE& r : *routes)
                for (const t_segment& g : r.points) {
                    e.ajouter(g.point1);
                    e.ajouter(g.point2);
                }
    for (const GEO& g : s.liste_geo) {
        e.ajouter(g.point1);
        e.ajouter(g.point2);
    }
    return cadrer(e, largeur, hauteur);
}

std::optional<t_cadrage> cadrer_traces(std::span<const t_trace> traces, std::int32_t largeur, std::int32_t hauteur)
{
    t_etendue e;
    for (const t_trace& t : traces) {
        for (const t_extremites& x : t.traits) {
            e.ajouter(x.point1);
            e.ajouter(x.point2);
        }
        for (const t_coord& p : t.points)
            e.ajouter(p);
    }
    return cadrer(e, largeur, hauteur);
}
