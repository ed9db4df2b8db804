#pragma once

// The pieces of an airway or a boundary whose segments may stand in any
// order: segments whose ends meet (closer than `ecart_points_nm`) belong to
// one piece, whichever way they are written.

#include "model/secteur.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The area a sector covers: the extent of its ARTCC boundaries, or of its
// points when it has none. Positions exactly at 0, 0 do not count.
struct t_zone {
    float sud = 0, nord = 0, ouest = 0, est = 0;
    bool vide = true;

    void etendre(t_coord p);
    bool contient(t_coord p) const;
};

t_zone zone_du_secteur(const t_secteur& s);

// A piece no order of the segments joins to the others.
struct t_morceau_isole {
    std::size_t segment = 0; // its first segment, in the route's order
    double ecart_nm = 0;     // from its ends to the nearest end of another piece
};

struct t_coupures {
    std::size_t morceaux = 0;
    // One piece per join the pieces need when chained in the best order,
    // the joins between two ends outside the area left out: there the route
    // leaves the sector and comes back. The pieces with the fewest ends
    // outside are named first, never the first segment's; in the route's
    // order.
    std::vector<t_morceau_isole> isoles;
};

t_coupures coupures_route(const std::vector<t_segment>& segments, const t_zone& zone);
