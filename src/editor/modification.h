#pragma once

// VALIDER in modify mode: the selected element's one line of the text is
// rewritten from the edit area, and its record patched in place.

#include "editor/lignes_edition.h"
#include "editor/selection_courante.h"
#include "model/secteur.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// The record as it becomes, put back at its place in its table.
using t_element_modifie = std::variant<std::monostate, VOR, FIXE, Airport, RUNWAY, ROUTE, GEO, t_define>;

struct t_modification {
    // Nothing is changed; `messages` says why.
    bool refuse = false;
    // Shown one after the other: "erreur de coordonnées" for each position
    // refused (its old text then stays in the line), or the refusal.
    std::vector<std::string> messages;
    std::size_t index_ligne = 0; // 0-based line of the text rewritten
    std::string ligne;
    t_element_modifie element;
    bool position_changee = false;
    // A "#define" changes colours all over the map: the reader runs again.
    bool relire = false;
};

// The new line of the element chosen in section `etat.section_courante`, and
// its record. Refused when no element (route: no segment of the chosen
// route; GEO: no line) was chosen since the section was listed.
t_modification preparer_modification(const t_secteur& s, const t_selection& etat, const t_champs_edition& champs);

// Writes the line over the old one and puts the record back. The tables'
// generation moves when a position did.
void appliquer_modification(t_secteur& s, const t_selection& etat, const t_modification& m);
