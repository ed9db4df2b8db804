#pragma once

#include "model/trace.h"
#include "radar/canevas.h"
#include "radar/vue.h"

#include <cstdint>

// Lines and positions drawn over a radar picture already drawn with the
// edges of `vue`, all in `couleur`: each line 3 pixels wide, each position
// ringed by a circle of 8 pixels radius, so that a change stands out from
// the map around it. What lies out of view is left out before it is
// projected.
void peindre_surimpression(canevas& c, const t_vue& vue, const t_trace& trace, std::int32_t couleur);
