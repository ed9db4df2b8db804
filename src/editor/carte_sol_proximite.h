#pragma once

// What lies near the cursor on the ground map, as the screen shows it: the
// corner or the edge of the selected element under the cursor, and the
// corner of another element a dragged corner snaps to, so that neighbouring
// polygons keep their shared edges. `projeter` places a position on the
// screen as the radar draws it; distances are in pixels.

#include "radar/projection.h"
#include "sctfile/regions.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

using t_projection_sol = std::function<t_point_ecran(t_coord)>;

// The corner of `sommets` nearest `curseur`, at most `tolerance` away (the
// first of two at the same distance).
std::optional<std::size_t> sommet_touche(std::span<const t_coord> sommets, const t_projection_sol& projeter,
                                         t_point_ecran curseur, long double tolerance);

// The edge of `sommets` nearest `curseur`, at most `tolerance` away, and
// the point of it nearest the cursor, where a corner is inserted. Edge k
// runs from corner k to corner k + 1; a polygon (`fermee`) has one more,
// from its last corner to its first.
struct t_arete_touchee {
    std::size_t arete = 0;
    t_coord position;
};
std::optional<t_arete_touchee> arete_touchee(std::span<const t_coord> sommets, bool fermee,
                                             const t_projection_sol& projeter, t_point_ecran curseur,
                                             long double tolerance);

// The element being edited, whose own corners are not candidates: a region
// by its colour line, a [GEO] line by the line of one of its records
// (0-based lines).
struct t_accroche_exclue {
    std::optional<std::size_t> region;
    std::optional<std::size_t> ligne_geo;
};

// The corner of a region or a [GEO] line nearest `curseur`, at most
// `tolerance` away (the first met of two at the same distance), but for
// those of `exclue`.
std::optional<t_coord> sommet_d_accroche(const t_secteur& s, const t_regions& regions, const t_projection_sol& projeter,
                                         t_point_ecran curseur, long double tolerance,
                                         const t_accroche_exclue& exclue = {});
