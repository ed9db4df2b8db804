/*
 * Gathers what the radar view needs while the ground map is dragged. That is the corners of a
 * region or [GEO] line, a label's colour, the corners as the drag moves them and the lengths of
 * the edges next to the dragged corner, and the edit value a finished drag becomes. Regions and
 * labels are found by binary search on their line in the parsed t_regions; [GEO] lines go through
 * the functions of carte_sol_geo.
 */
#include "editor/carte_sol_geste.h"

#include "editor/carte_sol_ecrite.h"
#include "editor/carte_sol_geo.h"
#include "radar/geometrie.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr double metres_par_nm = 1852.0;

const t_polygone_region* polygone_de(const t_regions& regions, std::size_t ligne)
{
    const auto p = std::ranges::lower_bound(regions.polygones, ligne, {}, &t_polygone_region::ligne);
    if (p == regions.polygones.end() || p->ligne != ligne)
        return nullptr;
    return &*p;
}

t_coord decale(t_coord c, double dlat, double dlon)
{
    return {static_cast<float>(c.lat + dlat), static_cast<float>(c.lon + dlon)};
}

double metres(t_coord a, t_coord b)
{
    // The great-circle distance is multiplied by 1852, the number of metres in a nautical mile.
    return static_cast<double>(distance_orthodromique(a, b)) * metres_par_nm;
}

} // namespace

bool objet_ferme(const t_objet_sol& objet)
{
    // Only regions close back onto their first corner; [GEO] lines are open.
    return objet.genre == t_genre_sol::region;
}

std::vector<t_coord> sommets_sol(const t_secteur& s, const t_regions& regions, const t_objet_sol& objet)
{
    switch (objet.genre) {
    case t_genre_sol::region:
        // Returns a copy of the polygon's slice of the shared corner list; a line that is not a
        // colour line gives no corners.
        if (const t_polygone_region* p = polygone_de(regions, objet.ligne))
            return {regions.sommets.begin() + p->premier_sommet,
                    regions.sommets.begin() + p->premier_sommet + p->nombre_sommets};
        return {};
    case t_genre_sol::ligne_geo:
        if (const auto i = geo_de_la_ligne(s, objet.ligne))
            return sommets_ligne_geo(s, ligne_geo_de(s, *i));
        return {};
    default: return {};
    }
}

const t_label* label_de(const t_regions& regions, std::size_t ligne)
{
    const auto l = std::ranges::lower_bound(regions.labels, ligne, {}, &t_label::ligne);
    if (l == regions.labels.end() || l->ligne != ligne)
        return nullptr;
    return &*l;
}

std::string couleur_du_label(const t_texte& texte, const t_regions& regions, std::size_t ligne)
{
    const auto l = label_ecrit(texte, regions, ligne);
    if (!l)
        return {};
    // The colour is the first word after the longitude, before any ';'. Example: if the rest of
    // the line is " taxi ; note", the result is "taxi". A label without a colour gives an empty
    // string.
    std::string_view reste = texte[ligne].substr(l->fin_lon);
    reste = reste.substr(0, reste.find(';'));
    const auto debut = reste.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return {};
    reste.remove_prefix(debut);
    return std::string(reste.substr(0, reste.find_first_of(" \t")));
}

std::vector<t_coord> sommets_glisses(const t_glisser_sol& g)
{
    std::vector<t_coord> r = g.sommets;
    if (g.prise == t_prise_sol::sommet) {
        // A corner index out of range leaves the corners as they were.
        if (g.sommet < r.size())
            r[g.sommet] = g.position;
        return r;
    }
    // A label or a region follows the cursor from where it was grabbed.
    const double dlat = static_cast<double>(g.position.lat) - g.depart.lat;
    const double dlon = static_cast<double>(g.position.lon) - g.depart.lon;
    for (t_coord& c : r)
        c = decale(c, dlat, dlon);
    return r;
}

std::vector<double> longueurs_glissees(const t_glisser_sol& g)
{
    const std::vector<t_coord> c = sommets_glisses(g);
    const std::size_t n = c.size();
    std::vector<double> r;
    // A label has no edges, and fewer than two corners make none.
    if (g.prise == t_prise_sol::label || n < 2)
        return r;
    const bool ferme = objet_ferme(g.objet);
    if (g.prise == t_prise_sol::region) {
        for (std::size_t k = 0; k < n; ++k)
            r.push_back(metres(c[k], c[(k + 1) % n]));
        return r;
    }
    const std::size_t k = g.sommet;
    // A dragged corner shows the one or two edges that meet it. Example: corner 0 of a 4-corner
    // region gives edges 3 to 0 and 0 to 1, but on an open line it gives only 0 to 1.
    if (k > 0 || ferme)
        r.push_back(metres(c[(k + n - 1) % n], c[k]));
    if (k + 1 < n || ferme)
        r.push_back(metres(c[k], c[(k + 1) % n]));
    return r;
}

std::optional<t_edition_sol> edition_du_glisser(const t_glisser_sol& g)
{
    // A drag that ends where it started, or that holds no corners, makes no edit.
    if (g.position == g.depart || g.sommets.empty())
        return std::nullopt;
    switch (g.prise) {
    case t_prise_sol::sommet: return t_deplacement_sommet{g.objet, g.sommet, g.position};
    // A label's new position is its single point, shifted.
    case t_prise_sol::label: return t_deplacement_label{g.objet.ligne, sommets_glisses(g).front()};
    case t_prise_sol::region:
        return t_deplacement_region{g.objet.ligne, static_cast<double>(g.position.lat) - g.depart.lat,
                                    static_cast<double>(g.position.lon) - g.depart.lon};
    }
    return std::nullopt;
}
