#include "radar/carte.h"
#include "radar/rotation.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr std::uint32_t bleu = 0xFF0000FFu;

// Each pixel tells where it stands: x in the green byte, y in the red one.
t_image image_reperee(std::int32_t largeur, std::int32_t hauteur)
{
    t_image image{largeur, hauteur, {}};
    for (std::int32_t y = 0; y < hauteur; ++y)
        for (std::int32_t x = 0; x < largeur; ++x)
            image.pixels.push_back(0xFF000000u | std::uint32_t(y) << 16 | std::uint32_t(x) << 8);
    return image;
}

std::uint32_t pixel(const t_image& image, std::int32_t x, std::int32_t y)
{
    return image.pixels.at(std::size_t(y * image.largeur + x));
}

struct CasPixel {
    t_pixel destination;
    std::optional<t_pixel> source; // none: blue
};

struct CasRotation {
    const char* nom;
    std::int32_t largeur;
    std::int32_t hauteur;
    t_pixel centre;
    double angle;
    std::vector<CasPixel> pixels;
};

class Rotation : public testing::TestWithParam<CasRotation> {};

TEST_P(Rotation, TakesTheSourcePixelWorkedOutByHand)
{
    const CasRotation& c = GetParam();
    const t_image source = image_reperee(c.largeur, c.hauteur);
    t_image d{7, 7, std::vector<std::uint32_t>(49, 1)}; // replaced whole
    tourner_image(source, d, c.centre, c.angle);
    ASSERT_EQ(d.largeur, c.largeur);
    ASSERT_EQ(d.hauteur, c.hauteur);
    ASSERT_EQ(d.pixels.size(), std::size_t(c.largeur) * std::size_t(c.hauteur));
    for (const CasPixel& p : c.pixels) {
        const std::uint32_t attendu = p.source ? pixel(source, p.source->x, p.source->y) : bleu;
        EXPECT_EQ(pixel(d, p.destination.x, p.destination.y), attendu)
            << c.nom << " en " << p.destination.x << "," << p.destination.y;
    }
}

// At 90 degrees, s = -1 and c = 0 (to a hair): sx = y - cy + cx and
// sy = cy - (x - cx) - 1. About (1, 1) on 3 x 3: D(x, y) = S(y, 1 - x), so
// the last column comes from row -1, outside.
// At 3 degrees about (20, 20) on 40 x 40, c = 0.99863 and s = -0.05234:
//   D(39, 20): u = 39, v = 1: 38.95 + 0.05 -> 39 and -2.04 + 1.00 -> -1, S(39, 19);
//   D(20, 39): u = 1, v = 39: 1.00 + 2.04 -> 3 and -0.05 + 38.95 -> 39, S(21, 39);
//   D(0, 0): u = v = -39: -38.95 - 2.04 -> -41, sx = -21 + 20 = -1: blue;
//   D(39, 0): u = 39, v = -39: 38.95 - 2.04 -> 37 and -2.04 - 38.95 -> -41,
//   S(38, -1): blue; D(0, 39): u = -39, v = 39: -38.95 + 2.04 -> -37 and
//   2.04 + 38.95 -> 41, S(1, 40): blue.
// At -1 degree the same corner D(0, 0): -38.98 + 0.68 -> -38, sx = -19 + 20 = 1;
//   -0.68 - 38.98 -> -40, sy = -20 + 20 = 0: S(1, 0).
INSTANTIATE_TEST_SUITE_P(
    Carte, Rotation,
    testing::Values(CasRotation{"zero degre",
                                5,
                                4,
                                {2, 2},
                                0.0,
                                {{{0, 0}, t_pixel{0, 0}}, {{4, 3}, t_pixel{4, 3}}, {{2, 1}, t_pixel{2, 1}}}},
                    CasRotation{"90 degres",
                                3,
                                3,
                                {1, 1},
                                90.0,
                                {{{0, 0}, t_pixel{0, 1}},
                                 {{0, 2}, t_pixel{2, 1}},
                                 {{1, 0}, t_pixel{0, 0}},
                                 {{1, 1}, t_pixel{1, 0}},
                                 {{1, 2}, t_pixel{2, 0}},
                                 {{2, 0}, std::nullopt},
                                 {{2, 2}, std::nullopt}}},
                    CasRotation{"3 degres",
                                40,
                                40,
                                {20, 20},
                                3.0,
                                {{{39, 20}, t_pixel{39, 19}},
                                 {{20, 39}, t_pixel{21, 39}},
                                 {{0, 0}, std::nullopt},
                                 {{39, 0}, std::nullopt},
                                 {{0, 39}, std::nullopt}}},
                    CasRotation{"-1 degre", 40, 40, {20, 20}, -1.0, {{{0, 0}, t_pixel{1, 0}}}}));

TEST(Rotation, HundredSquareAtNinetyDegreesLeavesBlueOnlyWhereTheSourceEnds)
{
    // About (50, 70): D(x, y) = S(y - 70 + 50, 70 - (x - 50) - 1); every
    // destination pixel whose source falls outside is blue.
    const t_image source = image_reperee(100, 100);
    t_image d;
    tourner_image(source, d, {50, 70}, 90.0);
    int bleus = 0;
    for (std::int32_t y = 0; y < 100; ++y)
        for (std::int32_t x = 0; x < 100; ++x) {
            const std::int32_t sx = y - 70 + 50;
            const std::int32_t sy = 70 - (x - 50) - 1;
            const bool dedans = sx >= 0 && sx < 100 && sy >= 0 && sy < 100;
            ASSERT_EQ(pixel(d, x, y), dedans ? pixel(source, sx, sy) : bleu) << x << "," << y;
            bleus += !dedans;
        }
    EXPECT_GT(bleus, 0);
}

