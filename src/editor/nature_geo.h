#pragma once

#include "model/progression.h"
#include "model/secteur.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The colour name picked for a nature of GEO lines: from the settings'
// details (`index_detail` its index) or from the file's "#define" lines
// (`index_detail` -1); `index_choix` is its index in its own list.
struct t_choix_nature {
    std::string choix;
    std::int32_t index_choix = 0;
    std::int32_t index_detail = -1;
};

// Gives every GEO line whose colour name is exactly `ancienne` the picked
// name, the colour of its definition and its `index_detail`, and rewrites
// its line of the text: its first 59 characters, a blank and the name, so
// that the name starts in column 61 (a shorter line is padded with blanks
// to 59 characters first). No position moves and no other line changes.
// The number of lines changed; nothing, and nothing changed, when the pick
// names no entry of its list.
std::optional<std::size_t> changer_nature_geo(t_secteur& s, std::string_view ancienne, const t_choix_nature& choix,
                                              t_progression& progression);
