#pragma once

#include "model/secteur.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tables the centring dialog offers, in the order of its choices.
enum class t_table_centrage { airports, vor, ndb, fixes };

// The names of a table in table order, as stored (trailing blanks kept,
// duplicates kept, hidden fixes too).
std::vector<std::string> noms_a_centrer(const t_secteur& secteur, t_table_centrage table);

// The position of the last element whose name equals `nom` exactly; nothing
// when none does.
std::optional<t_coord> position_du_nom(const t_secteur& secteur, t_table_centrage table, std::string_view nom);
