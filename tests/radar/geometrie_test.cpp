/*
 * Checks the radar geometry helpers against hand-worked values: the on-screen heading from a start
 * point to a cursor pixel with the variation added, the rounding of headings and distances to
 * text, great-circle distances, and the point reached by going on from B in the turned direction
 * of AB. The heading and direction cases are table-driven, and each row's name becomes the test's
 * name. When an angle cannot be computed, point_dans_direction calls angle_impossible on the
 * t_diagnostic_angle it is given, and the last test records those calls.
 */
#include "radar/geometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// Kept as float so the rotations and expected points below are computed in the same precision as
// the t_point_reel values they are compared with.
constexpr float pi = std::numbers::pi_v<float>;

// One heading case: the cursor pixel, the variation added to the screen heading, and the expected
// result in degrees.
struct CasCap {
    const char* nom;
    t_pixel curseur;
    float declinaison;
    long double attendu;
};

class Cap : public testing::TestWithParam<CasCap> {};

// The start point sits on pixel (100, 100) of a view where a pixel is one
// degree, so every quadrant and both axes can be reached exactly.
TEST_P(Cap, ReadsClockwiseFromStraightUpThenAddsTheVariation)
{
    const CasCap& c = GetParam();
    // Scale 1 and one nautical mile per degree both ways make a pixel a degree, so a 50-pixel step
    // is an exact axis or diagonal.
    t_vue vue;
    vue.echelle = 1;
    vue.nm_par_degre_lat = 1;
    vue.nm_par_degre_lon = 1;
    vue.declinaison = c.declinaison;
    calculer_bords(vue, 200, 200);
    // The start is the geographic point {0, 0}, while the cursor is given as a pixel. Both are
    // compared as double to 1e-9.
    EXPECT_NEAR(static_cast<double>(cap_ecran(vue, {0, 0}, c.curseur)), static_cast<double>(c.attendu), 1e-9);
}

// Screen y grows downwards, so {100, 50} is straight up and reads 0. Wrapping: {50, 50} reads 315,
// plus 50 gives 365, which is expected as 5; 0 minus 10 is expected as 350. A cursor on the start
// point reads 0.
INSTANTIATE_TEST_SUITE_P(Table, Cap,
                         testing::Values(CasCap{"haut", {100, 50}, 0, 0}, CasCap{"haut_droite", {150, 50}, 0, 45},
                                         CasCap{"droite", {150, 100}, 0, 90}, CasCap{"bas_droite", {150, 150}, 0, 135},
                                         CasCap{"bas", {100, 150}, 0, 180}, CasCap{"bas_gauche", {50, 150}, 0, 225},
                                         CasCap{"gauche", {50, 100}, 0, 270}, CasCap{"haut_gauche", {50, 50}, 0, 315},
                                         CasCap{"meme_point", {100, 100}, 0, 0},
                                         CasCap{"haut_plus_declinaison", {100, 50}, 10, 10},
                                         CasCap{"droite_plus_declinaison", {150, 100}, 10, 100},
                                         CasCap{"au_dela_de_360", {50, 50}, 50, 5},
                                         CasCap{"sous_zero", {100, 50}, -10, 350}),
                         [](const testing::TestParamInfo<CasCap>& info) { return std::string(info.param.nom); });

// 359.6 rounds to "360" with no wrap to "0". 0.5 and 1.5 going to 0 and 2 show halves going to the
// even neighbour.
TEST(TexteCap, RoundsHalfToEvenAndCanRead360)
{
    EXPECT_EQ(texte_cap(359.6L), "360");
    EXPECT_EQ(texte_cap(0.5L), "0");
    EXPECT_EQ(texte_cap(1.5L), "2");
    EXPECT_EQ(texte_cap(89.4L), "89");
}

// 3443.844 is 6378 km in nautical miles, and distances print with two decimals.
TEST(Distance, GreatCircleOnTheEarthOf6378Km)
{
    EXPECT_EQ(texte_distance(distance_orthodromique({45.5f, 5.25f}, {45.5f, 5.25f})), "0.00");
    // One degree of a meridian: 3443.844 x pi / 180.
    EXPECT_EQ(texte_distance(distance_orthodromique({0, 0}, {1, 0})), "60.11");
    // At 60 degrees of latitude, a degree of longitude is cos 60 = 0.5 of a meridian degree: 60.11
    // / 2, printed as 30.05.
    EXPECT_EQ(texte_distance(distance_orthodromique({60, 0}, {60, 1})), "30.05");
    EXPECT_EQ(texte_distance(1.234f), "1.23");
    EXPECT_EQ(texte_distance(12.345678f), "12.35");
}

