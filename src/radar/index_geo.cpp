/*
 * Keeps a grid of a sector's GEO lines and rebuilds it whenever the sector, its generation, or the
 * storage or size of `liste_geo` differs from what it was built from, so a search right after
 * `construire_maintenant` builds nothing.
 */
#include "radar/index_geo.h"

#include <utility>

namespace {

auto extremites_geo(const std::vector<GEO>& lignes)
{
    return [&lignes](std::size_t k) { return std::pair{lignes[k].point1, lignes[k].point2}; };
}

} // namespace

bool t_index_geo::a_jour(const t_secteur& s) const
{
    // The storage address is compared as well as the size, so a table that moved in memory but
    // kept its length still counts as changed.
    return &s == secteur_ && s.generation.valeur == generation_ && s.liste_geo.data() == table_ &&
           s.liste_geo.size() == nombre_lignes_;
}

void t_index_geo::construire_maintenant(const t_secteur& s)
{
    grille_.construire(s.liste_geo.size(), extremites_geo(s.liste_geo));
    secteur_ = &s;
    generation_ = s.generation.valeur;
    table_ = s.liste_geo.data();
    nombre_lignes_ = s.liste_geo.size();
}

std::optional<std::span<const std::uint32_t>> t_index_geo::lignes_en_vue(const t_secteur& s, const t_bords& bords)
{
    if (!a_jour(s))
        construire_maintenant(s);
    return grille_.chercher(bords, extremites_geo(s.liste_geo));
}
