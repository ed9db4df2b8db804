/*
 * Chooses the name an imported element is shown under and rebuilds comments after edits. The name
 * is the full name kept in the import comment while it still belongs to the column, and the column
 * otherwise. A route finds its comment in its first text line, past its second point's columns.
 */
#include "sctfile/noms_complets.h"

#include "model/chaines.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/commentaire_import.h"

std::string_view nom_montre(std::string_view colonne, std::string_view commentaire, t_section section)
{
    const auto complet = texte_commentaire_import(commentaire, etiquette_nom);
    // A kept full name that no longer belongs to the current column is ignored, and the column is
    // shown.
    if (complet && nom_complet_appartient(*complet, colonne, champ_nom(section).largeur()))
        return *complet;
    return colonne;
}

std::string_view commentaire_de_route(t_section section, std::string_view ligne)
{
    const std::string_view reste = colonnes_jusqu_a_la_fin(ligne, colonnes_de_route(section).point2.derniere + 1);
    const std::size_t point_virgule = reste.find(';');
    return point_virgule == std::string_view::npos ? std::string_view() : reste.substr(point_virgule + 1);
}

std::string_view nom_montre(const t_secteur& s, t_section section, const ROUTE& route)
{
    // `ligne` is 1-based. A route with no line, or a line past the text's end, shows its column
    // name.
    const auto i = static_cast<std::size_t>(route.ligne - 1);
    if (route.ligne <= 0 || i >= s.texte_secteur.size())
        return route.nom;
    return nom_montre(route.nom, commentaire_de_route(section, s.texte_secteur[i]), section);
}

std::string commentaire_saisi(std::string_view ancien, std::string_view saisi)
{
    // A comment typed with the import's items in it is taken as it stands.
    if (!lire_commentaire_import(saisi).elements.empty())
        return std::string(saisi);
    // The old comment's import items are kept, and only the user's own text is replaced.
    t_commentaire_import c = lire_commentaire_import(ancien);
    c.source = saisi;
    return ecrire_commentaire_import(c);
}

std::string commentaire_renomme(std::string_view ancien, std::string_view nom, t_section section)
{
    std::string sans = sans_nom_complet(ancien);
    const std::string_view complet = rogner(nom);
    // Only an element that already had a full name, renamed to something longer than the column,
    // keeps the new one. Otherwise the old full name is just dropped.
    if (!texte_commentaire_import(ancien, etiquette_nom) || complet.size() <= champ_nom(section).largeur())
        return sans;
    t_commentaire_import c = lire_commentaire_import(sans);
    c.elements.insert(c.elements.begin(), {std::string(etiquette_nom), std::string(complet)});
    return ecrire_commentaire_import(c);
}
