#pragma once

#include "model/secteur.h"
#include "radar/projection.h"

#include <string>
#include <vector>

// What the radar window's tools leave for the picture: the measuring line
// with its last texts, the segments captured for the editor, the beacons
// the cursor hovers.
struct t_etat_radar {
    t_pixel point_clic;
    t_pixel point_mesure;
    bool mesure_active = false;
    std::string texte_distance;
    std::string texte_cap;
    bool saisie_lignes = false;
    std::vector<t_segment> segments_saisis; // only point1 and point2 count
    // The VORs and NDBs under the cursor, ascending: their frequencies are
    // written under their names.
    std::vector<std::size_t> vor_survoles;
    std::vector<std::size_t> ndb_survoles;
};
