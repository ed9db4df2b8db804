#pragma once

#include "model/secteur.h"

#include <vector>

// A line between two positions.
struct t_extremites {
    t_coord point1;
    t_coord point2;
    friend bool operator==(const t_extremites&, const t_extremites&) = default;
};

// Lines and positions to draw over the radar picture, in degrees.
struct t_trace {
    std::vector<t_extremites> traits;
    std::vector<t_coord> points;
    bool empty() const { return traits.empty() && points.empty(); }
    friend bool operator==(const t_trace&, const t_trace&) = default;
};
