/*
 * Checks what dessiner_radar sends to a recording canvas. The DessinRadar fixture holds a sector,
 * a view, settings and radar state; each test fills them, calls dessiner and inspects the recorded
 * t_dessin list for order, kind, pixels and colour. Table entry i is painted 0x100 + i, and GEO
 * lines carry a colour of their own, so every stroke shows where it came from. The derived
 * fixtures run runways lying off the picture and range rings through tables, and DessinCarteSol
 * adds the ground map set up by poser_carte_sol.
 */
#include "radar/dessin_radar.h"

#include "canevas_enregistreur.h"
#include "carte_sol_essai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using t_genre = t_dessin::t_genre;

// The recorder's picture size; at scale 4, with 240 pixels to a degree, the centre falls on pixel
// (200, 150) and the top edge on latitude 150 / 240 = 0.625 degree.
constexpr std::int32_t largeur = 400;
constexpr std::int32_t hauteur = 300;

// Entry i of the colour table is 0x100 + i, so a drawing tells its entry.
constexpr std::int32_t couleur(int entree)
{
    // e.g. couleur(5) is 0x105, so a recorded stroke in 0x105 is known to come from entry 5.
    return 0x100 + entree;
}
// The colour every GEO line built by geo() carries itself; the order test expects it right after
// the background.
constexpr std::int32_t couleur_geo_propre = 0x7777;

// A view of 400 x 300 pixels centred on 0, 0 at 4 pixels per nautical mile:
// a degree is 240 pixels, the centre is pixel (200, 150).
class DessinRadar : public testing::Test {
  protected:
    // Every entry, background and highlight included, starts visible; tests narrow this with
    // afficher_seulement.
    DessinRadar()
    {
        vue.echelle = 4;
        for (int i = 0; i < nombre_couleurs; ++i) {
            parametres.couleurs[i].couleur = couleur(i);
            parametres.couleurs[i].visible = true;
        }
    }

    // Every GEO line is shown but those of `geo_cachees`.
    std::vector<t_dessin> dessiner()
    {
        lignes_montrees.clear();
        for (std::size_t k = 0; k < secteur.liste_geo.size(); ++k)
            if (!std::ranges::binary_search(geo_cachees, static_cast<std::int32_t>(k)))
                lignes_montrees.push_back(static_cast<std::int32_t>(k));
        // A copy, so the fixture's selection keeps what the test set while lignes_geo and
        // tout_afficher are filled in for this call only.
        t_montre m = montre;
        m.lignes_geo = lignes_montrees;
        m.tout_afficher = tout_afficher;
        // A new recorder on each call, so the returned list holds exactly one frame.
        canevas_enregistreur c(largeur, hauteur);
        // No diagnostic and no GEO index are passed; carte, regions and mesure stay null unless a
        // test sets them.
        dessiner_radar(c, {.secteur = secteur,
                           .vue = vue,
                           .parametres = parametres,
                           .etat = etat,
                           .montre = m,
                           .carte = carte,
                           .decalage_carte = {},
                           .diagnostic = nullptr,
                           .index_geo = nullptr,
                           .regions = regions,
                           .mesure = mesure});
        return c.dessins;
    }

    // Only entries 1 to couleur_cercles are switched: entry 0, the background, and later entries
    // such as 15, the highlight, keep their state, so afficher_seulement({}) still leaves the
    // background drawn.
    void afficher_seulement(std::initializer_list<int> entrees)
    {
        for (int i = 1; i <= couleur_cercles; ++i)
            parametres.couleurs[i].visible = std::ranges::find(entrees, i) != entrees.end();
    }

    // Used for both VORs and NDBs; the frequency is the text a hovered beacon shows.
    static VOR balise(const char* nom, t_coord position)
    {
        VOR v;
        v.nom = nom;
        v.frequence = "115.50";
        v.position = position;
        return v;
    }

    static FIXE fixe(const char* nom, t_coord position, bool visible)
    {
        FIXE f;
        f.nom = nom;
        f.position = position;
        f.visible = visible;
        return f;
    }

    // At 2 pixels per nautical mile its ends are pixels (188, 150) and (212, 150).
    static RUNWAY piste_est_ouest(const char* cap1, const char* cap2)
    {
        // Only the headings vary between tests; a heading of "000" is the case that gets no
        // extended centre line.
        RUNWAY piste;
        piste.numero1 = "27";
        piste.numero2 = "09";
        piste.cap1 = cap1;
        piste.cap2 = cap2;
        piste.extremite1 = {0, -0.1f};
        piste.extremite2 = {0, 0.1f};
        return piste;
    }

    static ROUTE route(t_coord a, t_coord b)
    {
        ROUTE r;
        r.points.push_back({a, b});
        return r;
    }

    static GEO geo(t_coord a, t_coord b)
    {
        GEO g;
        g.point1 = a;
        g.point2 = b;
        g.couleur = couleur_geo_propre;
        return g;
    }

