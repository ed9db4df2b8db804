#pragma once

#include "radar/image.h"
#include "radar/projection.h"

// `destination` becomes `source` turned by `angle` degrees about `centre`
// (in pixels), clockwise on the screen for a positive angle. Each pixel takes
// the source pixel its centre comes from, to the nearest pixel; what comes
// from outside the source is pure blue. Rows are shared between two threads.
void tourner_image(const t_image& source, t_image& destination, t_pixel centre, double angle);
