#pragma once

#include "model/secteur.h"
#include "radar/vue.h"

#include <algorithm>

// The edges of a rendered picture, in degrees, and the tests every element
// is culled by before it is projected.
struct t_bords {
    float haut = 0.0f;
    float bas = 0.0f;
    float est = 0.0f;
    float ouest = 0.0f;

    // A point is in view on the edges too.
    bool dans_la_vue(t_coord p) const { return p.lat <= haut && p.lat >= bas && p.lon <= est && p.lon >= ouest; }
    // A line is out of view when the box of its two ends lies beyond an
    // edge. With a coordinate that is not a number the result depends on
    // which end holds it, as std::min and std::max pass it on or not.
    bool hors_de_la_vue(t_coord a, t_coord b) const
    {
        return std::min(a.lat, b.lat) > haut || std::max(a.lat, b.lat) < bas || std::min(a.lon, b.lon) > est ||
               std::max(a.lon, b.lon) < ouest;
    }
};

// The edges of the view's last picture.
inline t_bords bords_de(const t_vue& vue)
{
    return {vue.bord_haut, vue.bord_bas, vue.bord_est, vue.bord_ouest};
}
