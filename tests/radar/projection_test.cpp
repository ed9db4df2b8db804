#include "radar/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

t_vue vue_calculee(t_coord centre, float echelle, float nm_lat, float nm_lon, std::int32_t largeur,
                   std::int32_t hauteur)
{
    t_vue vue;
    vue.centre_vue = centre;
    vue.echelle = echelle;
    vue.nm_par_degre_lat = nm_lat;
    vue.nm_par_degre_lon = nm_lon;
    calculer_bords(vue, largeur, hauteur);
    return vue;
}

struct CasProjection {
    const char* nom;
    t_coord centre;
    float echelle;
    float nm_lat;
    float nm_lon;
    std::int32_t largeur;
    std::int32_t hauteur;
    t_coord position;
    t_pixel attendu;
};

class Projection : public testing::TestWithParam<CasProjection> {};

TEST_P(Projection, PlacesThePositionAndComesBackFromThePixel)
{
    const CasProjection& c = GetParam();
    const t_vue vue = vue_calculee(c.centre, c.echelle, c.nm_lat, c.nm_lon, c.largeur, c.hauteur);
    EXPECT_EQ(projeter(vue, c.position), c.attendu);
    EXPECT_EQ(projeter(vue, projeter_inverse(vue, c.attendu)), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Projection,
    testing::Values(
        // Window 600 pixels high at start: echelle 600 / 100; 50 nm north is
        // 300 pixels above the middle.
        CasProjection{"cinquante_nm_au_nord", {0, 0}, 6, 60, 60, 800, 600, {50.0f / 60.0f, 0}, {400, 0}},
        CasProjection{"centre", {0, 0}, 6, 60, 60, 800, 600, {0, 0}, {400, 300}},
        // At 60 degrees a degree of longitude is half as wide as one of latitude.
        CasProjection{"degre_de_longitude_a_60", {60, 10}, 2, 60, 30, 400, 400, {60, 11}, {260, 200}},
        CasProjection{"degre_de_latitude_a_60", {60, 10}, 2, 60, 30, 400, 400, {61, 10}, {200, 80}},
        // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2.
        CasProjection{"moitie_vers_pair_y", {0, 0}, 0.5f, 1, 1, 100, 100, {97, -99}, {0, 2}},
        CasProjection{"moitie_vers_pair_x", {0, 0}, 0.5f, 1, 1, 100, 100, {99, -97}, {2, 0}}),
    [](const testing::TestParamInfo<CasProjection>& info) { return std::string(info.param.nom); });

// The projection's own rounding must be nearbyint's, halves to even.
TEST(Projection, RoundsAsNearbyint)
{
    for (const long double v : {0.5L, 1.5L, 2.5L, -0.5L, -1.5L, -2.5L, 3.49999L, -7.5000001L, 1e15L + 0.5L,
                                0x1p62L - 0.5L, 0x1p62L + 1, 0x1p63L + 0.5L, 1e30L, -1e30L})
        EXPECT_EQ(arrondir(v), std::nearbyint(v)) << static_cast<double>(v);
    EXPECT_TRUE(std::isnan(arrondir(std::numeric_limits<long double>::quiet_NaN())));
}

// The pixels of the line painters against the extended projection,
// rounded: when they are given, the same whole numbers within 2^30 pixels;
// nothing beyond, and nothing for a line with an end beyond. A line may be
// left to the extended projection only where an end lies within 2^-20 of a
// half.
void expect_pixel_comme_arrondi(const t_vue& vue, t_coord c)
{
    const t_projecteur projecteur(vue);
    const t_point_ecran attendu = projecteur.arrondi(c);
    const t_point_ecran exact = projecteur.sans_arrondi(c);
    constexpr long double limite = 1 << 30;
    const bool attendu_sur = std::fabs(attendu.x) <= limite && std::fabs(attendu.y) <= limite;
    const auto pres_d_une_moitie = [](long double v) {
        return std::fabs(std::fabs(v - std::floor(v)) - 0.5L) < 0x1p-20L;
    };
    const t_coord ici{0, 0};
    t_pixel p;
    t_pixel q;
    for (const auto& [a, b] : {std::pair{c, c}, std::pair{c, ici}, std::pair{ici, c}}) {
        const bool sur = projecteur.pixels(a, b, p, q);
        if (!attendu_sur) {
            EXPECT_FALSE(sur) << c.lat << " " << c.lon;
            continue;
        }
        if (!sur) {
            EXPECT_TRUE(pres_d_une_moitie(exact.x) || pres_d_une_moitie(exact.y)) << c.lat << " " << c.lon;
            continue;
        }
        const t_pixel pc = a == c ? p : q;
        EXPECT_EQ(pc.x, static_cast<double>(attendu.x)) << c.lat << " " << c.lon;
        EXPECT_EQ(pc.y, static_cast<double>(attendu.y)) << c.lat << " " << c.lon;
    }
}

t_vue vue_brute(float haut, float ouest, float echelle, float nm_lat, float nm_lon)
{
    t_vue vue;
    vue.bord_haut = haut;
    vue.bord_ouest = ouest;
    vue.echelle = echelle;
    vue.nm_par_degre_lat = nm_lat;
    vue.nm_par_degre_lon = nm_lon;
    return vue;
}

TEST(Projection, PixelRoundsAsTheExtendedProjection)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infini = std::numeric_limits<float>::infinity();
    // Half a pixel a degree: odd degrees fall on halves, which go to even.
    const t_vue moities = vue_brute(0, 0, 0.5f, 1, 1);
    for (const float v : {1.0f, 3.0f, -5.0f, 16777215.0f, -16777213.0f, 2147483647.0f})
        for (const float d : {v, std::nextafter(v, infini), std::nextafter(v, -infini)}) {
            expect_pixel_comme_arrondi(moities, {0, d});
            expect_pixel_comme_arrondi(moities, {-d, 0});
        }
    // A difference that takes more than a double's 53 bits: rounded to a
    // double it would land on a half and go to even; the extended one lies
    // past it.
    expect_pixel_comme_arrondi(vue_brute(-1048577.0f, -1048577.0f, 0.5f, 1, 1), {-0x1p-40f, 0x1p-40f});
    // The last pixels within reach, the first beyond, and bad values.
    const t_vue unite = vue_brute(0, 0, 1, 1, 1);
    for (const float v : {0x1p30f, std::nextafter(0x1p30f, infini), -0x1p30f, std::nextafter(-0x1p30f, -infini), 1e30f,
                          nan, infini, -infini})
        for (const t_coord c : {t_coord{0, v}, t_coord{v, 0}, t_coord{-v, v}})
            expect_pixel_comme_arrondi(unite, c);
    // Views and positions at random, near and far from the picture.
    std::mt19937 hasard(2024);
    std::uniform_real_distribution<float> bord(-180, 180), facteur(0.01f, 1000), ecart(-2, 2);
    for (int essai = 0; essai < 2000; ++essai) {
        const t_vue vue = vue_brute(bord(hasard), bord(hasard), facteur(hasard), facteur(hasard), facteur(hasard));
        for (int k = 0; k < 50; ++k)
            expect_pixel_comme_arrondi(vue, {vue.bord_haut - ecart(hasard), vue.bord_ouest + ecart(hasard)});
    }
}

