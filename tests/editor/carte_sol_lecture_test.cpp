// What the ground map's changes rely on when they read the sector: the
// [GEO] lines as chains of records, the corners a drag snaps to, and the
// maps the radar draws following each change and its undo.
#include "carte_sol_essai.h"
#include "editor/carte_sol_ecrite.h"
#include "editor/carte_sol_geo.h"
#include "editor/carte_sol_proximite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CarteSol, AGeoLineIsARunOfRecordsChainedEndToEnd)
{
    {
        // Records 0 to 2 chain (the shared ends written as a name on one
        // side and colour names of either case); record 3 is drawn in
        // another colour, record 5 starts away from the end of record 4.
        t_banc_sol b;
        const t_secteur& s = b.document.secteur();
        const t_ligne_geo attendues[] = {{0, 3}, {0, 3}, {0, 3}, {3, 2}, {3, 2}, {5, 1}};
        for (std::size_t i = 0; i < std::size(attendues); ++i)
            EXPECT_EQ(ligne_geo_de(s, i), attendues[i]) << i;
        EXPECT_EQ(sommets_ligne_geo(s, {0, 3}),
                  (std::vector<t_coord>{{45.0f, 5.0f}, {45.25f, 5.0f}, {45.5f, 5.5f}, {45.5f, 5.25f}}));
    }
    {
        // A comment between two records ends the line.
        t_banc_sol b({"[GEO]", "N045.00.00.000 E005.00.00.000 N045.15.00.000 E005.00.00.000 TAXI", "; bord",
                      "N045.15.00.000 E005.00.00.000 N045.30.00.000 E005.00.00.000 TAXI",
                      "N045.30.00.000 E005.00.00.000 N045.45.00.000 E005.00.00.000 TAXI"});
        const t_secteur& s = b.document.secteur();
        EXPECT_EQ(ligne_geo_de(s, 0), (t_ligne_geo{0, 1}));
        EXPECT_EQ(ligne_geo_de(s, 2), (t_ligne_geo{1, 2}));
        EXPECT_EQ(geo_de_la_ligne(s, 3), 1u);
        EXPECT_EQ(geo_de_la_ligne(s, 2), std::nullopt);
    }
}

