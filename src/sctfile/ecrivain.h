#pragma once

#include "model/progression.h"
#include "model/secteur.h"

#include <array>
#include <string>

// The texts of the nine INFO edit boxes, in the order Edit_NOM, Edit_callsign,
// Edit_ICAO, Edit_latctrl, Edit_longctrl, Edit_mnparlat, Edit_mnparlong,
// Edit_decline, Edit_scale: the writer writes these, not `info`.
using t_textes_info = std::array<std::string, 9>;

// Rebuilds `texte_secteur` and `lignes_secteur` from the tables and renumbers
// every `ligne`, `info_lignes` value and line-map entry.
void ecrire_secteur(t_secteur& s, const t_textes_info& boites_info, t_progression& progression);