TEST(Projection, TheTopLeftPixelIsTheTopAndWestEdges)
{
    const t_vue vue = vue_calculee({45.5f, 5.25f}, 7.3f, 60, 42.1f, 1001, 767);
    const t_coord coin = projeter_inverse(vue, {0, 0});
    EXPECT_EQ(coin, (t_coord{vue.bord_haut, vue.bord_ouest}));
    EXPECT_EQ(projeter(vue, coin), (t_pixel{0, 0}));
}

TEST(Projection, FarOrUndefinedPositionsStayOffThePicture)
{
    const t_vue vue = vue_calculee({0, 0}, 6, 60, 60, 800, 600);
    constexpr auto bord = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(projeter(vue, {1e30f, -1e30f}), (t_pixel{bord, bord}));
    EXPECT_EQ(projeter(vue, {-1e30f, 1e30f}),
              (t_pixel{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(projeter(vue, {nan, nan}), (t_pixel{bord, bord}));
}

// A centre at a pole gives 0 nautical miles per degree of longitude, and a
// scale can be 0 or undefined: the edges must stay numbers and the centre
// must still land in the middle of the picture (within a pixel: the edges
// are 32-bit floats, coarse at the largest factor).
TEST(Projection, DegenerateScalesAndFactorsKeepTheCentreInTheMiddle)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float echelle;
        float nm_lon;
    } cas[] = {{6, 0}, {0, 60}, {nan, 60}, {6, nan}, {6, inf}, {0, 0}, {6, -0.0f}};
    for (const auto& c : cas) {
        const t_vue vue = vue_calculee({90, 5}, c.echelle, 60, c.nm_lon, 800, 600);
        EXPECT_TRUE(std::isfinite(vue.bord_est) && std::isfinite(vue.bord_ouest) && std::isfinite(vue.bord_haut) &&
                    std::isfinite(vue.bord_bas))
            << c.echelle << " " << c.nm_lon;
        const t_pixel centre = projeter(vue, {90, 5});
        EXPECT_NEAR(centre.x, 400, 1) << c.echelle << " " << c.nm_lon;
        EXPECT_NEAR(centre.y, 300, 1) << c.echelle << " " << c.nm_lon;
        const t_coord retour = projeter_inverse(vue, {400, 300});
        EXPECT_TRUE(std::isfinite(retour.lat) && std::isfinite(retour.lon)) << c.echelle << " " << c.nm_lon;
    }
}

TEST(Panoramique, KeepsTheGrabbedPointUnderTheCursor)
{
    t_vue vue = vue_calculee({45, 5}, 8, 60, 42, 900, 700);
    const t_coord ancre = projeter_inverse(vue, {100, 150});
    vue.centre_vue = centre_panoramique(vue, ancre, {600, 500}, 900, 700);
    calculer_bords(vue, 900, 700);
    EXPECT_EQ(projeter(vue, ancre), (t_pixel{600, 500}));
}

} // namespace
