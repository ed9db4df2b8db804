#pragma once

// "importer une carte SIG" into an open sector: the sections of the sector
// the map was made into ([GEO], [REGIONS], [LABELS]) and its colour names go
// into the sector's text.

#include "model/texte.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct t_ajout_carte {
    // Lines inserted before each 0-based line, in increasing order of
    // line; a line equal to the text's size appends.
    std::vector<std::pair<std::size_t, std::vector<std::string>>> insertions;
    // The first line the insertions move: all from it on may change.
    std::size_t premiere() const { return insertions.empty() ? 0 : insertions.front().first; }
};

// Where the lines of `carte` go in `texte`. Its "#define" lines go after
// the text's last "#define" before its first section (at its top without
// one), but for the names the text already defines; [INFO] is left out;
// each other section's lines go at the end of the text's last section of
// that header, or under that header added at the text's end.
t_ajout_carte preparer_ajout_carte(const t_texte& texte, const t_texte& carte);

void appliquer_ajout_carte(t_texte& texte, const t_ajout_carte& ajout);
