#include "dessin_qt/canevas_qt.h"

#include "trait_par_definition.h"

#include <gtest/gtest.h>

#include <limits>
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
    c.terminer();
    EXPECT_EQ(allumes(image), (t_pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}}));
    EXPECT_EQ(image.pixel(1, 1), 0xFFFF0000u); // 0x00BBGGRR red
}

// Lines handed over at once draw as the same lines one call at a time, and
// leave the pen in the last colour at the last end, with a solid pen as
// with a dashed one.
TEST(CanevasQt, ABatchOfLinesDrawsAsTheLinesOneByOne)
{
    const t_trait_colore traits[] = {{{0, 0}, {30, 5}, rouge},
                                     {{30, 5}, {2, 28}, rouge},
                                     {{5, 5}, {6, 6}, vert},
                                     {{-10, 12}, {40, 12}, vert},
                                     {{20, -5}, {21, 20}, 0x123456}};
    for (const t_style_stylo style : {t_style_stylo::plein, t_style_stylo::tirets}) {
        QImage par_lot = image_noire(32, 32);
        QImage un_a_un = image_noire(32, 32);
        {
            canevas_qt c(par_lot);
            c.style_stylo(style);
            c.tracer_traits(traits);
            c.tracer_vers({31, 20});
        }
        {
            canevas_qt c(un_a_un);
            c.style_stylo(style);
            for (const t_trait_colore& t : traits) {
                c.couleur_stylo(t.couleur);
                c.deplacer_vers(t.a);
                c.tracer_vers(t.b);
            }
            c.tracer_vers({31, 20});
        }
        EXPECT_TRUE(par_lot == un_a_un);
        EXPECT_EQ(par_lot.pixel(25, 20), pixel_de_couleur(0x123456));
    }
}

