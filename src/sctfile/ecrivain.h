#pragma once

#include "model/progression.h"
#include "model/secteur.h"

#include <array>
#include <string>

// The nine [INFO] values to write, in file order (sector name, callsign,
// airport, controller latitude and longitude, miles per degree of latitude
// and of longitude, variation, scale): the values as the user last set
// them, which the writer writes instead of `info`.
using t_textes_info = std::array<std::string, 9>;

// Rebuilds `texte_secteur` and `lignes_secteur` from the tables and renumbers
// every `ligne`, `info_lignes` value and line-map entry.
void ecrire_secteur(t_secteur& s, const t_textes_info& textes_info, t_progression& progression);
