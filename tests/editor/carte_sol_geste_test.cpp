// The mouse on the ground map: what a click selects, and what a drag shows
// and changes, on the small sector of the ground map's tests.
#include "carte_sol_essai.h"
#include "editor/carte_sol_geste.h"
#include "editor/carte_sol_pointage.h"
#include "radar/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace {

constexpr t_objet_sol region_a{t_genre_sol::region, 23};
constexpr t_objet_sol ligne_taxi{t_genre_sol::ligne_geo, 15};

const t_regions& regions_de(t_banc_sol& b)
{
    return b.document.regions().regions(b.document.secteur());
}

TEST(carte_sol_geste, sommets_des_elements)
{
    t_banc_sol b;
    const t_secteur& s = b.document.secteur();
    const t_regions& r = regions_de(b);
    // The corner written as a point name stands at the point.
    EXPECT_EQ(sommets_sol(s, r, region_a),
              (std::vector<t_coord>{{45.0f, 5.0f}, {45.0f, 5.5f}, {45.5f, 5.5f}, {45.5f, 5.0f}}));
    // Any record names its line: three records chained, the colour's case aside.
    const std::vector<t_coord> taxi{{45.0f, 5.0f}, {45.25f, 5.0f}, {45.5f, 5.5f}, {45.5f, 5.25f}};
    EXPECT_EQ(sommets_sol(s, r, ligne_taxi), taxi);
    EXPECT_EQ(sommets_sol(s, r, {t_genre_sol::ligne_geo, 17}), taxi);
    // A polygon the reader left out, a label, a line of nothing.
    EXPECT_TRUE(sommets_sol(s, r, {t_genre_sol::region, 32}).empty());
    EXPECT_TRUE(sommets_sol(s, r, {t_genre_sol::label, 36}).empty());
    EXPECT_TRUE(sommets_sol(s, r, {t_genre_sol::ligne_geo, 21}).empty());
    ASSERT_TRUE(label_de(r, 36));
    EXPECT_EQ(label_de(r, 36)->position, (t_coord{45.125f, 5.125f}));
    EXPECT_EQ(label_de(r, 36)->texte, "Tour de controle");
    EXPECT_FALSE(label_de(r, 37));
}

TEST(carte_sol_geste, couleur_ecrite_du_label)
{
    t_banc_sol b;
    EXPECT_EQ(couleur_du_label(b.document.secteur().texte_secteur, regions_de(b), 36), "APRON");
    EXPECT_EQ(couleur_du_label(b.document.secteur().texte_secteur, regions_de(b), 37), "");
}

const std::vector<t_coord> carre{{45.0f, 5.0f}, {45.0f, 5.5f}, {45.5f, 5.5f}, {45.5f, 5.0f}};

struct t_cas_glisser {
    const char* nom;
    t_glisser_sol glisser;
    std::vector<t_coord> sommets;
    std::size_t longueurs;
};

const std::vector<t_cas_glisser> cas_glisser = {
    {"coin d'une region",
     {region_a, t_prise_sol::sommet, 2, carre, {45.49f, 5.49f}, {45.75f, 5.5f}},
     {{45.0f, 5.0f}, {45.0f, 5.5f}, {45.75f, 5.5f}, {45.5f, 5.0f}},
     2},
    {"premier coin d'une ligne",
     {ligne_taxi, t_prise_sol::sommet, 0, carre, {45.0f, 5.0f}, {44.75f, 5.0f}},
     {{44.75f, 5.0f}, {45.0f, 5.5f}, {45.5f, 5.5f}, {45.5f, 5.0f}},
     1},
    {"region entiere",
     {region_a, t_prise_sol::region, 0, carre, {45.25f, 5.25f}, {45.5f, 5.0f}},
     {{45.25f, 4.75f}, {45.25f, 5.25f}, {45.75f, 5.25f}, {45.75f, 4.75f}},
     4},
    {"label",
     {{t_genre_sol::label, 36}, t_prise_sol::label, 0, {{45.125f, 5.125f}}, {45.13f, 5.13f}, {45.255f, 5.13f}},
     {{45.25f, 5.125f}},
     0},
};

TEST(carte_sol_geste, glisser)
{
    for (const t_cas_glisser& c : cas_glisser) {
        SCOPED_TRACE(c.nom);
        const std::vector<t_coord> s = sommets_glisses(c.glisser);
        ASSERT_EQ(s.size(), c.sommets.size());
        for (std::size_t k = 0; k < s.size(); ++k) {
            EXPECT_NEAR(s[k].lat, c.sommets[k].lat, 1e-5);
            EXPECT_NEAR(s[k].lon, c.sommets[k].lon, 1e-5);
        }
        EXPECT_EQ(longueurs_glissees(c.glisser).size(), c.longueurs);
        EXPECT_TRUE(edition_du_glisser(c.glisser));
        // Back where it started: nothing to change.
        t_glisser_sol immobile = c.glisser;
        immobile.position = immobile.depart;
        EXPECT_FALSE(edition_du_glisser(immobile));
    }
}

TEST(carte_sol_geste, longueurs_en_metres)
{
    // A quarter of a degree of latitude: 15 nautical miles, within the
    // difference of the radar's earth radius to the nautical mile's.
    const t_glisser_sol g{ligne_taxi, t_prise_sol::sommet, 1, {{45.0f, 5.0f}, {45.0f, 5.0f}}, {}, {45.25f, 5.0f}};
    const std::vector<double> l = longueurs_glissees(g);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0], 15 * 1852.0, 100.0);
}

