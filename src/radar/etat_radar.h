#pragma once

#include "model/secteur.h"
#include "radar/projection.h"

#include <string>
#include <vector>

// What the radar window's tools leave for the picture: the measuring line
// with its last texts, and the segments captured for the editor.
struct t_etat_radar {
    t_pixel point_clic;
    t_pixel point_mesure;
    bool mesure_active = false;
    std::string texte_distance;
    std::string texte_cap;
    bool saisie_lignes = false;
    std::vector<t_segment> segments_saisis; // only point1 and point2 count
};
