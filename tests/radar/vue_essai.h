#pragma once

#include "radar/projection.h"

// A picture of 400 x 300 pixels centred on 0, 0 at 4 pixels per nautical
// mile: a degree is 240 pixels, the centre is pixel (200, 150).
inline t_vue vue_essai()
{
    t_vue vue;
    vue.echelle = 4;
    calculer_bords(vue, 400, 300);
    return vue;
}