TEST(carte_sol_geste, chaque_prise_sa_modification)
{
    const t_glisser_sol sommet{region_a, t_prise_sol::sommet, 2, carre, {45.5f, 5.5f}, {45.75f, 5.5f}};
    const auto e1 = edition_du_glisser(sommet);
    ASSERT_TRUE(e1 && std::holds_alternative<t_deplacement_sommet>(*e1));
    EXPECT_EQ(std::get<t_deplacement_sommet>(*e1).sommet, 2u);
    EXPECT_EQ(std::get<t_deplacement_sommet>(*e1).position, (t_coord{45.75f, 5.5f}));

    const t_glisser_sol region{region_a, t_prise_sol::region, 0, carre, {45.25f, 5.25f}, {45.5f, 5.0f}};
    const auto e2 = edition_du_glisser(region);
    ASSERT_TRUE(e2 && std::holds_alternative<t_deplacement_region>(*e2));
    EXPECT_NEAR(std::get<t_deplacement_region>(*e2).dlat, 0.25, 1e-6);
    EXPECT_NEAR(std::get<t_deplacement_region>(*e2).dlon, -0.25, 1e-6);
    EXPECT_EQ(std::get<t_deplacement_region>(*e2).region, 23u);

    const t_glisser_sol label{{t_genre_sol::label, 36}, t_prise_sol::label, 0,
                              {{45.125f, 5.125f}},      {45.13f, 5.13f},    {45.255f, 5.13f}};
    const auto e3 = edition_du_glisser(label);
    ASSERT_TRUE(e3 && std::holds_alternative<t_deplacement_label>(*e3));
    EXPECT_EQ(std::get<t_deplacement_label>(*e3).label, 36u);
    EXPECT_NEAR(std::get<t_deplacement_label>(*e3).position.lat, 45.25, 1e-5);
}

TEST(carte_sol_geste, les_accroches_d_un_glisser_sont_celles_de_la_vue)
{
    t_banc_sol b;
    const t_secteur& s = b.document.secteur();
    const t_regions& r = regions_de(b);
    // One pixel a second of arc.
    const t_projection_sol projeter = [](t_coord c) { return t_point_ecran{c.lon * 3600.0L, -c.lat * 3600.0L}; };
    const auto ecran = [&](t_coord c) { return projeter(c); };
    // A view around region B and the [GEO] line at 47 N 7 E, not region A.
    const t_bords vue{.haut = 47.5f, .bas = 45.9f, .est = 7.5f, .ouest = 5.9f};
    const t_accroches tout(s, r, projeter);
    const t_accroches en_vue(s, r, projeter, {}, &vue);
    for (const t_coord c : {t_coord{46.0f, 6.0f}, t_coord{47.25f, 7.0f}}) {
        EXPECT_EQ(en_vue.pres_de(ecran(c), 6), c);
        EXPECT_EQ(tout.pres_de(ecran(c), 6), c);
    }
    EXPECT_EQ(tout.pres_de(ecran({45.0f, 5.5f}), 6), (t_coord{45.0f, 5.5f}));
    EXPECT_FALSE(en_vue.pres_de(ecran({45.0f, 5.5f}), 6));
}

// Every text 40 pixels wide and 10 high.
class t_mesure_fixe final : public t_mesure_texte {
  public:
    std::int32_t largeur(std::string_view) override { return 40; }
    std::int32_t hauteur() override { return 10; }
};

TEST(carte_sol_geste, le_clic_prend_le_label_puis_la_ligne_puis_la_region)
{
    t_banc_sol b;
    const t_secteur& s = b.document.secteur();
    const t_regions& r = regions_de(b);
    t_vue vue = b.vue;
    vue.centre_vue = {45.25f, 5.25f};
    vue.echelle = 1000.0f / 60.0f; // 1000 pixels to the degree of latitude
    vue.tout_afficher = true;
    calculer_bords(vue, 1000, 1000);
    t_mesure_fixe mesure;
    const t_selection sel;
    const auto touche = [&](t_coord c, t_pixel decalage, const t_carte_montree& carte) {
        t_pixel p = projeter(vue, c);
        p.x += decalage.x;
        p.y += decalage.y;
        return objet_sol_touche(s, r, t_clic_radar(vue, p, 1000, 1000), montre(sel, vue), nullptr, carte);
    };
    const t_carte_montree tout{.labels = &mesure};
    // The label's box, from its corner down right, over the region.
    EXPECT_EQ(touche({45.125f, 5.125f}, {5, 5}, tout), (t_objet_sol{t_genre_sol::label, 36}));
    // Its labels hidden, the region under it.
    EXPECT_EQ(touche({45.125f, 5.125f}, {5, 5}, {}), region_a);
    // A [GEO] line over the region's west edge, named by its first record.
    EXPECT_EQ(touche({45.1f, 5.0f}, {2, 0}, tout), ligne_taxi);
    EXPECT_EQ(touche({45.1f, 5.0f}, {2, 0}, {.labels = &mesure, .geo = false}), region_a);
    EXPECT_EQ(touche({45.1f, 5.0f}, {6, 0}, tout), region_a);
    // Outside of everything.
    EXPECT_FALSE(touche({44.8f, 4.8f}, {0, 0}, tout));
    EXPECT_FALSE(touche({45.3f, 5.3f}, {0, 0}, {.labels = &mesure, .geo = true, .regions = false}));
}

} // namespace
