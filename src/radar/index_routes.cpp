/*
 * For each of seven route sections, numbers the segments route after route and reads the section's
 * box from a sample of segment ends. Only for a view that is small against that box does it build
 * the section's grid, once, and search it. A segment's number leads back to its route through
 * `premiers`, which is returned beside the hits.
 */
#include "radar/index_routes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The route sections, each with its place in the index.
constexpr std::array<t_section, 7> sections_de_routes = {
    t_section::sid,   t_section::star,      t_section::low_airway, t_section::high_airway,
    t_section::artcc, t_section::artcc_low, t_section::artcc_high};

// Below this share of the section's box in either direction, a view is worth
// the grid.
constexpr double part_petite_vue = 0.25;
// The box is read from this many segments at most, taken evenly through the
// section, less this share of their ends on each side.
constexpr std::size_t echantillon_etendue = 1 << 14;
constexpr double part_hors_etendue = 0.01;

double cote(float bas, float haut)
{
    return static_cast<double>(haut) - bas;
}

} // namespace

bool t_index_routes::t_index_section::a_jour(const t_secteur& s, const std::vector<ROUTE>& routes_table) const
{
    return &s == secteur && s.generation.valeur == generation && routes_table.data() == table &&
           routes_table.size() == routes;
}

void t_index_routes::t_index_section::numeroter(const t_secteur& s, const std::vector<ROUTE>& routes_table)
{
    secteur = &s;
    generation = s.generation.valeur;
    table = routes_table.data();
    routes = routes_table.size();
    premiers.assign(1, 0);
    for (const ROUTE& route : routes_table)
        premiers.push_back(premiers.back() + static_cast<std::uint32_t>(route.points.size()));
    grille_faite = false;
    etendue = {};
    // The ends of one segment in `saut`, route after route.
    const std::size_t saut = premiers.back() / echantillon_etendue + 1;
    std::vector<double> lat, lon;
    std::size_t numero = 0;
    for (const ROUTE& route : routes_table)
        for (const t_segment& segment : route.points)
            if (numero++ % saut == 0)
                for (const t_coord p : {segment.point1, segment.point2})
                    if (std::isfinite(p.lat) && std::isfinite(p.lon)) {
                        lat.push_back(p.lat);
                        lon.push_back(p.lon);
                    }
    // With no finite end, `etendue` stays zero, so no view of nonnegative size counts as small and
    // the search returns nothing.
    if (lat.empty())
        return;
    // `quantile` reorders `lat` and `lon` separately, which only the quantiles use; the 1% and 99%
    // values leave the farthest ends out.
    etendue.bas = static_cast<float>(quantile(lat, part_hors_etendue));
    etendue.haut = static_cast<float>(quantile(lat, 1 - part_hors_etendue));
    etendue.ouest = static_cast<float>(quantile(lon, part_hors_etendue));
    etendue.est = static_cast<float>(quantile(lon, 1 - part_hors_etendue));
}

bool t_index_routes::t_index_section::petite_vue(const t_bords& bords) const
{
    // Small in either direction is enough: with a box 10 degrees tall, a view 2 degrees tall gives
    // 2 < 2.5 even if it is wider than the box.
    return cote(bords.bas, bords.haut) < part_petite_vue * cote(etendue.bas, etendue.haut) ||
           cote(bords.ouest, bords.est) < part_petite_vue * cote(etendue.ouest, etendue.est);
}

std::optional<t_index_routes::t_segments_en_vue> t_index_routes::segments_en_vue(const t_secteur& s, t_section section,
                                                                                 const t_bords& bords)
{
    const auto place = std::ranges::find(sections_de_routes, section);
    if (place == sections_de_routes.end())
        return std::nullopt;
    // Each section keeps its own index at its place in `sections_de_routes`.
    t_index_section& index = sections_[static_cast<std::size_t>(place - sections_de_routes.begin())];
    const std::vector<ROUTE>& routes = *table_routes(s, section);
    // Numbering again clears `grille_faite`, so the grid is rebuilt at the next small view.
    if (!index.a_jour(s, routes))
        index.numeroter(s, routes);
    const std::span<const std::uint32_t> premiers = index.premiers;
    // Finds a segment's route by binary search in `premiers`, for any number in any order.
    const auto extremites = [&](std::size_t k) {
        const auto numero = static_cast<std::uint32_t>(k);
        const std::size_t r = route_du_segment(premiers, numero);
        const t_segment& segment = routes[r].points[numero - premiers[r]];
        return std::pair{segment.point1, segment.point2};
    };
    // Checked after numbering, so the box is the current one; a large view leaves the grid
    // unbuilt.
    if (!index.petite_vue(bords))
        return std::nullopt;
    if (!index.grille_faite) {
        // Asked for in order: the routes are walked along.
        std::size_t r = 0;
        index.grille.construire(premiers.back(), [&](std::size_t k) {
            // Routes with no segments share their `premiers` value with the next route and are
            // stepped over here.
            while (k >= premiers[r + 1])
                ++r;
            const t_segment& segment = routes[r].points[k - premiers[r]];
            return std::pair{segment.point1, segment.point2};
        });
        index.grille_faite = true;
    }
    // Both spans point into this section's index and last until its next search.
    return t_segments_en_vue{index.grille.chercher_partout(bords, extremites), premiers};
}
