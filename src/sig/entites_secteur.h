#pragma once

// A sector as map features: a point per VOR, NDB, fix, airport and label, a
// line per runway and [GEO] line, several lines per route, a polygon per
// region.

#include "model/secteur.h"
#include "reglages/parametres.h"
#include "sctfile/regions.h"
#include "sig/entites.h"

#include <cstdint>
#include <functional>
#include <vector>

struct t_source_carte {
    const t_secteur& secteur;
    const t_regions& regions; // the ground maps of `secteur`
    const t_parametres& parametres;
    // The line of the user's file a 1-based line of the text stands for
    // (a free-form file read through the import has its own numbers).
    std::function<std::int32_t(std::int32_t)> ligne_du_fichier;
};

// Navaids, airports and fixes are named as the radar draws them (the colour
// table's entry of their section); [GEO] lines, regions and labels by their
// own colour name. A name the import cut to its column comes back whole; a
// [GEO] line's description is read from the comment line above it.
std::vector<t_entite> entites_du_secteur(const t_source_carte& source);
