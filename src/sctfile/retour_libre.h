#pragma once

// The export of a sector imported from a free-form file, back into that
// file's own lines: a line of the source whose elements nobody edited comes
// back byte for byte (encoding, blanks, tabs, comments, line end); the
// lines of edited elements are written as the export writes them, in the
// source's encoding, with its line ends and its continuation blanks.

#include "model/secteur.h"
#include "model/texte.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A free-form file and what its import made of it.
struct t_source_libre {
    std::string octets;                      // the file as it stands
    t_texte texte;                           // the import's text
    std::vector<std::int32_t> lignes_source; // per line of `texte`, its source line (0: added)
};

// `s` read from the import's text (with or without the line that traces the
// source), then edited or not. The unedited sector gives `source.octets`.
std::string exporter_format_libre(const t_secteur& s, const t_source_libre& source);

// `exporter_format_libre(s, source)` written to `chemin` (an unedited
// sector's source bytes as they stand, without a copy of them); the
// failure's French message otherwise.
std::optional<std::string> enregistrer_format_libre(const t_secteur& s, const t_source_libre& source,
                                                    const std::string& chemin);

// Per line of the text of `s`, the 1-based line of `exporter_format_libre(s,
// source)` it is written on, as `t_import::lignes_source` numbers them (0
// for a line written on none); empty when the export writes every line anew.
std::vector<std::int32_t> lignes_apres_retour(const t_secteur& s, const t_source_libre& source);

// The source that a text's trace names (the line `import` writes last), read
// again and imported in memory while its bytes are those that were
// imported. Otherwise a French message saying why every line is written
// anew; neither for a text without a trace. When the trace's digest of the
// text is the text's, the source's bytes are the export: they alone are read.
struct t_source_retrouvee {
    std::optional<t_source_libre> source;
    std::string message;
    bool texte_inchange = false; // `source` holds the bytes only
};
t_source_retrouvee retrouver_source(const t_texte& texte);
