#include "radar/canevas_qt.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

constexpr std::int32_t rouge = 0x0000FF;
constexpr std::int32_t vert = 0x00FF00;
constexpr QRgb noir = 0xFF000000u;

QImage image_noire(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(noir);
    return image;
}

using t_pixels = std::set<std::pair<int, int>>;

t_pixels pixels_de(const QImage& image, QRgb couleur)
{
    t_pixels pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == couleur)
                pixels.insert({x, y});
    return pixels;
}

t_pixels allumes(const QImage& image)
{
    t_pixels pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != noir)
                pixels.insert({x, y});
    return pixels;
}

TEST(CanevasQt, ALineLeavesItsEndPixelSoAPolylineDrawsEachCornerOnce)
{
    QImage image = image_noire(10, 10);
    canevas_qt c(image);
    c.couleur_stylo(rouge);
    c.deplacer_vers({1, 1});
    c.tracer_vers({5, 1});
    c.tracer_vers({5, 4});
    c.deplacer_vers({8, 8});
    c.tracer_vers({8, 8});
    EXPECT_EQ(allumes(image), (t_pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}}));
    EXPECT_EQ(image.pixel(1, 1), 0xFFFF0000u); // 0x00BBGGRR red
}

TEST(CanevasQt, DottedAndDashedPensLeaveGaps)
{
    QImage image = image_noire(30, 2);
    canevas_qt c(image);
    c.couleur_stylo(rouge);
    c.style_stylo(t_style_stylo::points);
    c.deplacer_vers({0, 0});
    c.tracer_vers({12, 0});
    c.style_stylo(t_style_stylo::tirets);
    c.deplacer_vers({0, 1});
    c.tracer_vers({30, 1});
    EXPECT_EQ(allumes(image.copy(0, 0, 30, 1)), (t_pixels{{0, 0}, {1, 0}, {2, 0}, {6, 0}, {7, 0}, {8, 0}}));
    const t_pixels tirets = allumes(image.copy(0, 1, 30, 1));
    EXPECT_EQ(tirets.size(), 18u + 6u);
    EXPECT_FALSE(tirets.contains({18, 0}));
    EXPECT_TRUE(tirets.contains({24, 0}));
}

TEST(CanevasQt, RectangleAndEllipseLeaveOutTheirRightColumnAndBottomRow)
{
    QImage image = image_noire(12, 12);
    canevas_qt c(image);
    c.couleur_stylo(rouge);
    c.couleur_brosse(vert);
    c.rectangle({2, 2, 6, 5});
    EXPECT_EQ(pixels_de(image, 0xFF00FF00u), (t_pixels{{3, 3}, {4, 3}}));
    const t_pixels contour = pixels_de(image, 0xFFFF0000u);
    EXPECT_EQ(contour.size(), 10u);
    EXPECT_TRUE(contour.contains({5, 4}));
    EXPECT_FALSE(contour.contains({6, 4}) || contour.contains({5, 5}));

    image.fill(noir);
    c.brosse_vide();
    c.ellipse({0, 0, 10, 10});
    const t_pixels cercle = allumes(image);
    for (const auto& [x, y] : cercle) {
        EXPECT_LT(x, 10);
        EXPECT_LT(y, 10);
        EXPECT_TRUE(cercle.contains({9 - x, y}) && cercle.contains({x, 9 - y})) << x << " " << y;
    }
    EXPECT_TRUE(cercle.contains({0, 4}) && cercle.contains({9, 4}) && cercle.contains({4, 0}) &&
                cercle.contains({4, 9}));
    EXPECT_FALSE(cercle.contains({4, 4})); // a clear brush leaves the inside
}

// The part of a line inside the picture is the same however far away its
// ends lie: here the same line drawn on a picture large enough to hold it.
TEST(CanevasQt, ALineCutByThePictureKeepsItsPixels)
{
    QImage petite = image_noire(20, 20);
    canevas_qt c(petite);
    c.couleur_stylo(rouge);
    c.deplacer_vers({-1500, -700});
    c.tracer_vers({25, 9});

    QImage grande = image_noire(2000, 2000);
    canevas_qt g(grande);
    g.couleur_stylo(rouge);
    g.deplacer_vers({100, 100});
    g.tracer_vers({1625, 809});
    EXPECT_FALSE(allumes(petite).empty());
    EXPECT_EQ(allumes(petite), allumes(grande.copy(1600, 800, 20, 20)));

    petite.fill(noir);
    c.deplacer_vers({-1000000000, -1000000000});
    c.tracer_vers({10, 10});
    t_pixels diagonale;
    for (int i = 0; i < 10; ++i)
        diagonale.insert({i, i});
    EXPECT_EQ(allumes(petite), diagonale);
}

TEST(CanevasQt, ACopyIsScaledAndTakesOnlyWhatLiesInThePicture)
{
    const t_image source{2, 1, {0xFF0000FFu, 0xFF00FF00u}};
    QImage image = image_noire(4, 2);
    canevas_qt c(image);
    c.copier(source, {0, 0, 2, 1}, {0, 0, 4, 2});
    EXPECT_EQ(pixels_de(image, 0xFF0000FFu), (t_pixels{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(pixels_de(image, 0xFF00FF00u), (t_pixels{{2, 0}, {3, 0}, {2, 1}, {3, 1}}));

    image.fill(noir);
    c.copier(source, {1, 0, 3, 1}, {0, 0, 2, 1});
    EXPECT_EQ(allumes(image), (t_pixels{{0, 0}}));
}

TEST(CanevasQt, TextSitsOnABoxOfTheBrushColourWhenTheBrushIsSolid)
{
    demarrer_application_sans_ecran();
    QImage image = image_noire(60, 30);
    canevas_qt c(image);
    c.taille_police(8);
    c.couleur_police(rouge);
    c.couleur_brosse(vert);
    c.ecrire({5, 5}, "..");
    EXPECT_EQ(image.pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(image.pixel(4, 5), noir);
    EXPECT_EQ(image.pixel(5, 4), noir);
    EXPECT_FALSE(pixels_de(image, 0xFFFF0000u).empty());

    image.fill(noir);
    c.brosse_vide();
    c.ecrire({5, 5}, "..");
    EXPECT_TRUE(pixels_de(image, 0xFF00FF00u).empty());
    EXPECT_FALSE(allumes(image).empty());
}

} // namespace
