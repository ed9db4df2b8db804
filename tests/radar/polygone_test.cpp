/*
 * Checks the even-odd polygon fill against the rectangle fill, against the pixel test and against
 * itself, then the conversion of projected corners to pixel corners. Each test draws into a
 * t_image_essai, whose buffer starts at fond and is lent to the drawing calls through surface(),
 * and compares either the sets of lit pixels or whole buffers. A pixel counts as inside when its
 * centre is, so the fill and the pixel test must agree cell for cell, whether drawn whole or in
 * row bands. sommets_sur_le_canevas and projeter_polygone replace the content of the caller's
 * vector on each call, and an infinite corner makes them return false with it empty.
 */
#include "radar/polygone.h"
#include "radar/trame.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace {

// allumes() counts any pixel other than fond as drawn, so encre only needs to differ from it.
constexpr std::uint32_t fond = 0;
constexpr std::uint32_t encre = 0xFFFFFFu;

struct t_image_essai {
    std::int32_t largeur;
    std::int32_t hauteur;
    std::vector<std::uint32_t> pixels;

    t_image_essai(std::int32_t l, std::int32_t h)
        : largeur(l), hauteur(h), pixels(static_cast<std::size_t>(l) * static_cast<std::size_t>(h), fond)
    {
    }
    // The row pitch equals the width; the surface points into pixels, so it is only valid while
    // this image exists and pixels keeps its size.
    t_surface surface() { return {pixels.data(), largeur, hauteur, largeur}; }
    // An ordered set of (x, y) pairs, so two images compare equal when the same pixels are lit,
    // whatever order they were drawn in.
    std::set<std::pair<int, int>> allumes() const
    {
        std::set<std::pair<int, int>> a;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x)
                if (pixels[static_cast<std::size_t>(y * largeur + x)] != fond)
                    a.insert({x, y});
        return a;
    }
};

using t_polygone = std::vector<t_pixel>;

// Shapes whose edges cross rows and columns every way: concave, crossing
// themselves, with corners off the picture, with horizontal edges.
const std::pair<const char*, t_polygone> formes[] = {
    {"triangle", {{2, 1}, {37, 9}, {11, 33}}},
    {"arrow", {{1, 10}, {20, 10}, {20, 2}, {38, 18}, {20, 34}, {20, 26}, {1, 26}}},
    {"star", {{20, 0}, {27, 38}, {0, 13}, {39, 13}, {12, 38}}},
    {"bow tie", {{3, 3}, {36, 30}, {36, 3}, {3, 30}}},
    {"off the picture", {{-50, -7}, {90, 12}, {15, 80}}},
    {"thin sliver", {{0, 0}, {39, 1}, {39, 2}}},
    {"two corners", {{5, 5}, {30, 30}}},
};

// Corners (3, 4) to (12, 9) light columns 3 to 11 and rows 4 to 8, the far edges excluded as
// remplir_rect excludes them: 9 × 5 = 45 pixels.
TEST(Polygone, ARectangleCoversWhatAFillOfItsCornersCovers)
{
    t_image_essai polygone(20, 20);
    remplir_polygone(polygone.surface(), std::vector<t_pixel>{{3, 4}, {12, 4}, {12, 9}, {3, 9}}, encre);
    t_image_essai rectangle(20, 20);
    remplir_rect(rectangle.surface(), {3, 4, 12, 9}, encre);
    EXPECT_EQ(polygone.allumes(), rectangle.allumes());
    EXPECT_EQ(polygone.allumes().size(), 45u);
}

// The pixels whose centre lies inside: on a diagonal edge the centres on
// the right-hand edge are out.
TEST(Polygone, APixelIsInsideWhenItsCentreIs)
{
    // Pixel (x, y) has centre (x + 0.5, y + 0.5), inside when x + y + 1 < 4; for (1, 2) the sum is
    // exactly 4, on the edge, so it is out and only six pixels remain.
    t_image_essai image(6, 6);
    remplir_polygone(image.surface(), std::vector<t_pixel>{{0, 0}, {4, 0}, {0, 4}}, encre);
    EXPECT_EQ(image.allumes(), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}));
}

