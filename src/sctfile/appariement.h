#pragma once

// Pairing the elements of two sectors that stand at the same place, in time
// proportional to their number: a hash index for the elements that did not
// move at all, then a grid of cells at least as wide as the tolerance for
// the rest, so that an element is only ever compared with the few that lie
// in its own cell and the neighbouring ones.

#include "model/secteur.h"

#include <cstdint>
#include <span>
#include <vector>

// Metres between two positions on a sphere of radius 6,371 km. The
// haversine form keeps its precision down to millimetres, where the arc
// cosine of the spherical law of cosines loses it. Not a number when a
// position is not finite.
double distance_metres(t_coord a, t_coord b);

// One element as the pairing sees it: a position (`point2` equal to
// `point1`) or a line, and a family. Only elements of the same family pair:
// the family is a name, a colour name, ... turned into a number.
struct t_objet_apparie {
    std::uint32_t famille = 0;
    t_coord point1;
    t_coord point2;
};

// A runway's ends have an order (each end bears its designator); a route
// segment or a map line is the same whichever end is written first.
enum class t_sens { ordonne, indifferent };

// How far apart two elements stand: for `ordonne` the larger of the
// distances between ends of the same rank, for `indifferent` the smaller of
// that and the same with the ends of `b` exchanged.
double ecart_metres(const t_objet_apparie& a, const t_objet_apparie& b, t_sens sens);

constexpr std::int32_t sans_partenaire = -1;

// For each element of `a`, the index of the element of `b` it pairs with, or
// `sans_partenaire`; an element of `b` pairs at most once. Two elements
// pair when they are of the same family and their `ecart_metres` is at
// most `tolerance` (metres, 0 or more). First every element of `a` that
// has an identical free element in `b` takes it; then the others, in
// order, take the nearest free one within the tolerance.
std::vector<std::int32_t> apparier(std::span<const t_objet_apparie> a, std::span<const t_objet_apparie> b,
                                   double tolerance, t_sens sens);

// Whether each element of one side has an element of the same family
// within `tolerance` of it on the other side: `a` and `b` as sets, where an
// element held twice counts once.
struct t_presences {
    std::vector<bool> a_dans_b;
    std::vector<bool> b_dans_a;
};
t_presences presences(std::span<const t_objet_apparie> a, std::span<const t_objet_apparie> b, double tolerance,
                      t_sens sens);
