#pragma once

// The place a left click on the radar offers the position boxes. It is the
// place under the cursor when the radar was clicked (a view moved since
// changes nothing), and the first box that takes it uses it up: a box
// clicked afterwards keeps what the user typed.

#include "model/coord.h"

#include <optional>
#include <string>
#include <string_view>

// A click in the first (`position` 1) or second (2) position boxes: the
// texts they take from `prise`, the radar click waiting, which is then used
// up; nothing, `prise` kept, when no click waits or the boxes keep their
// texts under the section and modes. `nom_pointe`: the fix, VOR or NDB the
// click picked.
std::optional<t_texte_coord> prendre_position(std::optional<t_coord>& prise, int code, bool mode_modification,
                                              bool mode_ajout, int position, std::string_view nom_pointe);

// What the radar's status bar says a click in a position box would take:
// "position prise : N045.12.30.000 E004.10.00.000 ; cliquez dans une case de
// position pour la reporter"; empty when no box would take anything.
std::string annonce_position_prise(const std::optional<t_coord>& prise, int code, bool mode_modification,
                                   bool mode_ajout, std::string_view nom_pointe);
