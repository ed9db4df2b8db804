#pragma once

#include "radar/trame.h"

// The pixels of a line by their definition: step i of n = max(|dx|, |dy|)
// moves i along the major axis and floor((2 i m + n) / 2n) along the minor
// one (m the minor span); the end b is not drawn, nor any pixel outside the
// picture.
void tracer_par_definition(t_surface s, t_pixel a, t_pixel b, std::uint32_t pixel);