TEST(Rotation, EmptyAndSinglePixelPictures)
{
    t_image d{3, 3, std::vector<std::uint32_t>(9)};
    tourner_image(t_image{}, d, {0, 20}, 1.0);
    EXPECT_EQ(d.largeur, 0);
    EXPECT_TRUE(d.pixels.empty());
    // 1 x 1 about (0, 20), as the map's centre rule gives: one degree
    // keeps the pixel (u = 1, v = -39: 0.32 -> 0 and -39.01 -> -39, S(0, 0)),
    // 45 degrees takes it from far outside (-26.87 -> -27, sx = -14).
    tourner_image(image_reperee(1, 1), d, {0, 20}, 1.0);
    ASSERT_EQ(d.pixels.size(), 1u);
    EXPECT_EQ(d.pixels[0], 0xFF000000u);
    tourner_image(image_reperee(1, 1), d, {0, 20}, 45.0);
    EXPECT_EQ(d.pixels[0], bleu);
}

TEST(Carte, EveryTurnStartsFromThePictureAsLoaded)
{
    t_carte carte;
    charger_carte(carte, image_reperee(40, 40));
    t_image trois_degres;
    tourner_image(carte.carte_origine, trois_degres, {20, 40}, 3.0);
    // Three clicks of one degree each turn the loaded picture by 3, 2 then
    // 3 degrees: the result is one turn of 3 degrees, not 1 + 2 + 3.
    for (const double angle : {1.0, 2.0, 3.0})
        tourner_carte(carte, angle);
    EXPECT_EQ(carte.carte.pixels, trois_degres.pixels);
    tourner_carte(carte, -1.0);
    t_image moins_un;
    tourner_image(carte.carte_origine, moins_un, {20, 40}, -1.0);
    EXPECT_EQ(carte.carte.pixels, moins_un.pixels);
    restaurer_carte(carte);
    EXPECT_EQ(carte.carte.pixels, carte.carte_origine.pixels);
    EXPECT_EQ(carte.carte.pixels, image_reperee(40, 40).pixels);
}

struct CasDefilement {
    const char* nom;
    bool affichee;
    t_pixel depart;
    t_fleche fleche;
    t_pixel attendu;
};

class Defilement : public testing::TestWithParam<CasDefilement> {};

// A 120 x 90 picture under a 100 x 80 window.
TEST_P(Defilement, MovesFivePixelsWithinThePicture)
{
    const CasDefilement& c = GetParam();
    t_carte carte;
    charger_carte(carte, image_reperee(120, 90));
    carte.decalage_carte = c.depart;
    t_vue vue;
    vue.carte_affichee = c.affichee;
    faire_defiler_carte(carte, vue, c.fleche, 100, 80);
    EXPECT_EQ(carte.decalage_carte, c.attendu) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Carte, Defilement,
                         testing::Values(CasDefilement{"droite", true, {0, 0}, t_fleche::droite, {5, 0}},
                                         CasDefilement{"droite au bord", true, {20, 0}, t_fleche::droite, {20, 0}},
                                         CasDefilement{
                                             "droite avant le bord", true, {15, 0}, t_fleche::droite, {20, 0}},
                                         CasDefilement{"gauche", true, {5, 0}, t_fleche::gauche, {0, 0}},
                                         CasDefilement{"gauche a zero", true, {0, 0}, t_fleche::gauche, {0, 0}},
                                         CasDefilement{"haut a zero", true, {0, 0}, t_fleche::haut, {0, 0}},
                                         CasDefilement{"haut", true, {0, 10}, t_fleche::haut, {0, 5}},
                                         CasDefilement{"bas", true, {0, 5}, t_fleche::bas, {0, 10}},
                                         CasDefilement{"bas au bord", true, {0, 10}, t_fleche::bas, {0, 10}},
                                         CasDefilement{"carte cachee", false, {0, 0}, t_fleche::droite, {0, 0}}));

TEST(Carte, RightArrowStopsWhereThePictureEnds)
{
    // 20 pixels wider than the window: 0, 5, 10, 15, 20, then no further.
    t_carte carte;
    charger_carte(carte, image_reperee(120, 10));
    t_vue vue;
    vue.carte_affichee = true;
    std::vector<std::int32_t> suite;
    for (int i = 0; i < 6; ++i) {
        faire_defiler_carte(carte, vue, t_fleche::droite, 100, 10);
        suite.push_back(carte.decalage_carte.x);
    }
    EXPECT_EQ(suite, (std::vector<std::int32_t>{5, 10, 15, 20, 20, 20}));
}

TEST(Carte, RecentringOnlyWhileThePictureIsShown)
{
    t_carte carte;
    carte.position_fixee = {45.5f, 5.25f};
    t_vue vue;
    vue.centre_vue = {10.0f, 10.0f};
    recentrer_carte(vue, carte);
    EXPECT_EQ(vue.centre_vue, (t_coord{10.0f, 10.0f}));
    vue.carte_affichee = true;
    recentrer_carte(vue, carte);
    EXPECT_EQ(vue.centre_vue, carte.position_fixee);
}

TEST(Carte, LoadingKeepsTheOffset)
{
    t_carte carte;
    carte.decalage_carte = {15, 5};
    charger_carte(carte, image_reperee(3, 2));
    EXPECT_TRUE(carte.carte_chargee);
    EXPECT_EQ(carte.decalage_carte, (t_pixel{15, 5}));
    EXPECT_EQ(carte.carte.pixels, carte.carte_origine.pixels);
}

} // namespace
