#pragma once

#include "model/trace.h"
#include "radar/canevas.h"
#include "radar/couleurs_differences.h"
#include "radar/vue.h"
#include "sctfile/comparaison.h"

#include <cstdint>
#include <vector>

// Lines and positions drawn over a radar picture already drawn with the
// edges of `vue`, all in `couleur`: each line 3 pixels wide, each position
// ringed by a circle of 8 pixels radius, so that a change stands out from
// the map around it. What lies out of view is left out before it is
// projected.
void peindre_surimpression(canevas& c, const t_vue& vue, const t_trace& trace, std::int32_t couleur);

// Each difference over the picture: what went away or where it stood in
// `couleurs.suppressions`, what came or where it stands now in
// `couleurs.ajouts`.
void peindre_differences(canevas& c, const t_vue& vue, const std::vector<t_difference>& differences,
                         const t_couleurs_differences& couleurs);