    t_secteur secteur;
    t_vue vue;
    t_parametres parametres;
    t_etat_radar etat;
    // The "Afficher tout" switch, which also brings back hidden GEO lines.
    bool tout_afficher = false;
    // The selection drawn in the highlight colour.
    t_montre montre;
    // Indexes into liste_geo, kept in ascending order for dessiner's binary_search.
    std::vector<std::int32_t> geo_cachees;
    std::vector<std::int32_t> lignes_montrees;
    // Null by default: no map picture, no region cache and no text measurer are passed.
    const t_image* carte = nullptr;
    t_cache_regions* regions = nullptr;
    t_mesure_texte* mesure = nullptr;
};

// The colour that names a drawing: the brush for fills (-1 when there is none), the font colour
// for texts and the pen for everything else.
std::int32_t couleur_de(const t_dessin& d)
{
    switch (d.genre) {
    case t_genre::remplissage: return d.brosse.value_or(-1);
    case t_genre::texte: return d.couleur_police;
    default: return d.stylo;
    }
}

// Keeps recorded order, so indexes into the result follow drawing order within one kind.
std::vector<t_dessin> de_genre(const std::vector<t_dessin>& dessins, t_genre genre)
{
    std::vector<t_dessin> choisis;
    std::ranges::copy_if(dessins, std::back_inserter(choisis), [&](const t_dessin& d) { return d.genre == genre; });
    return choisis;
}

// With every category present and tout_afficher set, the expected list is the drawing order:
// background first, the measuring line in highlight 15 last, and entry 14, the rings, between the
// GEO line and the airways, so rings lie under them.
TEST_F(DessinRadar, DrawsTheCategoriesInTheirFixedOrder)
{
    secteur.liste_geo.push_back(geo({0, 0}, {0.1f, 0.1f}));
    secteur.liste_low_airway.push_back(route({0, 0}, {0.1f, 0}));
    secteur.liste_high_airway.push_back(route({0, 0}, {0.2f, 0}));
    secteur.liste_artcc.push_back(route({0, 0}, {0.3f, 0}));
    secteur.liste_artcc_low.push_back(route({0, 0}, {0.4f, 0}));
    secteur.liste_artcc_high.push_back(route({0, 0}, {0.5f, 0}));
    secteur.liste_sid.push_back(route({0, 0}, {-0.1f, 0}));
    secteur.liste_star.push_back(route({0, 0}, {-0.2f, 0}));
    RUNWAY piste;
    piste.extremite1 = {0, -0.1f};
    piste.extremite2 = {0, 0.1f};
    piste.cap1 = piste.cap2 = "000";
    secteur.liste_runway.push_back(piste);
    secteur.liste_airport.push_back(Airport{});
    secteur.liste_airport[0].position = {0.1f, 0.1f};
    secteur.liste_fixes.push_back(fixe("FIX", {0.2f, 0.1f}, true));
    secteur.liste_vor.push_back(balise("VOR", {0.3f, 0.1f}));
    secteur.liste_ndb.push_back(balise("NDB", {0.4f, 0.1f}));
    // Measuring and line entry are both active with one entered segment, so drawings from the
    // radar state take part in the order too.
    etat.mesure_active = true;
    etat.saisie_lignes = true;
    etat.segments_saisis.push_back({{0, 0}, {-0.3f, 0}});
    tout_afficher = true;

    std::vector<std::int32_t> ordre;
    // Consecutive drawings in one colour count once, so the list records categories rather than
    // strokes; a colour that came back later would be listed a second time.
    for (const t_dessin& d : dessiner())
        if (ordre.empty() || ordre.back() != couleur_de(d))
            ordre.push_back(couleur_de(d));
    EXPECT_EQ(ordre,
              (std::vector<std::int32_t>{couleur(0), couleur_geo_propre, couleur(14), couleur(8), couleur(9),
                                         couleur(10), couleur(11), couleur(12), couleur(5), couleur(4), couleur(3),
                                         couleur(1), couleur(2), couleur(6), couleur(7), couleur(15)}));
}

TEST_F(DessinRadar, WithEveryCategoryOffOnlyTheBackgroundIsDrawn)
{
    secteur.liste_geo.push_back(geo({0, 0}, {0.1f, 0.1f}));
    secteur.liste_vor.push_back(balise("VOR", {0, 0}));
    afficher_seulement({});
    const auto dessins = dessiner();
    // The GEO line and the VOR, switched off, leave only the background fill over the whole 400 x
    // 300 picture in entry 0.
    ASSERT_EQ(dessins.size(), 1u);
    EXPECT_EQ(dessins[0].genre, t_genre::remplissage);
    EXPECT_EQ(dessins[0].rect, (t_rect{0, 0, largeur, hauteur}));
    EXPECT_EQ(dessins[0].brosse, couleur(0));
}

