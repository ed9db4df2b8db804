#include "sctfile/couleurs_geo.h"

#include "model/chaines.h"
#include "reglages/texte_couleur.h"

#include <algorithm>

t_couleurs_geo::t_couleurs_geo(const std::vector<t_define>& detail, const std::vector<t_define>& define)
{
    // Later entries overwrite earlier ones, and details overwrite defines.
    // Define names are stored upper-cased and compared as they are; detail
    // names are compared upper-cased.
    for (const t_define& d : define)
        noms_.insert_or_assign(d.nom, t_couleur_geo{lire_couleur(d.valeur).value_or(0), -1, d.nom});
    for (std::size_t k = 0; k < detail.size(); ++k) {
        const t_define& d = detail[k];
        noms_.insert_or_assign(majuscules(d.nom),
                               t_couleur_geo{lire_couleur(d.valeur).value_or(0), static_cast<std::int32_t>(k), d.nom});
    }
}

namespace {

bool est_nombre_decimal(std::string_view nom)
{
    return !nom.empty() && std::ranges::all_of(nom, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

t_couleur_geo t_couleurs_geo::resoudre(std::string_view colonne) const
{
    if (derniere_connue_ && colonne == derniere_colonne_)
        return derniere_couleur_;
    const std::string nom = majuscules(rogner(colonne));
    auto it = noms_.find(nom);
    if (it == noms_.end() && est_nombre_decimal(nom))
        if (const auto valeur = lire_couleur(nom)) {
            // The name a view points into lives as long as the map's node.
            it = noms_.emplace(nom, t_couleur_geo{*valeur, -1, {}}).first;
            it->second.nom = it->first;
        }
    derniere_colonne_ = colonne;
    derniere_couleur_ = it == noms_.end() ? t_couleur_geo{} : it->second;
    derniere_connue_ = true;
    return derniere_couleur_;
}

void rafraichir_couleurs_geo(t_secteur& secteur)
{
    const std::vector<t_define>& detail = secteur.liste_detail;
    for (GEO& g : secteur.liste_geo)
        if (g.index_detail >= 0 && static_cast<std::size_t>(g.index_detail) < detail.size())
            g.couleur = lire_couleur(detail[static_cast<std::size_t>(g.index_detail)].valeur).value_or(0);
}
