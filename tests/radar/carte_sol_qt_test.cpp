// The ground maps drawn by the Qt canvas, pixel by pixel, and the same
// frame through the recording canvas.

#include "canevas_enregistreur.h"
#include "carte_sol_essai.h"
#include "dessin_qt/canevas_qt.h"
#include "radar/dessin_radar.h"
#include "radar/polygone.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Opaque black in Qt's 32-bit pixel form, alpha byte set: the colour every test picture starts
// from and the value expected wherever nothing was painted.
constexpr QRgb noir = 0xFF000000u;

// Every pixel starts as noir, so a pixel that reads anything else was painted by the canvas.
QImage image_noire(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(noir);
    return image;
}

// Each expected pixel follows from drawing order: the row-50 line is covered wherever the star is
// filled, the row-200 line lies over the fill across the whole width, and the last triangle,
// filled with an empty brush, changes no pixel.
TEST(CanevasQtPolygone, AFillTakesTheBrushPixelsWhoseCentreIsInsideAndKeepsItsPlaceAmongLines)
{
    // A self-crossing five-point star whose top corner lies 10 pixels above the picture; which
    // pixels it covers is judged by pixel_dans_polygone, the rule the assertions use.
    const std::vector<t_pixel> etoile{{25, -10}, {45, 290}, {0, 90}, {50, 90}, {5, 290}};
    QImage image = image_noire(50, 300);
    {
        // The image is read only after this block ends and the canvas is destroyed.
        canevas_qt c(image);
        c.couleur_stylo(0x0000FF);
        c.deplacer_vers({0, 50});
        c.tracer_vers({50, 50}); // under the fill
        c.couleur_brosse(0x00FF00);
        c.remplir_polygone(etoile);
        c.deplacer_vers({0, 200});
        c.tracer_vers({50, 200}); // over it
        c.brosse_vide();
        c.remplir_polygone(std::vector<t_pixel>{{0, 0}, {50, 0}, {50, 300}});
    }
    // pixel_de_couleur turns the canvas's integer colour into the QRgb the image stores; the pen
    // colour 0x0000FF is the one this test calls rouge.
    const QRgb vert = pixel_de_couleur(0x00FF00);
    const QRgb rouge = pixel_de_couleur(0x0000FF);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 50; ++x) {
            const bool dedans = pixel_dans_polygone(etoile, {x, y});
            // Row 200 wins over everything, then the fill, then row 50; e.g. pixel (25, 50), in
            // the star's top point, reads green.
            const QRgb attendu = y == 200 ? rouge : dedans ? vert : y == 50 ? rouge : noir;
            ASSERT_EQ(image.pixel(x, y), attendu) << x << "," << y;
        }
}

// One region under a GEO line and one label, as veltaro-cli and the radar
// window draw them: the square from N0 E0 to N0.1 E0.1 covers pixels
// (200, 126) to (224, 150); the GEO line runs along row 130; the label's
// corner is pixel (212, 138).
class CarteSolQt : public testing::Test {
  protected:
    static constexpr std::int32_t bleu = 0xFF0000;

    // Starts the application without a screen before any Qt drawing; at scale 4, with 240 pixels
    // to a degree and the centre on pixel (200, 150), latitude 5/60 degree lies 20 pixels up on
    // row 130, and longitudes -0.1 to 0.2 are pixels 176 to 248.
    CarteSolQt()
    {
        demarrer_application_sans_ecran();
        vue.echelle = 4;
        // Range rings hidden, so every pixel outside the region, line and label stays black.
        parametres.couleurs[couleur_cercles].visible = false;
        poser_carte_sol(secteur);
        GEO g;
        g.point1 = {5.0f / 60, -0.1f};
        g.point2 = {5.0f / 60, 0.2f};
        g.couleur = bleu;
        secteur.liste_geo.push_back(g);
    }