TEST_F(DessinRadar, ASelectedVorIsDrawnInTheHighlightAmongItsNeighbours)
{
    // Longitudes -0.25, 0 and 0.25 put the three VORs on row 150 at x = 140, 200 and 260.
    secteur.liste_vor = {balise("UN", {0, -0.25f}), balise("DEUX", {0, 0}), balise("TROIS", {0, 0.25f})};
    montre.section = t_section::vor;
    // Element 1, DEUX, is the selection and VOR 2, TROIS, is hovered.
    montre.element = 1;
    etat.vor_survoles = {2};
    afficher_seulement({entree_couleur(t_section::vor)});
    const auto dessins = dessiner();

    // Each VOR: a 2 x 2 dot, six sides of its hexagon, its name.
    const auto traits = de_genre(dessins, t_genre::trait);
    ASSERT_EQ(traits.size(), 18u);
    for (std::size_t i = 0; i < traits.size(); ++i)
        EXPECT_EQ(traits[i].stylo, i / 6 == 1 ? couleur(15) : couleur(1)) << i;
    // Side 6 is DEUX's first: 8 pixels above its centre, from x + 4 to x - 4.
    EXPECT_EQ(traits[6].de, (t_pixel{204, 142})); // the hexagon of the VOR at pixel (200, 150)
    EXPECT_EQ(traits[6].a, (t_pixel{196, 142}));

    const auto points = de_genre(dessins, t_genre::rectangle);
    ASSERT_EQ(points.size(), 3u);
    // The dot reaches one pixel on each side of (200, 150).
    EXPECT_EQ(points[1].rect, (t_rect{199, 149, 201, 151}));
    EXPECT_EQ(points[1].stylo, couleur(15));

    const auto textes = de_genre(dessins, t_genre::texte);
    // Three names plus the hovered VOR's frequency make four texts.
    ASSERT_EQ(textes.size(), 4u);
    EXPECT_EQ(textes[1].texte, "DEUX");
    // Names start 20 pixels right of the symbol: 200 + 20 = 220.
    EXPECT_EQ(textes[1].de, (t_pixel{220, 150}));
    EXPECT_EQ(textes[1].couleur_police, couleur(15));
    EXPECT_EQ(textes[0].couleur_police, couleur(1));
    // The hovered VOR shows its frequency 40 pixels right of the symbol.
    EXPECT_EQ(textes[3].texte, "115.50");
    // TROIS stands at x = 260, so 260 + 40 = 300.
    EXPECT_EQ(textes[3].de, (t_pixel{300, 150}));
    // Every text is laid on the background colour, entry 0.
    for (const t_dessin& t : textes)
        EXPECT_EQ(t.brosse, couleur(0));
}

// Texts 8 pixels a character, 10 high.
class t_mesure_fixe final : public t_mesure_texte {
  public:
    // Fixed sizes make each name's box known: FIXA is 32 by 10 pixels.
    std::int32_t largeur(std::string_view texte) override { return 8 * static_cast<std::int32_t>(texte.size()); }
    std::int32_t hauteur() override { return 10; }
};

std::vector<std::string> textes_ecrits(const std::vector<t_dessin>& dessins)
{
    std::vector<std::string> r;
    for (const t_dessin& d : de_genre(dessins, t_genre::texte))
        r.push_back(d.texte);
    return r;
}

// Two fixes 2 pixels apart and an airport 5 pixels below them write their
// names over one another; a VOR further east does not.
TEST_F(DessinRadar, NamesWithoutOverlapLeaveOutThoseThatMeetAWrittenOne)
{
    // AERO lies 5 pixels below FIXA's spot at (200, 155) and FIXB 2 pixels right of it at (202,
    // 150), so their boxes meet, while LOIN at x = 260 stands clear; with the switch on, names are
    // written in priority order and one that meets a name already written is left out.
    Airport aeroport;
    aeroport.nom = "AERO";
    aeroport.position = {-5.0f / 240, 0};
    secteur.liste_airport = {aeroport};
    secteur.liste_fixes = {fixe("FIXA", {0, 0}, true), fixe("FIXB", {0, 2.0f / 240}, true)};
    secteur.liste_vor = {balise("LOIN", {0, 0.25f})};
    t_mesure_fixe mesure_fixe;
    mesure = &mesure_fixe;
    // The stroke count found before the loop, which every case must keep whatever names are
    // dropped.
    const std::size_t symboles = de_genre(dessiner(), t_genre::trait).size();

    struct t_cas {
        const char* quoi;
        bool sans_chevauchement;
        bool fixb_choisi;
        std::vector<std::string> textes;
    };
    const t_cas cas[] = {
        {"switch off: every name", false, false, {"AERO", "FIXA", "FIXB", "LOIN"}},
        {"airports before fixes", true, false, {"AERO", "LOIN"}},
        {"the selected name first", true, true, {"FIXB", "LOIN"}},
    };
    for (const t_cas& c : cas) {
        parametres.noms_sans_chevauchement = c.sans_chevauchement;
        // Element 1 is FIXB within the fixes; with no section it selects nothing.
        montre.section = c.fixb_choisi ? t_section::fixes : t_section::aucune;
        montre.element = 1;
        const auto dessins = dessiner();
        EXPECT_EQ(textes_ecrits(dessins), c.textes) << c.quoi;
        // The symbols stay.
        EXPECT_EQ(de_genre(dessins, t_genre::trait).size(), symboles) << c.quoi;
    }
    // A fix hidden by its own switch keeps no room for its name.
    montre.section = t_section::aucune;
    // With the airport gone only FIXA could keep FIXB out, so FIXB showing proves the hidden fix
    // blocks nothing.
    secteur.liste_airport.clear();
    secteur.liste_fixes[0].visible = false;
    EXPECT_EQ(textes_ecrits(dessiner()), (std::vector<std::string>{"FIXB", "LOIN"}));
}

