#pragma once

#include "model/secteur.h"
#include "model/trace.h"

#include <cstdint>
#include <optional>
#include <span>

// The view that shows a whole sector, for a file without a usable
// controller position.
struct t_cadrage {
    t_coord centre;
    float nm_par_degre_lon = 60.0f;   // at the centre's latitude
    std::int32_t distance_visu = 100; // nautical miles from the top to the bottom of the picture
};

// Centred on the extent of every position of the thirteen tables (0, 0, the
// position of what did not convert, aside), with `distance_visu` large
// enough, plus a twentieth, for the extent to fit a picture of `largeur` x
// `hauteur` pixels. Nothing when the sector holds no position.
std::optional<t_cadrage> cadrer_secteur(const t_secteur& s, std::int32_t largeur, std::int32_t hauteur);

// The same over the lines and positions of `traces`.
std::optional<t_cadrage> cadrer_traces(std::span<const t_trace> traces, std::int32_t largeur, std::int32_t hauteur);
