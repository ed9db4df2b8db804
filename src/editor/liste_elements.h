#pragma once

#include "editor/selection_courante.h"
#include "model/secteur.h"
#include "reglages/parametres.h"

#include <string>
#include <vector>

// The element of a table at `index`, or nullptr outside the table: the
// editor's indexes may point past a table that shrank.
template <typename Table> auto element(Table& table, std::int32_t index) -> decltype(&table[0])
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

// The two halves of listing a section's elements; the window redraws the
// radar between them, so the radar drops the old highlight before the new
// section's layer is switched on.

// Empties `liste_affichage`; the element highlighted and the [GEO] lines
// shown are no longer.
void quitter_section(t_selection& sel);

// Makes `code` the listed section: route and GEO layers are switched on in
// the colour table, and `liste_affichage` gets one text per element in table
// order (GEO: each colour name once, letter case ignored, as first met).
void entrer_section(const t_secteur& s, t_parametres& parametres, t_selection& sel, int code);

// The element list keeps its entries in ascending text order, letter case
// ignored, except for runways and defines, which stay in table order.
bool liste_triee(int code);
// A sorted copy of `liste_affichage` when the code asks for it.
std::vector<std::string> entrees_liste(const t_selection& sel);