// At 2 pixels per nautical mile the line reaches 20 pixels beyond the
// threshold and each leg is 6 pixels long.
TEST_F(DessinRadar, ARunwayWithOneHeadingAt000HasOneExtendedCentreLine)
{
    // At 2 pixels per nautical mile a degree is 120 pixels, so the ends at -0.1 and 0.1 degree
    // fall on x = 188 and 212.
    vue.echelle = 2;
    secteur.liste_runway.push_back(piste_est_ouest("000", "090"));
    afficher_seulement({entree_couleur(t_section::runway)});
    const auto traits = de_genre(dessiner(), t_genre::trait);

    // The body, one extension and two legs of two strokes each; the "000" end has none.
    ASSERT_EQ(traits.size(), 6u);
    // The body joins both ends, 3 pixels wide.
    EXPECT_EQ(traits[0].de, (t_pixel{188, 150}));
    EXPECT_EQ(traits[0].a, (t_pixel{212, 150}));
    EXPECT_EQ(traits[0].epaisseur, 3);
    // The extension leaves end 2 east on heading 090 to x = 232; each leg goes 5 pixels on and 3
    // across, then 6 more across, one on each side.
    const std::pair<t_pixel, t_pixel> attendus[] = {
        {{212, 150}, {232, 150}}, {{232, 150}, {237, 147}}, {{237, 147}, {237, 141}},
        {{232, 150}, {237, 153}}, {{237, 153}, {237, 159}},
    };
    for (std::size_t i = 0; i < std::size(attendus); ++i) {
        const t_dessin& t = traits[i + 1];
        EXPECT_EQ(t.de, attendus[i].first) << i;
        EXPECT_EQ(t.a, attendus[i].second) << i;
        EXPECT_EQ(t.style, t_style_stylo::tirets);
        EXPECT_EQ(t.epaisseur, 1);
        EXPECT_EQ(t.stylo, couleur(5));
    }
}

TEST_F(DessinRadar, ASelectedRunwayKeepsItsExtendedCentreLinesInItsOwnColour)
{
    vue.echelle = 2;
    // Both headings are real here: one body and two extensions of five strokes each make 11.
    secteur.liste_runway.push_back(piste_est_ouest("270", "090"));
    montre.section = t_section::runway;
    montre.element = 0;
    afficher_seulement({entree_couleur(t_section::runway)});
    const auto dessins = dessiner();
    const auto traits = de_genre(dessins, t_genre::trait);
    ASSERT_EQ(traits.size(), 11u);
    // Only the body takes the highlight.
    EXPECT_EQ(traits[0].stylo, couleur(15));
    for (std::size_t i = 1; i < traits.size(); ++i)
        EXPECT_EQ(traits[i].stylo, couleur(5)) << i;
    // The first extension leaves end 1 westwards.
    EXPECT_EQ(traits[1].a, (t_pixel{168, 150}));
    const auto textes = de_genre(dessins, t_genre::texte);
    ASSERT_EQ(textes.size(), 2u);
    // The runway numbers sit 5 pixels inside each end: 188 + 5 = 193 and 212 + 5 = 217.
    EXPECT_EQ(textes[0].de, (t_pixel{193, 150}));
    EXPECT_EQ(textes[1].de, (t_pixel{217, 150}));
    EXPECT_EQ(textes[0].couleur_police, couleur(15));
}

struct CasPisteHorsDeLImage {
    const char* nom;
    t_pixel extremite1;
    t_pixel extremite2;
    const char* cap1;
    const char* cap2;
    bool prolongement_visible;
};

class PisteHorsDeLImage : public DessinRadar, public testing::WithParamInterface<CasPisteHorsDeLImage> {};

// At 2 pixels per nautical mile an extended centre line reaches 20 pixels
// beyond its threshold, and its legs 5 pixels more along the axis: a runway
// lying wholly off the picture still shows the legs of a line pointing in.
TEST_P(PisteHorsDeLImage, SeulsLesProlongementsQuiAtteignentLImageSontTraces)
{
    // Ends are given as picture pixels and turned back into coordinates; e.g. end 1 at x = 422
    // heading 270 reaches x = 402 and its legs 397, inside the 400-pixel width, while from 428
    // they stop at 403, outside.
    const CasPisteHorsDeLImage& cas = GetParam();
    vue.echelle = 2;
    // The view's edges must be worked out before projeter_inverse can turn the pixel ends into
    // coordinates for this view.
    calculer_bords(vue, largeur, hauteur);
    RUNWAY piste = piste_est_ouest(cas.cap1, cas.cap2);
    piste.extremite1 = projeter_inverse(vue, cas.extremite1);
    piste.extremite2 = projeter_inverse(vue, cas.extremite2);
    secteur.liste_runway.push_back(piste);
    afficher_seulement({entree_couleur(t_section::runway)});
    const auto traits = de_genre(dessiner(), t_genre::trait);
    for (const t_dessin& t : traits)
        EXPECT_EQ(t.style, t_style_stylo::tirets) << "the body lies off the picture";
    EXPECT_EQ(traits.size(), cas.prolongement_visible ? 5u : 0u);
}

