#pragma once

// VALIDER in add mode: ready-made lines inserted next to the chosen element;
// the reader then runs over the whole text.

#include "editor/lignes_edition.h"
#include "editor/selection_courante.h"
#include "model/secteur.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct t_ajout {
    // Nothing is inserted; `messages` says why.
    bool refuse = false;
    std::vector<std::string> messages;
    // The header of an empty route or GEO section that the text lacks: it is
    // appended as the text's new last line first, and stays there even when
    // no segment was captured.
    std::optional<std::string> entete;
    // 0-based line before which the new lines go: the 1-based number of the
    // line they follow.
    std::size_t point_insertion = 0;
    std::vector<std::string> lignes_nouvelles;
};

// The lines of a new element of section `etat.section_courante`, built from
// the edit area and, for routes and GEO, from the segments captured on the
// radar; and where they go.
//
// - VOR, NDB, FIXES, AIRPORT, RUNWAY, DEFINE: after the chosen element;
//   refused when none was chosen or when a position does not convert.
// - Routes with a name: after the chosen route, or at the end of the section
//   when none was chosen; after the header when the section is empty.
// - Routes without a name continue the chosen route after its chosen
//   segment; refused when no segment of it was chosen, and in an empty
//   section, which needs a name.
// - GEO: after the chosen GEO line, or at the end of the section when none
//   was chosen; after the header when the section is empty.
t_ajout preparer_ajout(const t_secteur& s, const t_selection& etat, const t_champs_edition& champs,
                       const std::vector<t_segment>& segments_saisis);

// Inserts the lines into the text; nothing when refused.
void appliquer_ajout(t_texte& texte, const t_ajout& ajout);
