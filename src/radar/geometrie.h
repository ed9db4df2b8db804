#pragma once

#include "model/secteur.h"
#include "radar/projection.h"
#include "reglages/parametres.h"

#include <cstdint>
#include <string>

// A point of the picture in pixels, unrounded, as 32-bit floats.
struct t_point_reel {
    float x = 0;
    float y = 0;
};

// Where the values of an angle that could not be computed are kept (the
// program writes them into the [erreur] section of its settings file).
class t_diagnostic_angle {
  public:
    virtual ~t_diagnostic_angle() = default;
    virtual void angle_impossible(t_fonction_arc fonction, float module, float difference) = 0;
};

// The point `longueur` pixels beyond `b`, in the direction from `a` to `b`
// turned by `-rotation` radians (y grows downwards, so a positive rotation
// turns counter-clockwise on the screen). When the direction cannot be
// computed (a or b not finite), `diagnostic` gets the values when there is
// one and the direction is taken as 0.
t_point_reel point_dans_direction(std::int32_t longueur, t_point_reel a, t_point_reel b, float rotation,
                                  t_diagnostic_angle* diagnostic);

// Great-circle distance in nautical miles, on an earth of 6378 km.
float distance_orthodromique(t_coord p1, t_coord p2);
// At least 4 characters wide, 2 decimals: "12.35", "0.00".
std::string texte_distance(float distance);

// The bearing from `p1` to the cursor pixel on the screen, clockwise from
// straight up, corrected by `declinaison` and brought back once into 0..360.
long double cap_ecran(const t_vue& vue, t_coord p1, t_pixel curseur);
// The bearing rounded to whole degrees (a bearing just under north reads "360").
std::string texte_cap(long double cap);