// The south case works as the east one, 322 - 20 - 5 = 297 < 300; the last case points its
// extension east, away from the picture.
INSTANTIATE_TEST_SUITE_P(
    DessinRadar, PisteHorsDeLImage,
    testing::Values(CasPisteHorsDeLImage{"a_l_est_vers_l_ouest", {422, 150}, {446, 150}, "270", "000", true},
                    CasPisteHorsDeLImage{"a_l_ouest_vers_l_est", {-46, 150}, {-22, 150}, "000", "090", true},
                    CasPisteHorsDeLImage{"au_sud_vers_le_nord", {200, 322}, {200, 346}, "360", "000", true},
                    CasPisteHorsDeLImage{"au_nord_vers_le_sud", {200, -46}, {200, -22}, "000", "180", true},
                    CasPisteHorsDeLImage{"a_l_est_trop_loin", {428, 150}, {452, 150}, "270", "000", false},
                    CasPisteHorsDeLImage{"a_l_est_tournee_vers_l_est", {422, 150}, {446, 150}, "000", "090", false}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasCercles {
    bool cercles_sur_ecran;
    t_coord controleur;
    t_pixel centre;
    std::int32_t rayon_maximal;
};

class Cercles : public DessinRadar, public testing::WithParamInterface<CasCercles> {};

// 5 nautical miles at 4 pixels per mile: radii 20, 40, ... up to the
// farthest edge of the picture from the centre.
TEST_P(Cercles, RingsEvery5NmUpToTheFarthestEdge)
{
    // Rings centre on the controller unless cercles_sur_ecran puts them on the picture centre;
    // with the controller at longitude 0.25, pixel 260, the farthest edge is x = 0, so 260 / 20 =
    // 13 rings.
    const CasCercles& c = GetParam();
    vue.cercles_sur_ecran = c.cercles_sur_ecran;
    secteur.controleur.position = c.controleur;
    afficher_seulement({couleur_cercles});
    const auto ellipses = de_genre(dessiner(), t_genre::ellipse);
    // The count stops at the farthest edge, not the corner: from (200, 150) that is 200 pixels, 10
    // rings, though the corners are 250 away.
    ASSERT_EQ(ellipses.size(), static_cast<std::size_t>(c.rayon_maximal / 20));
    for (std::size_t i = 0; i < ellipses.size(); ++i) {
        const std::int32_t r = 20 * static_cast<std::int32_t>(i + 1);
        EXPECT_EQ(ellipses[i].rect, (t_rect{c.centre.x - r, c.centre.y - r, c.centre.x + r, c.centre.y + r}));
        EXPECT_EQ(ellipses[i].stylo, couleur(14));
        // Rings are outlines only, with no brush.
        EXPECT_FALSE(ellipses[i].brosse.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Cercles,
                         testing::Values(CasCercles{false, {0, 0}, {200, 150}, 200},
                                         CasCercles{false, {0, 0.25f}, {260, 150}, 260},
                                         CasCercles{true, {0, 0.25f}, {200, 150}, 200}));

// A step of 0 or below gives no rings, and so does a positive step that rounds to 0 pixels.
TEST_F(DessinRadar, RingsWithAStepUnderOnePixelAreLeftOut)
{
    afficher_seulement({couleur_cercles});
    for (const std::int32_t espacement : {0, -5}) {
        vue.espacement_cercles = espacement;
        EXPECT_TRUE(de_genre(dessiner(), t_genre::ellipse).empty());
    }
    vue.espacement_cercles = 5;
    vue.echelle = 0.05f; // Round(0.25) = 0
    EXPECT_TRUE(de_genre(dessiner(), t_genre::ellipse).empty());
}

TEST_F(DessinRadar, LinesAreCulledByTheBoxOfTheirEndsAndShownByTheirSwitches)
{
    secteur.liste_geo = {
        geo({0, 0}, {50, 50}),        // one end far out: drawn
        geo({0.7f, 0}, {0.9f, 0.1f}), // both ends north of the top edge: not drawn
        geo({0.1f, 0.1f}, {0, 0.2f}), // hidden: drawn only with "Afficher tout"
        geo({0.625f, 0}, {0.8f, 0}),  // touches the top edge: drawn
    };
    geo_cachees = {2};
    montre.section = t_section::geo;
    // Segment 2, the hidden line, is the selection; it appears only with tout_afficher, and then
    // in the highlight.
    montre.segment = 2;
    secteur.liste_fixes.push_back(fixe("CACHE", {0, 0}, false));
    afficher_seulement({entree_couleur(t_section::geo), entree_couleur(t_section::fixes)});

    EXPECT_EQ(de_genre(dessiner(), t_genre::trait).size(), 2u);
    tout_afficher = true;
    const auto dessins = dessiner();
    const auto traits = de_genre(dessins, t_genre::trait);
    ASSERT_EQ(traits.size(), 3u);
    EXPECT_EQ(traits[0].stylo, couleur_geo_propre);
    EXPECT_EQ(traits[1].stylo, couleur(15));
    // A hidden fix stays hidden even with "Afficher tout".
    EXPECT_TRUE(de_genre(dessins, t_genre::texte).empty());
}

// A large map is projected in two halves at once: the lines still come in
// table order, each in its own colour, with the polylines' shared ends and
// the culled, hidden and off-picture lines as in a small one.
TEST_F(DessinRadar, AWholeMapKeepsTheOrderOfItsTable)
{
    // Each line's colour is its own index, so a stroke tells which table entry it came from.
    constexpr int nombre = 150'000;
    for (int i = 0; i < nombre; ++i) {
        // Steps of a tenth of a pixel: rows of polylines sharing their ends,
        // and every hundredth line off the top of the picture.
        const float lat = i % 100 == 0 ? 5.0f : static_cast<float>(i % 500) / 1000.0f;
        // Longitude moves 1/2400 degree, a tenth of a pixel, every 500 lines, and each line spans
        // that tenth, so line i ends where line i + 500 begins.
        const float lon = static_cast<float>(i / 500) / 2400.0f - 0.3f;
        GEO g = geo({lat, lon}, {lat, lon + 1.0f / 2400});
        g.couleur = i;
        // Pushed in ascending order, as dessiner's binary_search needs.
        if (i % 7 == 0)
            geo_cachees.push_back(i);
        secteur.liste_geo.push_back(g);
    }
    afficher_seulement({entree_couleur(t_section::geo)});
    const auto traits = de_genre(dessiner(), t_genre::trait);
    std::vector<std::int32_t> attendues;
    for (int i = 0; i < nombre; ++i) {
        const t_pixel a = projeter(vue, secteur.liste_geo[i].point1);
        const t_pixel b = projeter(vue, secteur.liste_geo[i].point2);
        // Expected: neither off the top nor hidden, and with two ends that project to different
        // pixels.
        if (i % 100 != 0 && i % 7 != 0 && a != b)
            attendues.push_back(i);
    }
    ASSERT_EQ(traits.size(), attendues.size());
    for (std::size_t k = 0; k < traits.size(); ++k) {
        const int i = attendues[k];
        // Colour, start and end are checked stroke by stroke, so any change of order between the
        // two halves fails here.
        ASSERT_EQ(traits[k].stylo, i) << k;
        ASSERT_EQ(traits[k].de, projeter(vue, secteur.liste_geo[i].point1)) << i;
        ASSERT_EQ(traits[k].a, projeter(vue, secteur.liste_geo[i].point2)) << i;
    }
}

TEST_F(DessinRadar, UndefinedOrFarCoordinatesDrawNothingWrong)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN, infinite and 1e30-degree ends must give no stroke at all.
    secteur.liste_geo = {geo({nan, 0}, {0, 0}), geo({0, 0}, {0, inf}), geo({0, -1e30f}, {0, 1e30f}),
                         // From the centre to a point a trillion pixels east: a horizontal line.
                         geo({0, 0}, {0, 1e9f})};
    secteur.liste_vor.push_back(balise("NAN", {nan, nan}));
    RUNWAY piste;
    piste.extremite1 = {nan, 0};
    piste.extremite2 = {0, 1e30f};
    piste.cap1 = piste.cap2 = "090";
    secteur.liste_runway.push_back(piste);
    // Rings about a centre 1e30 degrees away draw nothing.
    secteur.controleur.position = {0, 1e30f}; // the rings' centre
    afficher_seulement({entree_couleur(t_section::geo), entree_couleur(t_section::vor),
                        entree_couleur(t_section::runway), couleur_cercles});

    const auto dessins = dessiner();
    EXPECT_TRUE(de_genre(dessins, t_genre::ellipse).empty());
    EXPECT_TRUE(de_genre(dessins, t_genre::rectangle).empty());
    const auto traits = de_genre(dessins, t_genre::trait);
    // Only the line towards 1e9 degrees east remains: its end lies far right of the picture, held
    // to at most 1 << 30 and kept on row 150.
    ASSERT_EQ(traits.size(), 1u);
    EXPECT_EQ(traits[0].de, (t_pixel{200, 150}));
    EXPECT_EQ(traits[0].a.y, 150);
    EXPECT_GT(traits[0].a.x, largeur);
    EXPECT_LE(traits[0].a.x, 1 << 30);
}

TEST_F(DessinRadar, TheMapPictureLiesUnderTheMapWithTheBackgroundBeyondIt)
{
    // A 100 x 80 picture, smaller than the 400 x 300 view.
    const t_image image{100, 80, std::vector<std::uint32_t>(100 * 80)};
    vue.carte_affichee = true;
    carte = &image;
    // Every table category off, so only the picture and the background remain.
    afficher_seulement({});
    auto dessins = dessiner();
    ASSERT_EQ(dessins.size(), 3u);
    // The copy names the whole view as both source and destination; background fills in entry 0
    // then cover what lies right of x = 100 and below y = 80.
    EXPECT_EQ(dessins[0].genre, t_genre::copie);
    EXPECT_EQ(dessins[0].depuis, (t_rect{0, 0, largeur, hauteur}));
    EXPECT_EQ(dessins[0].rect, (t_rect{0, 0, largeur, hauteur}));
    EXPECT_EQ(dessins[1].rect, (t_rect{100, 0, largeur, hauteur}));
    EXPECT_EQ(dessins[2].rect, (t_rect{0, 80, largeur, hauteur}));
    EXPECT_EQ(dessins[2].brosse, couleur(0));

    // Shown before any picture was loaded: the background everywhere.
    carte = nullptr;
    dessins = dessiner();
    ASSERT_EQ(dessins.size(), 3u);
    // With no picture, the second drawing covers the whole view.
    EXPECT_EQ(dessins[1].rect, (t_rect{0, 0, largeur, hauteur}));
}

TEST_F(DessinRadar, TheMeasuringLineIsDottedWithItsTextsOnTheBackground)
{
    afficher_seulement({});
    // Set directly, so the text brush below is compared with this value, not with couleur(0).
    parametres.couleurs[couleur_fond].couleur = 0x123456;
    etat.mesure_active = true;
    etat.point_clic = {10, 20};
    etat.point_mesure = {110, 70};
    etat.texte_distance = "12.35";
    etat.texte_cap = "45";
    const auto dessins = dessiner();
    const auto traits = de_genre(dessins, t_genre::trait);
    // One dotted stroke in the highlight, from the click point to the measuring point.
    ASSERT_EQ(traits.size(), 1u);
    EXPECT_EQ(traits[0].de, (t_pixel{10, 20}));
    EXPECT_EQ(traits[0].a, (t_pixel{110, 70}));
    EXPECT_EQ(traits[0].style, t_style_stylo::points);
    EXPECT_EQ(traits[0].stylo, couleur(15));
    const auto textes = de_genre(dessins, t_genre::texte);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].texte, "12.35nm");
    // The distance gets "nm" appended and starts 14 pixels right of the end point, at (124, 70);
    // the heading sits 14 pixels lower, at (124, 84).
    EXPECT_EQ(textes[0].de, (t_pixel{124, 70}));
    EXPECT_EQ(textes[1].texte, "45");
    EXPECT_EQ(textes[1].de, (t_pixel{124, 84}));
    EXPECT_EQ(textes[1].brosse, 0x123456);
}

} // namespace