    void dessiner(canevas& c)
    {
        dessiner_radar(c, {.secteur = secteur,
                           .vue = vue,
                           .parametres = parametres,
                           .etat = etat,
                           .montre = {.lignes_geo = ligne_montree,
                                      .marques_geo = {},
                                      .sid_montrees = {},
                                      .star_montrees = {},
                                      .fixes_cachees = {}},
                           .decalage_carte = {}});
    }

    t_secteur secteur;
    t_vue vue;
    t_parametres parametres;
    t_etat_radar etat;
    // The GEO line is shown.
    std::vector<std::int32_t> ligne_montree{0};
};

TEST_F(CarteSolQt, TheRegionLiesUnderTheGeoLineAndTheLabelOverBoth)
{
    QImage image = image_noire(400, 300);
    {
        canevas_qt c(image);
        dessiner(c);
    }
    // Measured with the screen font and size the label is drawn in, from its corner pixel.
    mesure_texte_qt mesure(parametres.police_ecran, parametres.taille_ecran);
    const t_rect boite{212, 138, 212 + mesure.largeur("TAXI A"), 138 + mesure.hauteur()};
    ASSERT_GT(boite.x2, 224); // the label reaches past the region
    const QRgb pixel_label = pixel_de_couleur(couleur_label);
    std::size_t lettres = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb p = image.pixel(x, y);
            // Half-open ranges: x = 224 and y = 150, the region's right and bottom edges, lie
            // outside it.
            const bool region = x >= 200 && x < 224 && y >= 126 && y < 150;
            const bool geo = y == 130 && x >= 176 && x < 248;
            // A label-coloured pixel must fall inside the text's box; every other one must show
            // the GEO line over the region over the background, so the line lies above the region
            // and the letters above both.
            if (p == pixel_label) {
                ++lettres;
                EXPECT_TRUE(x >= boite.x1 && x < boite.x2 && y >= boite.y1 && y < boite.y2) << x << "," << y;
                continue;
            }
            // Around the letters the region, or the background, shows.
            const QRgb attendu = geo ? pixel_de_couleur(bleu) : region ? pixel_de_couleur(couleur_tarmac) : noir;
            ASSERT_EQ(p, attendu) << x << "," << y;
        }
    // More than ten label pixels shows the text was painted at all.
    EXPECT_GT(lettres, 10u);
}

TEST_F(CarteSolQt, TheRecordedFrameNamesThePixelsThePictureShows)
{
    // The same frame recorded as commands gives the region's vertices and brush and the label's
    // corner and colour.
    canevas_enregistreur enregistreur(400, 300);
    dessiner(enregistreur);
    const auto polygone = std::ranges::find(enregistreur.dessins, t_dessin::t_genre::polygone, &t_dessin::genre);
    ASSERT_NE(polygone, enregistreur.dessins.end());
    EXPECT_EQ(polygone->brosse, couleur_tarmac);
    const auto label = std::ranges::find(enregistreur.dessins, t_dessin::t_genre::texte, &t_dessin::genre);
    ASSERT_NE(label, enregistreur.dessins.end());
    EXPECT_EQ(label->de, (t_pixel{212, 138}));
    EXPECT_EQ(label->couleur_police, couleur_label);

    // Labels hidden, so no letter covers region pixels in the Qt picture.
    parametres.labels_visibles = false;
    QImage image = image_noire(400, 300);
    {
        canevas_qt c(image);
        dessiner(c);
    }
    // Row 130 is skipped because the GEO line covers it; elsewhere in this window, a pixel shows
    // the tarmac colour exactly when the recorded polygon contains it.
    for (int y = 100; y < 170; ++y)
        for (int x = 180; x < 240; ++x)
            if (y != 130) {
                ASSERT_EQ(image.pixel(x, y) == pixel_de_couleur(couleur_tarmac),
                          pixel_dans_polygone(polygone->sommets, {x, y}))
                    << x << "," << y;
            }
}

} // namespace
