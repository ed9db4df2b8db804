#pragma once

// Snapping a dragged corner of the ground map: the nearest corner of another
// region or [GEO] line within a distance on the screen, so that neighbouring
// polygons keep their shared edges.

#include "radar/projection.h"
#include "sctfile/regions.h"

#include <cstddef>
#include <functional>
#include <optional>

// The element being edited, whose own corners are not candidates: a region
// by its colour line, a [GEO] line by the line of one of its records
// (0-based lines).
struct t_accroche_exclue {
    std::optional<std::size_t> region;
    std::optional<std::size_t> ligne_geo;
};

// The corner nearest `curseur`, at most `tolerance` pixels away, as
// `projeter` places the positions on the screen (the first met of two at
// the same distance); nothing when none lies that close.
std::optional<t_coord> sommet_d_accroche(const t_secteur& s, const t_regions& regions,
                                         const std::function<t_point_ecran(t_coord)>& projeter, t_point_ecran curseur,
                                         long double tolerance, const t_accroche_exclue& exclue = {});
