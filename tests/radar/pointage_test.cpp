#include "radar/pointage.h"
#include "radar/pointage_regions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A 600 x 600 picture, 60 pixels a degree both ways, with its top-left
// corner at N50 E0: pixel (x, y) is at latitude 50 - y/60, longitude x/60.
struct t_vue_essai {
    t_vue vue;
    t_vue_essai()
    {
        vue.centre_vue = {45.0f, 5.0f};
        vue.echelle = 1.0f;
        vue.nm_par_degre_lat = 60.0f;
        vue.nm_par_degre_lon = 60.0f;
        calculer_bords(vue, largeur, hauteur);
    }
    t_clic_radar clic(std::int32_t x, std::int32_t y) const { return t_clic_radar(vue, {x, y}, largeur, hauteur); }
    static constexpr std::int32_t largeur = 600;
    static constexpr std::int32_t hauteur = 600;
};

t_coord au_pixel(double x, double y)
{
    return {static_cast<float>(50.0 - y / 60.0), static_cast<float>(x / 60.0)};
}

FIXE fixe(std::string nom, double x, double y)
{
    FIXE f;
    f.nom = std::move(nom);
    f.position = au_pixel(x, y);
    return f;
}
VOR balise(std::string nom, double x, double y)
{
    VOR v;
    v.nom = std::move(nom);
    v.position = au_pixel(x, y);
    return v;
}
Airport aeroport(double x, double y)
{
    Airport a;
    a.nom = "LFXX";
    a.position = au_pixel(x, y);
    return a;
}
RUNWAY piste(double x1, double y1, double x2, double y2)
{
    RUNWAY r;
    r.extremite1 = au_pixel(x1, y1);
    r.extremite2 = au_pixel(x2, y2);
    return r;
}
t_segment segment(double x1, double y1, double x2, double y2)
{
    return {.point1 = au_pixel(x1, y1), .point2 = au_pixel(x2, y2)};
}
ROUTE route(std::vector<t_segment> segments)
{
    return {.nom = "R", .points = std::move(segments)};
}
GEO geo(double x1, double y1, double x2, double y2)
{
    GEO g;
    g.point1 = au_pixel(x1, y1);
    g.point2 = au_pixel(x2, y2);
    return g;
}

// What the editor shows: SIDs, STARs and GEO lines by their places, and the
// route selected in its section.
struct t_montrees {
    std::vector<std::int32_t> sid{};
    std::vector<std::int32_t> star{};
    std::vector<std::int32_t> geo{};
    t_section section = t_section::aucune;
    std::int32_t route = -1;

    // The spans of each call stand until the next one.
    t_montre montre() const
    {
        lignes_geo_ = t_lignes_geo(geo, geo.empty() ? 0 : static_cast<std::size_t>(std::ranges::max(geo)) + 1);
        return {.section = section,
                .element = route,
                .segment = -1,
                .lignes_geo = lignes_geo_.lignes(),
                .marques_geo = lignes_geo_.marques(),
                .sid_montrees = sid,
                .star_montrees = star,
                .fixes_cachees = {}};
    }
    mutable t_lignes_geo lignes_geo_{};
};

struct t_cas_segment {
    const char* nom;
    t_point_ecran p1;
    t_point_ecran p2;
    t_pixel clic;
    bool touche;
};

void PrintTo(const t_cas_segment& c, std::ostream* os)
{
    *os << c.nom;
}

class SegmentTouche : public testing::TestWithParam<t_cas_segment> {};