struct CasDirection {
    const char* nom;
    t_point_reel a;
    t_point_reel b;
    std::int32_t longueur;
    float rotation;
    t_point_reel attendu;
};

class PointDansDirection : public testing::TestWithParam<CasDirection> {};

TEST_P(PointDansDirection, GoesOnFromBInTheTurnedDirectionOfAB)
{
    const CasDirection& c = GetParam();
    // With nullptr as the diagnostic, no angle is reported.
    const t_point_reel p = point_dans_direction(c.longueur, c.a, c.b, c.rotation, nullptr);
    EXPECT_NEAR(p.x, c.attendu.x, 1e-4);
    EXPECT_NEAR(p.y, c.attendu.y, 1e-4);
}

// Each row goes on from B by the length along AB. For "droite", B = (10, 0) plus 20 along +x gives
// (30, 0). For "bas_gauche", 10 along the diagonal adds 10/sqrt2 to each axis.
INSTANTIATE_TEST_SUITE_P(
    Table, PointDansDirection,
    testing::Values(CasDirection{"droite", {0, 0}, {10, 0}, 20, 0, {30, 0}},
                    CasDirection{"gauche", {0, 0}, {-10, 0}, 5, 0, {-15, 0}},
                    CasDirection{"bas", {0, 0}, {0, 10}, 5, 0, {0, 15}},
                    CasDirection{"haut", {0, 0}, {0, -10}, 5, 0, {0, -15}},
                    CasDirection{"bas_gauche",
                                 {0, 0},
                                 {-10, 10},
                                 10,
                                 0,
                                 {-10 - 10 / std::numbers::sqrt2_v<float>, 10 + 10 / std::numbers::sqrt2_v<float>}},
                    // A positive turn goes counter-clockwise on the screen, where y grows downwards.
                    CasDirection{"tourne_de_30", {0, 0}, {10, 0}, 10, pi / 6, {10 + 10 * std::cos(pi / 6), -5}},
                    // With A = B the direction is 0: (bx + L cos(-phi), by + L sin(-phi)).
                    CasDirection{"a_egal_b", {10, 20}, {10, 20}, 5, pi / 2, {10, 15}}),
    [](const testing::TestParamInfo<CasDirection>& info) { return std::string(info.param.nom); });

// Keeps every angle_impossible call in order, so a test can check which arc function failed and
// the module and difference it was given.
struct t_diagnostic_note final : t_diagnostic_angle {
    struct t_note {
        t_fonction_arc fonction;
        float module;
        float difference;
    };
    std::vector<t_note> notes;
    void angle_impossible(t_fonction_arc fonction, float module, float difference) override
    {
        notes.push_back({fonction, module, difference});
    }
};

TEST(PointDansDirection, AnAngleThatCannotBeComputedIsReportedAndTakenAs0)
{
    const float inf = std::numeric_limits<float>::infinity();
    t_diagnostic_note diagnostic;
    // A at infinity makes the difference from B -infinity and the module infinity, so arccos is
    // reported. The angle is taken as 0, and the turn pi/2 then gives (1 + 5 cos(-pi/2), 2 + 5
    // sin(-pi/2)) = (1, -3).
    const t_point_reel p = point_dans_direction(5, {inf, inf}, {1, 2}, pi / 2, &diagnostic);
    ASSERT_EQ(diagnostic.notes.size(), 1u);
    EXPECT_EQ(diagnostic.notes[0].fonction, t_fonction_arc::arccos);
    EXPECT_EQ(diagnostic.notes[0].module, inf);
    EXPECT_EQ(diagnostic.notes[0].difference, -inf);
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, -3, 1e-4);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The same diagnostic keeps its first note, so this NaN case lands at index 1 and is reported
    // for arcsin.
    point_dans_direction(5, {0, nan}, {1, 2}, 0, &diagnostic);
    ASSERT_EQ(diagnostic.notes.size(), 2u);
    EXPECT_EQ(diagnostic.notes[1].fonction, t_fonction_arc::arcsin);
}

} // namespace
