#pragma once

// What "erreur lignes" lists: the lines the import of the user's file could
// not understand and the lines whose coordinates failed to convert, each
// under the number the user's file gives it.

#include "sctfile/import_rapport.h"

#include <cstdint>
#include <string>
#include <vector>

// What the document keeps of the import its sector came from.
struct t_source_import {
    t_lignes_non_comprises non_comprises; // numbered as the user's file
    // Per line of the text, the user's line it was written from (0: added).
    std::vector<std::int32_t> lignes_source;
};

struct t_ligne_signalee {
    std::int32_t ligne_texte = 0;   // the 1-based line of the sector text that shows it
    std::int32_t ligne_fichier = 0; // as the user's file numbers it
    std::string raison;             // why; empty for a coordinate that did not convert
    friend bool operator==(const t_ligne_signalee&, const t_ligne_signalee&) = default;
};

// The lines not understood (each kept as a comment on the text line written
// from it), then `lignes_erreur`, the text lines whose coordinates failed
// to convert, all in the order of the user's file.
std::vector<t_ligne_signalee> lignes_signalees(const std::vector<std::int32_t>& lignes_erreur,
                                               const t_source_import& source);

// "42 : point inconnu « TIGER »", or the number alone when there is no reason.
std::string texte_ligne_signalee(const t_ligne_signalee& l);
