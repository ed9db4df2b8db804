/*
 * A table of scale changes: zoomer_avant and zoomer_arriere move vue.echelle by one notch at the
 * given sensitivity, and changer_distance_visu sets a new visibility range using a ratio that
 * ratio_visu computes. Each case starts from a fresh t_vue and checks the scale and the range left
 * by the call.
 */
#include "radar/zoom.h"

#include <gtest/gtest.h>

namespace {

enum class t_geste { avant, arriere, distance };

struct CasZoom {
    const char* nom;
    t_geste geste;
    float echelle;
    std::int32_t sensibilite;
    // Passed by reference to each call and checked afterwards, so the test keeps its own copy.
    std::int32_t distance_visu;
    // Client height for a notch out, client width and new range for the
    // visibility dialog.
    std::int32_t client;
    // Used only by the distance gesture, where 0 is refused and nothing changes.
    std::int32_t nouvelle_distance;
    float echelle_attendue;
    std::int32_t distance_attendue;
};

class Zoom : public testing::TestWithParam<CasZoom> {};

TEST_P(Zoom, ChangesTheScaleWithinItsLimits)
{
    const CasZoom& c = GetParam();
    t_vue vue;
    vue.echelle = c.echelle;
    vue.sensibilite_zoom = c.sensibilite;
    std::int32_t distance_visu = c.distance_visu;
    switch (c.geste) {
    case t_geste::avant: zoomer_avant(vue, distance_visu); break;
    case t_geste::arriere: zoomer_arriere(vue, distance_visu, c.client); break;
    case t_geste::distance:
        // ratio_visu is evaluated before the call, on the old range and the client width.
        changer_distance_visu(vue, distance_visu, c.nouvelle_distance, ratio_visu(vue, distance_visu, c.client),
                              c.client);
        break;
    }
    // FLOAT_EQ because products such as 999.99 × 1.2 are not exact in float.
    EXPECT_FLOAT_EQ(vue.echelle, c.echelle_attendue);
    EXPECT_EQ(distance_visu, c.distance_attendue);
}

// At sensitivity 120 a notch in multiplies the scale by 1.2 (6 → 7.2) and a notch out divides by
// it; out is refused once range × scale, 100 × 6 = 600, no longer exceeds the client height, while
// 6.01 gives 601 and still zooms; sensitivity 0 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Zoom,
    testing::Values(CasZoom{"avant", t_geste::avant, 6, 120, 100, 0, 0, 7.2f, 100},
                    CasZoom{"avant_juste_sous_la_limite", t_geste::avant, 999.99f, 120, 100, 0, 0, 1199.988f, 100},
                    // 100 x 1000 pixels is the limit.
                    CasZoom{"avant_a_la_limite", t_geste::avant, 1000, 120, 100, 0, 0, 1000, 100},
                    CasZoom{"arriere", t_geste::arriere, 7.2f, 120, 100, 600, 0, 6, 100},
                    CasZoom{"arriere_juste_au_dessus_de_la_limite", t_geste::arriere, 6.01f, 120, 100, 600, 0,
                            6.01f / 1.2f, 100},
                    // The range no longer exceeds the client height.
                    CasZoom{"arriere_a_la_limite", t_geste::arriere, 6, 120, 100, 600, 0, 6, 100},
                    CasZoom{"arriere_sans_sensibilite", t_geste::arriere, 8, 0, 100, 600, 0, 8, 100},
                    CasZoom{"avant_sans_sensibilite", t_geste::avant, 8, 0, 100, 600, 0, 8, 100},
                    // The pixel length of the range stays: twice the range, half the scale.
                    CasZoom{"distance_doublee", t_geste::distance, 6, 120, 100, 800, 200, 3, 200},
                    CasZoom{"distance_sans_largeur", t_geste::distance, 6, 120, 100, 0, 200, 6, 200},
                    CasZoom{"distance_nulle_refusee", t_geste::distance, 6, 120, 100, 800, 0, 6, 100}),
    [](const testing::TestParamInfo<CasZoom>& info) { return std::string(info.param.nom); });

} // namespace