TEST_P(SegmentTouche, AngleFromTheFirstEndAndBetweenTheEnds)
{
    const t_cas_segment& c = GetParam();
    EXPECT_EQ(segment_touche(c.p1, c.p2, c.clic), c.touche);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SegmentTouche,
    testing::Values(t_cas_segment{"milieu_diagonale", {100, 100}, {300, 300}, {200, 200}, true},
                    t_cas_segment{"pres_du_second_bout", {100, 100}, {300, 300}, {299, 299}, true},
                    t_cas_segment{"sur_le_premier_bout", {100, 100}, {300, 300}, {100, 100}, false},
                    t_cas_segment{"au_dela_du_second_bout", {100, 100}, {300, 300}, {350, 350}, false},
                    t_cas_segment{"avant_le_premier_bout", {100, 100}, {300, 300}, {50, 50}, false},
                    t_cas_segment{"hors_de_la_bande", {100, 100}, {300, 300}, {200, 210}, false},
                    // The angles from the horizontal of (-100, 100) and (100, 100)
                    // are the same; the click is on no line.
                    t_cas_segment{"image_miroir", {100, 100}, {300, 300}, {0, 200}, false},
                    t_cas_segment{"longueur_nulle", {100, 100}, {100, 100}, {100, 101}, false},
                    t_cas_segment{"verticale", {100, 100}, {100, 300}, {100, 200}, true},
                    t_cas_segment{"horizontale_vers_l_ouest", {300, 100}, {100, 100}, {150, 100}, true},
                    // A runway end between two pixels: the distance rounded to a
                    // float falls just short of its height, a sine just above 1.
                    t_cas_segment{"verticale_bout_fractionnaire", {100, 0.4L}, {100, 2000.4L}, {100, 1000}, true},
                    t_cas_segment{"bout_infini", {100, 100}, {INFINITY, 300}, {200, 200}, false}),
    [](const testing::TestParamInfo<t_cas_segment>& i) { return std::string(i.param.nom); });

TEST(PointTouche, TheLastPointInTheBoxWinsAndOnlyInView)
{
    const t_vue_essai v;
    t_secteur s;
    s.liste_fixes = {fixe("A", 200, 200), fixe("B", 202, 200), fixe("C", 400, 400)};
    EXPECT_EQ(point_touche(s.liste_fixes, v.clic(201, 201)), 1);
    // 4 pixels away along one axis is outside the box.
    EXPECT_EQ(point_touche(s.liste_fixes, v.clic(206, 200)), std::nullopt);
    EXPECT_EQ(point_touche(s.liste_fixes, v.clic(205, 200)), 1);

    // A fix just west of the picture's edge is not in view, even within the
    // box around a click on the edge.
    s.liste_fixes = {fixe("D", -2, 300)};
    EXPECT_EQ(point_touche(s.liste_fixes, v.clic(1, 300)), std::nullopt);
}

TEST(ElementTouche, CategoriesInOrderFirstHitWins)
{
    const t_vue_essai v;
    t_secteur s;
    // A hidden fix is still selected; it is 3 pixels away, the VOR 1.
    s.liste_fixes = {fixe("F", 203, 200)};
    s.liste_vor = {balise("V", 201, 200)};
    s.liste_geo = {geo(100, 200, 300, 200)};
    const t_montrees montrees{.sid = {0}, .star = {0}, .geo = {0}};
    const t_montre m = montrees.montre();
    EXPECT_EQ(element_touche(s, v.clic(200, 200), m, nullptr), (t_touche{t_section::fixes, 0, 0}));
    s.liste_fixes.clear();
    EXPECT_EQ(element_touche(s, v.clic(200, 200), m, nullptr), (t_touche{t_section::vor, 0, 0}));
    s.liste_vor.clear();
    s.liste_ndb = {balise("N", 199, 200)};
    s.liste_airport = {aeroport(200, 200)};
    EXPECT_EQ(element_touche(s, v.clic(200, 200), m, nullptr), (t_touche{t_section::ndb, 0, 0}));
    s.liste_ndb.clear();
    EXPECT_EQ(element_touche(s, v.clic(200, 200), m, nullptr), (t_touche{t_section::airport, 0, 0}));
    s.liste_airport.clear();

    s.liste_runway = {piste(100, 200, 300, 200), piste(150, 200, 250, 200)};
    EXPECT_EQ(element_touche(s, v.clic(200, 200), m, nullptr), (t_touche{t_section::runway, 1, 0}));
    s.liste_runway.clear();

    s.liste_sid = {route({segment(0, 0, 50, 50), segment(100, 200, 300, 200)})};
    EXPECT_EQ(element_touche(s, v.clic(200, 200), m, nullptr), (t_touche{t_section::sid, 0, 1}));
    // Of the route sections, the last hit wins: STAR comes after SID.
    s.liste_star = {route({segment(150, 200, 250, 200)})};
    EXPECT_EQ(element_touche(s, v.clic(200, 200), m, nullptr), (t_touche{t_section::star, 0, 0}));
    s.liste_sid.clear();
    s.liste_star.clear();

    EXPECT_EQ(element_touche(s, v.clic(200, 200), m, nullptr), (t_touche{t_section::geo, 0, 0}));
}

