/*
 * Checks regler_vue_apres_lecture: it takes the declination from what was read, and takes the
 * position read as centre unless the map picture is shown, when the centre stays; either way the
 * longitude factor is 60 times the cosine of the centre's latitude, 60 at latitude 0.
 */
#include "radar/vue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(ReglerVueApresLecture, CentresOnTheControllerAndTakesTheFactorsThere)
{
    t_vue vue;
    regler_vue_apres_lecture(vue, {{}, {45.5f, 5.5f}, 2.5f});
    EXPECT_EQ(vue.centre_vue, (t_coord{45.5f, 5.5f}));
    EXPECT_EQ(vue.nm_par_degre_lat, 60.0f);
    EXPECT_FLOAT_EQ(vue.nm_par_degre_lon, static_cast<float>(std::cos(45.5 * std::numbers::pi / 180) * 60));
    EXPECT_EQ(vue.declinaison, 2.5f);
}

TEST(ReglerVueApresLecture, WithTheMapPictureShownTheCentreStaysAndTheFactorFollowsIt)
{
    t_vue vue;
    vue.carte_affichee = true;
    vue.centre_vue = {0.0f, 0.0f};
    vue.nm_par_degre_lon = 12.0f;
    regler_vue_apres_lecture(vue, {{}, {45.5f, 5.5f}, -1.0f});
    EXPECT_EQ(vue.centre_vue, t_coord{});
    EXPECT_EQ(vue.nm_par_degre_lon, 60.0f);
    EXPECT_EQ(vue.declinaison, -1.0f);
}
