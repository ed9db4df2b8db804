/*
 * Finds the ground-map element a click selects by trying labels, then [GEO] records, then regions,
 * and returning the first kind that gives a hit. Each kind is tried only when `carte` says the
 * picture shows it. For [GEO], `geo_touche` tests every candidate record as a two-corner open line
 * against the cursor in screen pixels. A later hit replaces an earlier one, so the last record
 * tried wins. The candidates are the records the radar's `montre` lists, or those the index finds
 * in view, or else the whole table.
 */
#include "editor/carte_sol_pointage.h"

#include "editor/carte_sol_geo.h"
#include "editor/carte_sol_proximite.h"
#include "radar/pointage_regions.h"

#include <array>
#include <span>

namespace {

// The last [GEO] record shown in view whose edge passes near the click.
std::optional<std::size_t> geo_touche(const t_secteur& s, const t_clic_radar& c, const t_montre& montre,
                                      t_index_geo* index)
{
    // Corners are projected as fractional screen points, compared with the cursor as `long double`
    // coordinates.
    const t_projection_sol projeter = [&](t_coord p) { return c.projecteur.sans_arrondi(p); };
    const t_point_ecran curseur{static_cast<long double>(c.clic.x), static_cast<long double>(c.clic.y)};
    std::optional<std::size_t> trouve;
    const auto essayer = [&](std::size_t k) {
        const GEO& g = s.liste_geo[k];
        if (c.bords.hors_de_la_vue(g.point1, g.point2))
            return;
        const std::array<t_coord, 2> bouts{g.point1, g.point2};
        if (arete_touchee(bouts, false, projeter, curseur, tolerance_ligne_sol))
            trouve = k;
    };
    // When the radar shows only some lines, only the records it lists are tried, and a listed
    // index that is negative or past the table is skipped. Otherwise the index narrows the scan to
    // records in view; with no index, or no answer from it, every record is tried.
    if (!montre.tout_afficher) {
        for (const std::int32_t k : montre.lignes_geo)
            if (k >= 0 && static_cast<std::size_t>(k) < s.liste_geo.size())
                essayer(static_cast<std::size_t>(k));
    } else if (const auto en_vue = index ? index->lignes_en_vue(s, c.bords) : std::nullopt) {
        for (const std::uint32_t k : *en_vue)
            essayer(k);
    } else {
        for (std::size_t k = 0; k < s.liste_geo.size(); ++k)
            essayer(k);
    }
    return trouve;
}

} // namespace

std::optional<t_objet_sol> objet_sol_touche(const t_secteur& s, const t_regions& regions, const t_clic_radar& c,
                                            const t_montre& montre, t_index_geo* index, const t_carte_montree& carte)
{
    if (carte.labels)
        if (const auto ligne = label_touche(regions, c, *carte.labels))
            return t_objet_sol{t_genre_sol::label, *ligne};
    if (carte.geo)
        if (const auto k = geo_touche(s, c, montre, index))
            // Named by its first record, whose line its edits keep.
            return t_objet_sol{t_genre_sol::ligne_geo,
                               static_cast<std::size_t>(s.liste_geo[ligne_geo_de(s, *k).premier].ligne - 1)};
    if (carte.regions)
        if (const auto ligne = region_touchee(regions, c))
            return t_objet_sol{t_genre_sol::region, *ligne};
    return std::nullopt;
}