// A ground map of one region and one label around the centre: the square
// from N0 E0 to N0.1 E0.1 covers pixels (200, 126) to (224, 150), and the
// label's corner at N0.05 E0.05 is pixel (212, 138).
class DessinCarteSol : public DessinRadar {
  protected:
    // The GEO line at latitude 0.02 degree lies about 5 pixels above row 150 and crosses the
    // region from x = 176 to 248, in the fixture's own GEO colour.
    DessinCarteSol()
    {
        poser_carte_sol(secteur);
        secteur.liste_geo.push_back(geo({0.02f, -0.1f}, {0.02f, 0.2f}));
    }

    // Index of the first drawing of that kind, or the list's size when there is none.
    static std::ptrdiff_t premier(const std::vector<t_dessin>& dessins, t_genre genre)
    {
        return std::ranges::find(dessins, genre, &t_dessin::genre) - dessins.begin();
    }
};

TEST_F(DessinCarteSol, RegionsLieUnderTheMapLinesAndLabelsAboveThem)
{
    const auto dessins = dessiner();
    const auto polygones = de_genre(dessins, t_genre::polygone);
    ASSERT_EQ(polygones.size(), 1u);
    // Corners in the order the region lists them: N0 E0 is (200, 150), N0 E0.1 is (224, 150), N0.1
    // E0.1 is (224, 126).
    EXPECT_EQ(polygones[0].sommets, (std::vector<t_pixel>{{200, 150}, {224, 150}, {224, 126}, {200, 126}}));
    // The brush comes from the TARMAC define named on the region's first line.
    EXPECT_EQ(polygones[0].brosse, couleur_tarmac);

    const auto textes = de_genre(dessins, t_genre::texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].texte, "TAXI A");
    EXPECT_EQ(textes[0].de, (t_pixel{212, 138}));
    EXPECT_EQ(textes[0].couleur_police, couleur_label);
    EXPECT_FALSE(textes[0].brosse.has_value()); // the region shows around the letters

    // Background, region, GEO line, label, range rings.
    const std::ptrdiff_t trait_geo = std::ranges::find(dessins, couleur_geo_propre, &t_dessin::stylo) - dessins.begin();
    // Range rings, still visible in this fixture, come after the label.
    EXPECT_EQ(premier(dessins, t_genre::remplissage), 0);
    EXPECT_EQ(premier(dessins, t_genre::polygone), 1);
    EXPECT_EQ(trait_geo, 2);
    EXPECT_EQ(dessins[2].genre, t_genre::trait);
    EXPECT_EQ(premier(dessins, t_genre::texte), 3);
    EXPECT_EQ(premier(dessins, t_genre::ellipse), 4);
}

