#pragma once

// Renaming a fix, VOR, NDB or airport that route and [GEO] lines name: the
// lines that name it, found as the reader resolves their point fields, and
// those lines naming the new name instead.

#include "editor/modification.h"
#include "editor/selection_courante.h"
#include "model/secteur.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct t_renommage {
    // Both trimmed, as the point fields name them.
    std::string ancien;
    std::string nouveau;
    t_section section = t_section::aucune;
    // The route and [GEO] lines that name the old name, 0-based, ascending.
    std::vector<std::size_t> lignes;
};

// The route and [GEO] lines with a point field naming point `nom` of
// `section` (fixes, NDB, VOR or airport): a field that the reader takes as a
// name, whose first word is `nom` and whose first characters, as many as the
// reader compares for that section, are `nom`. A 4-letter VOR name is then
// named by no line, as the reader never resolves it.
std::vector<std::size_t> lignes_nommant(const t_secteur& s, t_section section, std::string_view nom);

// The rename modification `m` makes of the element `etat` designates, when
// it is a fix, VOR, NDB or airport whose trimmed name changes and other
// lines name the old name; nothing otherwise.
std::optional<t_renommage> renommage_de(const t_secteur& s, const t_selection& etat, const t_modification& m);

// Line `ligne` of section `section_ligne` (a route or [GEO]) with each point
// field naming the old name naming the new one, in the same columns.
std::string ligne_renommee(std::string_view ligne, t_section section_ligne, const t_renommage& r);

// Every line of `r` rewritten in the text; the tables are left as they are.
void renommer_lignes(t_secteur& s, const t_renommage& r);
