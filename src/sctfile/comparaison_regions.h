#pragma once

// The filled polygons of [REGIONS] compared from one sector to another.

#include "sctfile/comparaison.h"
#include "sctfile/regions.h"

#include <vector>

// A sector and its ground maps as read by `lire_regions`.
struct t_sol_compare {
    const t_secteur& secteur;
    const t_regions& regions;
};

// The differences of the polygons of `a` and `b`, in no particular order.
// A polygon is named by its "REGIONNAME" and, without one, by its colour as
// written; it pairs with one of the same name whose first corner and box
// centre lie within `tolerance_m` metres, else with its nearest namesake
// (first corner and box centre), else with any polygon left at the same
// place: a polygon renamed, or one without a name whose colour changed. Of
// a pair, each difference named as in `a`: `renomme` when its "REGIONNAME" changed, `modifie` "couleur" for
// its colour as written, `modifie` "sommets" when its number of corners
// changed, else `deplace` by the farthest of its corners moved beyond the
// tolerance. What is drawn of a moved or reshaped polygon is its sides
// that are not on the other side; of any other, all its sides.
void comparer_regions(const t_sol_compare& a, const t_sol_compare& b, double tolerance_m,
                      std::vector<t_difference>& sortie);