TEST_F(DessinCarteSol, EachGroundMapHasItsOwnSwitch)
{
    // Switching regions off removes the polygon only; the label stays.
    parametres.regions_visibles = false;
    auto dessins = dessiner();
    EXPECT_TRUE(de_genre(dessins, t_genre::polygone).empty());
    EXPECT_EQ(de_genre(dessins, t_genre::texte).size(), 1u);

    parametres.regions_visibles = true;
    parametres.labels_visibles = false;
    dessins = dessiner();
    EXPECT_EQ(de_genre(dessins, t_genre::polygone).size(), 1u);
    EXPECT_TRUE(de_genre(dessins, t_genre::texte).empty());

    // The GEO switch leaves them alone.
    parametres.labels_visibles = true;
    // Every table entry off, GEO included.
    afficher_seulement({});
    dessins = dessiner();
    EXPECT_EQ(de_genre(dessins, t_genre::polygone).size(), 1u);
    EXPECT_EQ(de_genre(dessins, t_genre::texte).size(), 1u);
}

// Polygons are culled by the box of their corners, in degrees; one that
// cannot be read draws nothing and leaves the next one drawn.
TEST_F(DessinCarteSol, PolygonsOutOfViewOrUnreadableAreNotDrawn)
{
    // Three regions, of which only the last may reach the picture.
    secteur.texte_secteur = t_texte::depuis_chaines({
        "[REGIONS]",
        // North of the view (its top edge is N0.625).
        "TARMAC N001.00.00.000 E000.00.00.000",
        "N001.00.00.000 E000.06.00.000",
        "N001.06.00.000 E000.00.00.000",
        // A corner out of range.
        "TARMAC N000.00.00.000 E000.00.00.000",
        "N000.00.00.000 E000.06.00.000",
        "N000.06.00.000 E190.00.00.000",
        // Across the whole view, its corners all outside it.
        "65280 S001.00.00.000 W002.00.00.000",
        "S001.00.00.000 E002.00.00.000",
        "N001.00.00.000 E000.00.00.000",
    });
    const auto polygones = de_genre(dessiner(), t_genre::polygone);
    ASSERT_EQ(polygones.size(), 1u);
    // Its colour is the number written on its first line.
    EXPECT_EQ(polygones[0].brosse, 0x00FF00);
    // S1 W2 lies 240 pixels down and 480 left of the centre, giving (-280, 390).
    EXPECT_EQ(polygones[0].sommets, (std::vector<t_pixel>{{-280, 390}, {680, 390}, {200, -90}}));
}