// A whole map's worth of lines at once, drawn by a second thread while what
// comes after is held, then the rest on two threads: the picture must still
// be that of the lines drawn in turn, with what was drawn before under them
// and what comes after over them, twice in a row.
TEST(CanevasQt, AWholeMapOfLinesDrawsAsTheLinesOneByOne)
{
    demarrer_application_sans_ecran();
    constexpr int largeur = 900;
    constexpr int hauteur = 700;
    std::vector<t_trait_colore> traits;
    std::uint32_t hasard = 99;
    const auto tirer = [&](std::int32_t min, std::int32_t max) {
        hasard = hasard * 1103515245u + 12345u;
        return min + static_cast<std::int32_t>((hasard >> 8) % static_cast<std::uint32_t>(max - min));
    };
    for (int i = 0; i < 150'000; ++i) {
        const t_pixel a{tirer(-20, largeur + 20), tirer(-20, hauteur + 20)};
        const t_pixel b = i % 4 == 0 ? t_pixel{tirer(-20, largeur + 20), tirer(-20, hauteur + 20)}
                                     : t_pixel{a.x + tirer(-2, 3), a.y + tirer(-2, 3)};
        traits.push_back({a, b, i});
    }
    const auto dessiner = [&](canevas& c, bool par_lot) {
        c.couleur_brosse(vert);
        for (int fois = 0; fois < 2; ++fois) {
            c.remplir({10, 10, 200, 150});
            if (par_lot) {
                c.tracer_traits(traits);
            } else {
                for (const t_trait_colore& t : traits) {
                    c.couleur_stylo(t.couleur);
                    c.deplacer_vers(t.a);
                    c.tracer_vers(t.b);
                }
            }
            c.tracer_vers({0, 0});
            c.couleur_police(rouge);
            c.ecrire({100, 60}, "SECTEUR");
            c.ellipse({50, 20, 250, 180});
        }
    };
    QImage par_lot = image_noire(largeur, hauteur);
    QImage un_a_un = image_noire(largeur, hauteur);
    {
        canevas_qt c(par_lot);
        dessiner(c, true);
    }
    {
        canevas_qt c(un_a_un);
        dessiner(c, false);
    }
    EXPECT_TRUE(par_lot == un_a_un);
    EXPECT_GT(allumes(par_lot).size(), static_cast<std::size_t>(largeur * hauteur / 2));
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
    c.terminer();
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
    c.terminer();
    EXPECT_EQ(pixels_de(image, 0xFF00FF00u), (t_pixels{{3, 3}, {4, 3}}));
    const t_pixels contour = pixels_de(image, 0xFFFF0000u);
    EXPECT_EQ(contour.size(), 10u);
    EXPECT_TRUE(contour.contains({5, 4}));
    EXPECT_FALSE(contour.contains({6, 4}) || contour.contains({5, 5}));

    image.fill(noir);
    c.brosse_vide();
    c.ellipse({0, 0, 10, 10});
    c.terminer();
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
    c.terminer();
    g.terminer();
    EXPECT_FALSE(allumes(petite).empty());
    EXPECT_EQ(allumes(petite), allumes(grande.copy(1600, 800, 20, 20)));

    // From near and from beyond 2^30 pixels, where the cut is worked out in
    // wider integers: a diagonal, and half a step down per step across.
    t_pixels diagonale;
    for (int i = 0; i < 10; ++i)
        diagonale.insert({i, i});
    for (const std::int32_t loin : {-1'000'000'000, std::numeric_limits<std::int32_t>::min() + 1}) {
        petite.fill(noir);
        c.deplacer_vers({loin, loin});
        c.tracer_vers({10, 10});
        c.terminer();
        EXPECT_EQ(allumes(petite), diagonale) << loin;
    }
    t_pixels demi_pente;
    for (int x = 0; x < 20; ++x)
        demi_pente.insert({x, (x + 1) / 2});
    for (const t_pixel loin : {t_pixel{-200'000'000, -100'000'000}, t_pixel{-2'000'000'000, -1'000'000'000}}) {
        petite.fill(noir);
        c.deplacer_vers(loin);
        c.tracer_vers({20, 10});
        c.terminer();
        EXPECT_EQ(allumes(petite), demi_pente) << loin.x;
    }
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
    c.terminer();
    EXPECT_EQ(image.pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(image.pixel(4, 5), noir);
    EXPECT_EQ(image.pixel(5, 4), noir);
    EXPECT_FALSE(pixels_de(image, 0xFFFF0000u).empty());

    image.fill(noir);
    c.brosse_vide();
    c.ecrire({5, 5}, "..");
    c.terminer();
    EXPECT_TRUE(pixels_de(image, 0xFF00FF00u).empty());
    EXPECT_FALSE(allumes(image).empty());
}

// Fills, rectangles, ellipses and labels among the lines: clear and solid
// brushes, corners given in either order, shapes partly or mostly off the
// picture, rings larger than it, a fill with a clear brush, which draws
// nothing, and labels across the edges of the bands of rows and of the
// picture.
enum class t_sorte { remplissage, rectangle, ellipse, texte };

struct t_forme_melee {
    int apres_trait;
    t_sorte sorte;
    bool brosse_pleine;
    t_rect r; // a label's top-left corner
};

constexpr t_forme_melee formes_melees[] = {
    {500, t_sorte::remplissage, true, {-50, -30, 300, 200}},
    {900, t_sorte::texte, true, {40, 58, 0, 0}},
    {1000, t_sorte::remplissage, true, {100, 50, 400, 300}},
    {1200, t_sorte::rectangle, true, {120, 100, 380, 140}},
    {1300, t_sorte::texte, false, {-12, 125, 0, 0}},
    {1500, t_sorte::ellipse, false, {-300, -200, 1000, 800}},
    {1800, t_sorte::rectangle, false, {690, 470, 10, 10}},
    {2000, t_sorte::ellipse, true, {200, 100, 600, 450}},
    {2100, t_sorte::texte, true, {660, 250, 0, 0}},
    {2200, t_sorte::ellipse, true, {650, -40, 760, 90}},
    {2500, t_sorte::ellipse, false, {-2000, -1500, 600, 1100}},
    {2600, t_sorte::texte, true, {300, -6, 0, 0}},
    {3500, t_sorte::ellipse, true, {400, 480, 250, 330}},
    {3600, t_sorte::texte, true, {300, 494, 0, 0}},
    {3700, t_sorte::ellipse, false, {10, 300, 500, 301}},
    {4500, t_sorte::remplissage, true, {690, 510, 600, 420}},
    {4600, t_sorte::rectangle, true, {-30, 250, 100, 600}},
    {5000, t_sorte::remplissage, false, {0, 0, 700, 500}},
    {5500, t_sorte::ellipse, true, {-90, 60, 130, 700}},
    {5900, t_sorte::texte, false, {250, 190, 0, 0}},
};

// Solid lines, fills, rectangles, ellipses and labels wait in the canvas
// and are drawn band of rows by band of rows, until another drawing or the
// end: the picture must be the one of each call drawn in turn. The
// reference draws each line by its definition at once, each shape straight
// into the picture, and everything else with a canvas it finishes after
// each call.
TEST(CanevasQt, LinesHeldBackGiveThePictureOfEachCallDrawnInTurn)
{
    demarrer_application_sans_ecran();
    constexpr int largeur = 700;
    constexpr int hauteur = 500;
    QImage image = image_noire(largeur, hauteur);
    QImage attendue = image_noire(largeur, hauteur);
    const t_surface reference{reinterpret_cast<std::uint32_t*>(attendue.bits()), largeur, hauteur,
                              static_cast<std::ptrdiff_t>(attendue.bytesPerLine() / 4)};
    canevas_qt autres(attendue);
    std::uint32_t hasard = 4321;
    const auto tirer = [&](std::int32_t min, std::int32_t max) {
        hasard = hasard * 1103515245u + 12345u;
        return min + static_cast<std::int32_t>((hasard >> 8) % static_cast<std::uint32_t>(max - min));
    };
    // Each call, on the canvas under test and on the reference.
    const auto deux_fois = [&](canevas& c, auto&& appel) {
        appel(c);
        appel(autres);
        autres.terminer();
    };
    {
        canevas_qt c(image);
        t_pixel position;
        for (int i = 0; i < 6000; ++i) {
            // Far ends, long lines across the bands, short ones and one-step
            // ones, straight ones, and polylines going on from the last end.
            const t_pixel debut = i % 4 == 0 ? position : t_pixel{tirer(-400, 1100), tirer(-400, 900)};
            const t_pixel fin = i % 5 == 0   ? t_pixel{debut.x, tirer(-400, 900)}
                                : i % 7 == 0 ? t_pixel{tirer(-400, 1100), debut.y}
                                : i % 2 == 0 ? t_pixel{debut.x + tirer(-2, 3), debut.y + tirer(-2, 3)}
                                : i % 3 == 0 ? t_pixel{debut.x + tirer(-40, 40), debut.y + tirer(-40, 40)}
                                             : t_pixel{tirer(-400, 1100), tirer(-400, 900)};
            const std::int32_t couleur = i + 1;
            c.couleur_stylo(couleur);
            c.deplacer_vers(debut);
            c.tracer_vers(fin);
            tracer_par_definition(reference, debut, fin, pixel_de_couleur(couleur));
            position = fin;
            for (const t_forme_melee& f : formes_melees) {
                if (f.apres_trait != i)
                    continue;
                const std::uint32_t brosse = pixel_de_couleur(0x400000 + couleur);
                const std::uint32_t contour = pixel_de_couleur(0x800000 + couleur);
                const std::uint32_t* interieur = f.brosse_pleine ? &brosse : nullptr;
                if (f.sorte == t_sorte::texte) {
                    deux_fois(c, [&](canevas& k) {
                        k.couleur_police(0x800000 + couleur);
                        k.couleur_brosse(0x400000 + couleur);
                        if (!f.brosse_pleine)
                            k.brosse_vide();
                        k.ecrire({f.r.x1, f.r.y1}, "BALISE 115.50");
                        k.brosse_pleine();
                    });
                    continue;
                }
                c.couleur_stylo(0x800000 + couleur);
                c.couleur_brosse(0x400000 + couleur);
                if (!f.brosse_pleine)
                    c.brosse_vide();
                switch (f.sorte) {
                case t_sorte::remplissage:
                    c.remplir(f.r);
                    if (interieur)
                        remplir_rect(reference, f.r, brosse);
                    break;
                case t_sorte::rectangle:
                    c.rectangle(f.r);
                    tracer_rectangle(reference, f.r, contour, interieur);
                    break;
                case t_sorte::ellipse:
                    c.ellipse(f.r);
                    tracer_ellipse(reference, f.r, contour, interieur);
                    break;
                case t_sorte::texte: break;
                }
                c.brosse_pleine();
            }
            switch (i) {
            case 3000:
                deux_fois(c, [](canevas& k) {
                    k.couleur_police(rouge);
                    k.couleur_brosse(vert);
                    k.ecrire({300, 200}, "FIR PARIS");
                });
                break;
            case 4000:
                deux_fois(c, [](canevas& k) {
                    k.couleur_stylo(vert);
                    k.style_stylo(t_style_stylo::tirets);
                    k.deplacer_vers({-50, 10});
                    k.tracer_vers({650, 480});
                    k.style_stylo(t_style_stylo::plein);
                    k.epaisseur_stylo(3);
                    k.deplacer_vers({600, -20});
                    k.tracer_vers({20, 490});
                    k.epaisseur_stylo(1);
                });
                break;
            case 4200:
                // Short wide and dotted lines on the edges of the bands of
                // rows and of the picture.
                deux_fois(c, [](canevas& k) {
                    k.couleur_stylo(rouge);
                    for (const std::int32_t epaisseur : {3, 4, 7}) {
                        k.epaisseur_stylo(epaisseur);
                        k.deplacer_vers({100 + 10 * epaisseur, 62});
                        k.tracer_vers({104 + 10 * epaisseur, 66});
                        k.deplacer_vers({-2, 127});
                        k.tracer_vers({698 - epaisseur, 129});
                        k.deplacer_vers({300, 497});
                        k.tracer_vers({310, 503});
                    }
                    k.epaisseur_stylo(1);
                    k.style_stylo(t_style_stylo::points);
                    k.deplacer_vers({500, 40});
                    k.tracer_vers({520, 260});
                    k.style_stylo(t_style_stylo::plein);
                });
                break;
            }
        }
    }
    EXPECT_TRUE(image == attendue);
    EXPECT_GT(allumes(image).size(), static_cast<std::size_t>(largeur * hauteur / 2));
}

} // namespace
