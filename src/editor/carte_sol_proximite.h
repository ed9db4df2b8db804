#pragma once

// What lies near the cursor on the ground map, as the screen shows it: the
// corner or the edge of the selected element under the cursor, and the
// corner of another element a dragged corner snaps to, so that neighbouring
// polygons keep their shared edges. `projeter` places a position on the
// screen as the radar draws it; distances are in pixels.

#include "radar/bords.h"
#include "radar/index_geo.h"
#include "radar/projection.h"
#include "sctfile/regions.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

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

// The corners of the regions and the [GEO] lines a dragged corner may snap
// to, projected once for a whole drag, but for those of `exclue`; with
// `bords`, only those of the elements in view (`index` finds the [GEO]
// lines near a small view).
class t_accroches {
  public:
    t_accroches(const t_secteur& s, const t_regions& regions, const t_projection_sol& projeter,
                const t_accroche_exclue& exclue = {}, const t_bords* bords = nullptr, t_index_geo* index = nullptr);

    // The corner nearest `curseur`, at most `tolerance` away (the first met
    // of two at the same distance: regions, then [GEO] lines, in table
    // order).
    std::optional<t_coord> pres_de(t_point_ecran curseur, long double tolerance) const;

  private:
    struct t_candidat {
        t_point_ecran ecran;
        t_coord position;
        std::uint32_t rang; // the order met
    };
    // Sorted on `ecran.x`: a search reads the band of the cursor alone.
    std::vector<t_candidat> candidats_;
};

// The corner of a region or a [GEO] line nearest `curseur`, at most
// `tolerance` away (the first met of two at the same distance), but for
// those of `exclue`.
std::optional<t_coord> sommet_d_accroche(const t_secteur& s, const t_regions& regions, const t_projection_sol& projeter,
                                         t_point_ecran curseur, long double tolerance,
                                         const t_accroche_exclue& exclue = {});
