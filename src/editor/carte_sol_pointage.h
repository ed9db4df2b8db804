#pragma once

// The element of the ground map a click in the map-editing mode selects:
// the one drawn on top under the cursor, labels first, then the [GEO]
// lines the radar shows, then the regions.

#include "editor/carte_sol_edition.h"
#include "radar/index_geo.h"
#include "radar/mesure_texte.h"
#include "radar/montre.h"
#include "radar/pointage.h"
#include "sctfile/regions.h"

#include <optional>

// A [GEO] line is hit within this many pixels of one of its edges.
constexpr long double tolerance_ligne_sol = 4;

// What the picture shows of the map: `labels` measures the labels' texts
// (none when they are hidden).
struct t_carte_montree {
    t_mesure_texte* labels = nullptr;
    bool geo = true;
    bool regions = true;
};

std::optional<t_objet_sol> objet_sol_touche(const t_secteur& s, const t_regions& regions, const t_clic_radar& c,
                                            const t_montre& montre, t_index_geo* index, const t_carte_montree& carte);