// Where a self-crossing outline goes round a part twice, that part is out.
TEST(Polygone, TheEvenOddRuleLeavesOutWhatTheOutlineEnclosesTwice)
{
    // An outer square 0..10 and an inner one 2..8 joined by the edge from (0, 0) to (2, 2); (8, 5)
    // is in because its centre at 8.5 lies past the inner edge at 8, and (10, 5) is out because
    // its centre lies past the outer edge.
    const t_polygone deux_carres{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}};
    EXPECT_TRUE(pixel_dans_polygone(deux_carres, {1, 5}));
    EXPECT_FALSE(pixel_dans_polygone(deux_carres, {5, 5}));
    EXPECT_TRUE(pixel_dans_polygone(deux_carres, {8, 5}));
    EXPECT_FALSE(pixel_dans_polygone(deux_carres, {10, 5}));
}

// The fill, whole or row band by row band, and the pixel test agree on
// every pixel.
TEST(Polygone, FillBandsAndPixelTestAgreePixelForPixel)
{
    for (const auto& [nom, sommets] : formes) {
        t_image_essai entier(40, 40);
        remplir_polygone(entier.surface(), sommets, encre);
        t_image_essai par_bandes(40, 40);
        // Bands of seven rows starting at -3, 4, ..., 39 cover rows -3 to 45, so the first and
        // last run off the picture; since whole buffers must match, no band may miss a row or draw
        // one outside its own.
        for (std::int64_t premiere = -3; premiere < 40; premiere += 7)
            remplir_polygone(par_bandes.surface(), sommets, encre, premiere, premiere + 7);
        EXPECT_EQ(par_bandes.pixels, entier.pixels) << nom;
        std::size_t dedans = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool allume = entier.pixels[static_cast<std::size_t>(y * 40 + x)] != fond;
                EXPECT_EQ(pixel_dans_polygone(sommets, {x, y}), allume) << nom << " " << x << "," << y;
                dedans += allume;
            }
        // The two-corner shape encloses no area, so only shapes of three or more corners must
        // light something.
        if (sommets.size() >= 3) {
            EXPECT_GT(dedans, 0u) << nom;
        }
    }
}

// Corners at the ends of the 32-bit range: no product overflows.
TEST(Polygone, CornersAtTheEndsOfThe32BitRangeFillTheirPart)
{
    constexpr std::int32_t loin = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t loin_negatif = std::numeric_limits<std::int32_t>::min();
    t_image_essai image(10, 10);
    // The edges span the whole 32-bit range across rows 2 to 5, so only rows 2, 3 and 4 light,
    // each across all ten columns.
    remplir_polygone(image.surface(), std::vector<t_pixel>{{loin_negatif, 2}, {loin, 2}, {loin, 5}, {loin_negatif, 5}},
                     encre);
    std::set<std::pair<int, int>> rangees;
    for (int y = 2; y < 5; ++y)
        for (int x = 0; x < 10; ++x)
            rangees.insert({x, y});
    EXPECT_EQ(image.allumes(), rangees);
}

