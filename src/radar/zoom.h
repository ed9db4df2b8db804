#pragma once

#include "radar/vue.h"

#include <cstdint>

// One wheel notch away from the user: the scale grows by `sensibilite_zoom`
// percent, until the visible range takes 100000 pixels. The centre stays.
void zoomer_avant(t_vue& vue, std::int32_t distance_visu);

// One notch towards the user: the scale shrinks by the same ratio, until the
// visible range no longer exceeds the window's client height.
void zoomer_arriere(t_vue& vue, std::int32_t distance_visu, std::int32_t hauteur_client);

// Taken before the visibility dialog opens: the pixel length of the visible
// range as a fraction of the client width.
float ratio_visu(const t_vue& vue, std::int32_t distance_visu, std::int32_t largeur_client);

// The dialog's new range keeps that pixel length, so a larger range shows
// more of the map. A range that is not positive is refused.
void changer_distance_visu(t_vue& vue, std::int32_t& distance_visu, std::int32_t nouvelle_distance, float ratio,
                           std::int32_t largeur_client);
