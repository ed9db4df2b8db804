#pragma once

// The line segments that left clicks on the radar capture for an addition.

#include "model/secteur.h"

#include <vector>

// A click at `c` while segments are captured: the first click starts a
// segment, the second ends it, every later one adds a segment from the
// previous end to `c`.
void saisir_point(std::vector<t_segment>& segments, bool& segment_ouvert, t_coord c);