// Labels are kept in degrees while a part of their text may show: their
// corner anywhere north or west of the view within the text's reach.
TEST_F(DessinCarteSol, ALabelShowsWhileAPartOfItsTextCanBeInView)
{
    // 30 characters at 8 points reach some 640 pixels, 2.7 degrees here.
    secteur.texte_secteur = t_texte::depuis_chaines({
        "[LABELS]",
        "\"une etiquette de trente lettres\" N000.00.00.000 W001.30.00.000 255", // 1.5 degrees west
        "\"loin a l'ouest\" N000.00.00.000 W030.00.00.000 255",
        "\"au sud\" S000.40.00.000 E000.00.00.000 255",
        "\"au nord\" N000.37.48.000 E000.00.00.000 255",
    });
    // W1.5 is 360 pixels left of the centre, x = -160, and is kept; W30 is beyond the text's
    // reach; S0.40 lands at y = 310, below the picture, and is dropped; N0.37.48 is 0.63 degree,
    // about 151 pixels up, so y = -1 and it is kept.
    const auto textes = de_genre(dessiner(), t_genre::texte);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].de, (t_pixel{-160, 150}));
    EXPECT_EQ(textes[1].texte, "au nord");
    EXPECT_EQ(textes[1].de, (t_pixel{200, -1}));
}

TEST_F(DessinCarteSol, ACacheKeptByTheCallerDrawsTheSame)
{
    const auto sans_cache = dessiner();
    t_cache_regions cache;
    regions = &cache;
    const auto avec_cache = dessiner();
    ASSERT_EQ(avec_cache.size(), sans_cache.size());
    for (std::size_t i = 0; i < avec_cache.size(); ++i) {
        EXPECT_EQ(avec_cache[i].genre, sans_cache[i].genre) << i;
        EXPECT_EQ(avec_cache[i].sommets, sans_cache[i].sommets) << i;
        EXPECT_EQ(couleur_de(avec_cache[i]), couleur_de(sans_cache[i])) << i;
    }
}