TEST(ElementTouche, OnlyTheRoutesAndGeoLinesShown)
{
    const t_vue_essai v;
    t_secteur s;
    s.liste_low_airway = {route({segment(100, 200, 300, 200)})};
    s.liste_sid = {route({segment(100, 200, 300, 200)})};
    s.liste_geo = {geo(100, 200, 300, 200), geo(100, 200, 300, 200)};
    t_montrees montrees;
    // "Afficher tout" shows them, but a click selects only what is shown.
    t_montre tout = montrees.montre();
    tout.tout_afficher = true;
    EXPECT_EQ(element_touche(s, v.clic(200, 200), tout, nullptr), std::nullopt);
    montrees.geo = {1};
    EXPECT_EQ(element_touche(s, v.clic(200, 200), montrees.montre(), nullptr), (t_touche{t_section::geo, 1, 0}));
    // The route selected in its section is shown; a SID of another place is not.
    montrees.section = t_section::low_airway;
    montrees.route = 0;
    montrees.sid = {1};
    EXPECT_EQ(element_touche(s, v.clic(200, 200), montrees.montre(), nullptr), (t_touche{t_section::low_airway, 0, 0}));
    montrees.sid = {0};
    EXPECT_EQ(element_touche(s, v.clic(200, 200), montrees.montre(), nullptr), (t_touche{t_section::low_airway, 0, 0}));
    montrees.route = -1;
    EXPECT_EQ(element_touche(s, v.clic(200, 200), montrees.montre(), nullptr), (t_touche{t_section::sid, 0, 0}));
}

TEST(ElementTouche, TheGeoIndexFindsWhatTheWholeTableFinds)
{
    const t_vue_essai v;
    t_secteur s;
    // Lines all over a wide map, so that the index searches a small view.
    for (int i = 0; i < 20000; ++i) {
        const float lat = -60.0f + static_cast<float>(i % 200) * 0.6f;
        const float lon = -90.0f + static_cast<float>(i / 200) * 1.8f;
        GEO g;
        g.point1 = {lat, lon};
        g.point2 = {lat + 0.1f, lon + 0.1f};
        s.liste_geo.push_back(g);
    }
    s.liste_geo.push_back(geo(100, 200, 300, 200));
    s.liste_geo.push_back(geo(100, 200, 300, 200));
    s.liste_geo.push_back(geo(200, 100, 200, 300));
    // Every line shown but 20001, or only the last three but 20001.
    t_montrees toutes;
    for (std::int32_t i = 0; i < 20003; ++i)
        if (i != 20001)
            toutes.geo.push_back(i);
    const t_montrees dernieres{.geo = {20000, 20002}};
    t_index_geo index;
    for (const t_montrees* montrees : {static_cast<const t_montrees*>(&toutes), &dernieres}) {
        const t_montre m = montrees->montre();
        for (const t_pixel p : {t_pixel{200, 200}, t_pixel{150, 200}, t_pixel{200, 150}, t_pixel{10, 10}}) {
            const auto sans_index = element_touche(s, v.clic(p.x, p.y), m, nullptr);
            EXPECT_EQ(element_touche(s, v.clic(p.x, p.y), m, &index), sans_index);
        }
        EXPECT_EQ(element_touche(s, v.clic(200, 200), m, &index), (t_touche{t_section::geo, 20002, 0}));
        EXPECT_EQ(element_touche(s, v.clic(150, 200), m, &index), (t_touche{t_section::geo, 20000, 0}));
    }
}

TEST(ElementTouche, NothingLoadedOrCoordinatesThatFailedHitNothing)
{
    const t_vue_essai v;
    t_secteur s;
    EXPECT_EQ(element_touche(s, v.clic(200, 200), t_montre{}, nullptr), std::nullopt);
    // Elements at 0, 0, far off this picture.
    s.liste_fixes = {FIXE{}};
    s.liste_runway = {RUNWAY{}};
    s.liste_sid = {route({t_segment{}})};
    s.liste_geo = {GEO{}};
    const t_montrees montrees{.sid = {0}, .geo = {0}};
    EXPECT_EQ(element_touche(s, v.clic(0, 0), montrees.montre(), nullptr), std::nullopt);
}