TEST(CarteSol, ADraggedCornerSnapsToTheNearestCornerOfAnotherElement)
{
    t_banc_sol b;
    const t_secteur& s = b.document.secteur();
    const t_regions& regions = b.document.regions().regions(s);
    // One pixel a second of arc.
    const auto projeter = [](t_coord c) { return t_point_ecran{c.lon * 3600.0L, -c.lat * 3600.0L}; };
    const auto pres_de = [&](t_coord c, long double dx, long double dy) {
        const t_point_ecran p = projeter(c);
        return t_point_ecran{p.x + dx, p.y + dy};
    };
    const t_accroche_exclue region_a{.region = 23, .ligne_geo = std::nullopt};
    const t_accroche_exclue region_a_et_taxi{.region = 23, .ligne_geo = 16};
    const struct {
        const char* nom;
        t_point_ecran curseur;
        t_accroche_exclue exclue;
        std::optional<t_coord> attendu;
    } cas[] = {
        {"coin de region a 5 pixels", pres_de({46.0f, 6.0f}, 3, 4), {}, t_coord{46.0f, 6.0f}},
        {"a 6 pixels tout juste", pres_de({46.0f, 6.25f}, 0, 6), {}, t_coord{46.0f, 6.25f}},
        {"au-dela de 6 pixels", pres_de({46.0f, 6.0f}, 5, 4), {}, std::nullopt},
        {"bout de ligne GEO", pres_de({47.25f, 7.0f}, -2, 0), {}, t_coord{47.25f, 7.0f}},
        {"coin partage, la region exclue", pres_de({45.0f, 5.0f}, 1, 1), region_a, t_coord{45.0f, 5.0f}},
        {"coin partage, region et ligne exclues", pres_de({45.0f, 5.0f}, 1, 1), region_a_et_taxi, std::nullopt},
        {"coin nomme d'une ligne GEO", pres_de({45.5f, 5.5f}, 2, 2), region_a, t_coord{45.5f, 5.5f}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(sommet_d_accroche(s, regions, projeter, c.curseur, 6, c.exclue), c.attendu);
    }
    // Zoomed out to twenty pixels a degree, three corners of region B lie
    // within 6 pixels of the cursor, 2, 3 and 5.8 pixels away: the nearest
    // wins.
    const auto loin = [](t_coord c) { return t_point_ecran{c.lon * 20.0L, -c.lat * 20.0L}; };
    EXPECT_EQ(sommet_d_accroche(s, regions, loin, {122, -920}, 6), (t_coord{46.0f, 6.0f}));
    EXPECT_EQ(sommet_d_accroche(s, regions, loin, {124, -921}, 6), (t_coord{46.0f, 6.25f}));
}

TEST(CarteSol, TheCornerOrTheEdgeUnderTheCursor)
{
    const std::vector<t_coord> carre = {{45.0f, 5.0f}, {45.0f, 5.5f}, {45.5f, 5.5f}, {45.5f, 5.0f}};
    // One pixel a second of arc, the picture turned a quarter: x grows
    // northwards, y eastwards.
    const auto projeter = [](t_coord c) { return t_point_ecran{c.lat * 3600.0L, c.lon * 3600.0L}; };
    const auto ecran = [&](float lat, float lon, long double dx, long double dy) {
        const t_point_ecran p = projeter({lat, lon});
        return t_point_ecran{p.x + dx, p.y + dy};
    };
    EXPECT_EQ(sommet_touche(carre, projeter, ecran(45.5f, 5.5f, 2, -2), 6), 2u);
    EXPECT_EQ(sommet_touche(carre, projeter, ecran(45.5f, 5.5f, 5, -5), 6), std::nullopt);

    const struct {
        const char* nom;
        t_point_ecran curseur;
        bool fermee;
        std::optional<std::size_t> arete;
        t_coord position;
    } cas[] = {
        {"milieu d'une arete", ecran(45.0f, 5.25f, -3, 0), true, 0, {45.0f, 5.25f}},
        {"arete qui ferme le polygone", ecran(45.25f, 5.0f, 0, 4), true, 3, {45.25f, 5.0f}},
        {"une ligne n'a pas cette arete", ecran(45.25f, 5.0f, 0, 4), false, std::nullopt, {}},
        {"au-dela d'un bout, le bout", ecran(45.0f, 5.0f, -3, -3), false, 0, {45.0f, 5.0f}},
        {"loin de toute arete", ecran(45.25f, 5.25f, 0, 0), true, std::nullopt, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto a = arete_touchee(carre, c.fermee, projeter, c.curseur, 6);
        ASSERT_EQ(a.has_value(), c.arete.has_value());
        if (!a)
            continue;
        EXPECT_EQ(a->arete, *c.arete);
        EXPECT_EQ(a->position, c.position);
    }
}

TEST(CarteSol, TheMapsDrawnFollowAChangeAndItsUndo)
{
    t_banc_sol b;
    t_document& d = b.document;
    const auto coin = [&] { return d.regions().regions(d.secteur()).sommets.at(1); };
    const t_coord avant = coin();
    ASSERT_EQ(d.editer_sol(t_deplacement_sommet{{t_genre_sol::region, 23}, 1, {45.125f, 5.375f}}), std::nullopt);
    EXPECT_EQ(coin(), (t_coord{45.125f, 5.375f}));
    ASSERT_TRUE(d.annuler());
    EXPECT_EQ(coin(), avant);

    ASSERT_EQ(d.editer_sol(t_deplacement_sommet{{t_genre_sol::ligne_geo, 15}, 1, {45.25f, 5.125f}}), std::nullopt);
    EXPECT_EQ(d.secteur().liste_geo.at(0).point2, (t_coord{45.25f, 5.125f}));
    EXPECT_EQ(d.secteur().liste_geo.at(1).point1, (t_coord{45.25f, 5.125f}));
    ASSERT_TRUE(d.annuler());
    EXPECT_EQ(d.secteur().liste_geo.at(1).point1, (t_coord{45.25f, 5.0f}));

    // The first region the reader could read gives a new region its colour.
    EXPECT_EQ(premiere_couleur_des_regions(d.secteur().texte_secteur, d.regions().regions(d.secteur())), "APRON");
    ASSERT_EQ(d.editer_sol(t_suppression_objet{{t_genre_sol::region, 23}}), std::nullopt);
    EXPECT_EQ(premiere_couleur_des_regions(d.secteur().texte_secteur, d.regions().regions(d.secteur())), "TAXI");
    ASSERT_TRUE(d.annuler());

    ASSERT_EQ(d.editer_sol(t_nouveau_label{"Hangar", "APRON", {45.5f, 5.5f}}), std::nullopt);
    const t_regions& apres = d.regions().regions(d.secteur());
    ASSERT_EQ(apres.labels.size(), 2u);
    EXPECT_EQ(apres.labels.back().texte, "Hangar");
    EXPECT_EQ(apres.labels.back().position, (t_coord{45.5f, 5.5f}));
}