TEST(Polygone, FarCornersAreCutToAFrameAroundThePicture)
{
    std::vector<t_pixel> pixels;
    // Rounded projections as they come, one corner far beyond 32 bits.
    const std::vector<t_point_ecran> bande{{2, 2}, {1e15L, 2}, {1e15L, 8}, {2, 8}};
    // A corner at 1e15 cannot be a 32-bit pixel; it is cut to no more than 2^24 past the right
    // edge, and the fill must still light columns 2 to 19 of rows 2 to 7.
    ASSERT_TRUE(sommets_sur_le_canevas(bande, 20, 20, pixels));
    for (const t_pixel p : pixels) {
        EXPECT_LE(p.x, 20 + (1 << 24));
        EXPECT_GE(p.x, 2);
    }
    t_image_essai image(20, 20);
    remplir_polygone(image.surface(), pixels, encre);
    std::set<std::pair<int, int>> attendus;
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 20; ++x)
            attendus.insert({x, y});
    EXPECT_EQ(image.allumes(), attendus);

    // A polygon around the picture covers it whole.
    const std::vector<t_point_ecran> autour{{-1e12L, -1e12L}, {1e12L, -1e12L}, {0, 1e12L}};
    // Corners a trillion pixels out in three directions enclose the whole picture, so all 20 × 20
    // = 400 pixels light.
    ASSERT_TRUE(sommets_sur_le_canevas(autour, 20, 20, pixels));
    t_image_essai couvert(20, 20);
    remplir_polygone(couvert.surface(), pixels, encre);
    EXPECT_EQ(couvert.allumes().size(), 400u);

    // Near corners go through as they are.
    const std::vector<t_point_ecran> proche{{-5, 3}, {25, 3}, {7, 40}};
    // Corners within reach, even off the picture, are kept unchanged, and the earlier content of
    // pixels is replaced rather than appended to.
    ASSERT_TRUE(sommets_sur_le_canevas(proche, 20, 20, pixels));
    EXPECT_EQ(pixels, (std::vector<t_pixel>{{-5, 3}, {25, 3}, {7, 40}}));

    const std::vector<t_point_ecran> infini{{0, 0}, {std::numeric_limits<long double>::infinity(), 0}, {5, 5}};
    // An infinite corner is refused and leaves the output empty.
    EXPECT_FALSE(sommets_sur_le_canevas(infini, 20, 20, pixels));
    EXPECT_TRUE(pixels.empty());
}

// The corners of a polygon on the picture are the rounded projections,
// near or far, those of a far polygon cut as `sommets_sur_le_canevas` cuts.
TEST(Polygone, ProjectedCornersAreTheRoundedProjectionsCutWhenFar)
{
    t_vue vue;
    vue.echelle = 4;
    calculer_bords(vue, 400, 300);
    const t_projecteur projecteur(vue);
    std::vector<t_point_ecran> coins;
    std::vector<t_pixel> pixels;
    const std::vector<t_coord> proche{{0, 0}, {0.1f, 0.0503f}, {-0.2f, 0.3f}};
    // At 4 pixels per nautical mile these corners stay near, so each pixel corner is the rounded
    // projection and none is added.
    ASSERT_TRUE(projeter_polygone(projecteur, proche, 400, 300, coins, pixels));
    ASSERT_EQ(pixels.size(), proche.size());
    for (std::size_t k = 0; k < proche.size(); ++k) {
        const t_point_ecran p = projecteur.arrondi(proche[k]);
        EXPECT_EQ(pixels[k], (t_pixel{static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)})) << k;
    }

    // At this scale the corners land far off the picture: projeter_polygone must give what
    // sommets_sur_le_canevas gives for the rounded projections, and the cut adds corners, so there
    // are more than three.
    vue.echelle = 1e6f;
    calculer_bords(vue, 400, 300);
    const t_projecteur loin(vue);
    const std::vector<t_coord> grand{{0, 0}, {0, 170}, {-80, 0}};
    ASSERT_TRUE(projeter_polygone(loin, grand, 400, 300, coins, pixels));
    std::vector<t_point_ecran> arrondis;
    for (const t_coord c : grand)
        arrondis.push_back(loin.arrondi(c));
    std::vector<t_pixel> coupes;
    ASSERT_TRUE(sommets_sur_le_canevas(arrondis, 400, 300, coupes));
    EXPECT_EQ(pixels, coupes);
    EXPECT_GT(pixels.size(), grand.size());
}

} // namespace