TEST(PointPointe, FixesThenVorsThenNdbs)
{
    const t_vue_essai v;
    t_secteur s;
    s.liste_ndb = {balise("NDB", 200, 200)};
    s.liste_vor = {balise("VOR", 201, 200)};
    s.liste_fixes = {fixe("FIX", 203, 200)};
    s.liste_airport = {aeroport(300, 300)};
    EXPECT_EQ(point_pointe(s, v.clic(200, 200)), "FIX");
    s.liste_fixes.clear();
    EXPECT_EQ(point_pointe(s, v.clic(200, 200)), "VOR");
    s.liste_vor.clear();
    EXPECT_EQ(point_pointe(s, v.clic(200, 200)), "NDB");
    // Airports are no point names.
    EXPECT_EQ(point_pointe(s, v.clic(300, 300)), "");
}

// A square of pixels from (x1, y1) to (x2, y2), the right column and the
// bottom row left out, as the picture fills it.
void ajouter_carre(t_regions& r, std::size_t ligne, int x1, int y1, int x2, int y2)
{
    t_polygone_region p;
    p.ligne = ligne;
    p.premier_sommet = static_cast<std::uint32_t>(r.sommets.size());
    p.nombre_sommets = 4;
    for (const auto& [x, y] : {std::pair{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}})
        r.sommets.push_back(au_pixel(x, y));
    p.sud_ouest = au_pixel(x1, y2);
    p.nord_est = au_pixel(x2, y1);
    r.polygones.push_back(p);
}

TEST(RegionTouchee, TheTopmostPolygonUnderThePixelGivesItsLine)
{
    const t_vue_essai v;
    t_regions r;
    ajouter_carre(r, 10, 100, 100, 200, 200);
    ajouter_carre(r, 20, 150, 150, 250, 250);
    // Out of view: never hit, though its corners project around the click.
    ajouter_carre(r, 30, -100, -100, 700, 700);
    r.polygones.back().sud_ouest = {10, 10};
    r.polygones.back().nord_est = {11, 11};

    const std::pair<t_pixel, std::optional<std::size_t>> cas[] = {
        {{120, 120}, 10},           {{170, 170}, 20},           {{100, 100}, 10},
        {{199, 120}, 10},           {{200, 120}, std::nullopt}, {{249, 249}, 20},
        {{250, 249}, std::nullopt}, {{300, 300}, std::nullopt}, {{120, 200}, std::nullopt},
    };
    for (const auto& [pixel, attendu] : cas)
        EXPECT_EQ(region_touchee(r, v.clic(pixel.x, pixel.y)), attendu) << pixel.x << "," << pixel.y;
}

// Six pixels a character, ten high.
class t_mesure_fixe final : public t_mesure_texte {
  public:
    std::int32_t largeur(std::string_view texte) override { return 6 * static_cast<std::int32_t>(texte.size()); }
    std::int32_t hauteur() override { return 10; }
};

TEST(LabelTouche, TheLastLabelWhoseBoxHoldsThePixelGivesItsLine)
{
    const t_vue_essai v;
    t_regions r;
    r.labels.push_back({"PARKING", au_pixel(100, 100), 0, 4}); // box (100, 100) to (142, 110)
    r.labels.push_back({"P2", au_pixel(130, 105), 0, 5});      // box (130, 105) to (142, 115)
    t_mesure_fixe mesure;
    const std::pair<t_pixel, std::optional<std::size_t>> cas[] = {
        {{100, 100}, 4},
        {{141, 104}, 4},
        {{135, 108}, 5},
        {{135, 114}, 5},
        {{142, 104}, std::nullopt},
        {{99, 104}, std::nullopt},
        {{120, 110}, std::nullopt},
        {{135, 115}, std::nullopt},
    };
    for (const auto& [pixel, attendu] : cas)
        EXPECT_EQ(label_touche(r, v.clic(pixel.x, pixel.y), mesure), attendu) << pixel.x << "," << pixel.y;
}

} // namespace
