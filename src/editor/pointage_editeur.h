#pragma once

// The editor's boxes that take their text from the radar or write it
// straight into the sector text.

#include "model/coord.h"
#include "model/secteur.h"
#include "model/texte.h"

#include <cstddef>
#include <optional>
#include <string_view>

// [INFO] value `k` (0 to 8) typed into its box: its line becomes the box's
// whole text. The line's 0-based index, or nothing when the value has no
// line (no sector loaded, or a text without it).
std::optional<std::size_t> ecrire_valeur_info(t_texte& texte, const t_info_lignes& lignes, std::size_t k,
                                              std::string_view valeur);

// A click in the first (`position` 1) or second (2) position boxes while a
// mode is on: the texts the two boxes take from the last radar click, or
// nothing when they keep theirs. `nom_pointe` is the fix, VOR or NDB that
// click picked; `c` the position under it.
std::optional<t_texte_coord> position_pointee(int code, bool mode_modification, bool mode_ajout, int position,
                                              std::string_view nom_pointe, t_coord c);
