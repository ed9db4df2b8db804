/*
 * Tests that t_index_routes::segments_en_vue keeps exactly the segments that a plain reading of
 * every segment through t_bords::hors_de_la_vue keeps. A seeded sector of random routes, plus one
 * route of edge and bad-coordinate segments, is queried section by section over many small views.
 * The kept numbers must match par_lecture, and the premiers offsets must span each route's
 * segments. Further tests check that non-route sections and the whole map give no result, that a
 * bumped generation rebuilds the grid over unchanged storage, and that dessiner_radar records the
 * same lines with or without the index.
 */
#include "radar/index_routes.h"

#include "canevas_enregistreur.h"
#include "radar/dessin_radar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
// These values go into the bad-coordinate segments; any comparison with NaN is false.
constexpr float infini = std::numeric_limits<float>::infinity();

// Airways of short steps around 40..50 N, 0..10 E, a few long legs across
// the map (or only such legs, which no cell of a grid can narrow down),
// routes of no segment, segments on and just beyond the edges of a view,
// and bad coordinates at either end.
std::vector<ROUTE> routes_au_hasard(unsigned graine, bool longues = false)
{
    // A fixed seed gives the same routes on every run, so the expected lists stay stable.
    std::mt19937 hasard(graine);
    std::uniform_real_distribution<float> lat(40, 50), lon(0, 10), pas(-0.05f, 0.05f);
    std::uniform_int_distribution<int> longueur(0, 12);
    std::vector<ROUTE> routes;
    for (int r = 0; r < 400; ++r) {
        ROUTE route;
        t_coord p{lat(hasard), lon(hasard)};
        // The length runs from 0 to 12, so some routes have no segment; k counts down, so k == 1
        // is the last step of a route.
        for (int k = longueur(hasard); k > 0; --k) {
            // With longues, every step jumps anywhere in 40..50 N, 0..10 E; otherwise only the
            // last step of every fourth route does.
            const t_coord suivant = longues || (k == 1 && r % 4 == 0)
                                        ? t_coord{lat(hasard), lon(hasard)}
                                        : t_coord{p.lat + pas(hasard), p.lon + pas(hasard)};
            route.points.push_back({p, suivant, 0});
            p = suivant;
        }
        routes.push_back(std::move(route));
    }
    ROUTE bords;
    // This is the float just above 45.2, the top of the first test view, so the second segment
    // starts a hair outside it while the first starts on it.
    const float dessus = std::nextafter(45.2f, infini);
    for (const auto& [a, b] :
         {std::pair{t_coord{45.2f, 5.1f}, t_coord{46.0f, 5.1f}}, std::pair{t_coord{dessus, 5.1f}, t_coord{46.0f, 5.1f}},
          std::pair{t_coord{45.1f, 4.0f}, t_coord{45.1f, 5.0f}}, std::pair{t_coord{45.1f, 5.3f}, t_coord{45.1f, 5.3f}}})
        bords.points.push_back({a, b, 0});
    // Each bad value replaces the first end's latitude, the second end's longitude, or all four
    // coordinates; -1e30 and 2e4 are finite but lie beyond any latitude.
    for (const float m : {nan, infini, -1e30f, 2e4f}) {
        bords.points.push_back({{m, 5.1f}, {45.1f, 5.1f}, 0});
        bords.points.push_back({{45.1f, 5.1f}, {45.1f, m}, 0});
        bords.points.push_back({{m, m}, {m, m}, 0});
    }
    // Placed at index 200, so the segments of 200 routes follow the bad ones; the rendering test
    // selects this route as element 200.
    routes.insert(routes.begin() + 200, std::move(bords));
    return routes;
}

t_secteur secteur_au_hasard()
{
    t_secteur s;
    // Each section gets its own seed, so no two tables are alike; only artcc_high is made of long
    // legs alone.
    s.liste_sid = routes_au_hasard(1);
    s.liste_star = routes_au_hasard(2);
    s.liste_low_airway = routes_au_hasard(3);
    s.liste_high_airway = routes_au_hasard(4);
    s.liste_artcc = routes_au_hasard(5);
    s.liste_artcc_low = routes_au_hasard(6);
    s.liste_artcc_high = routes_au_hasard(7, true);
    return s;
}

// The numbers of the segments the renderer keeps when it reads them all.
std::vector<std::uint32_t> par_lecture(const std::vector<ROUTE>& routes, const t_bords& bords)
{
    std::vector<std::uint32_t> gardes;
    // Segments are numbered across all routes in order, the same flat numbering that
    // en_vue->segments is compared against.
    std::uint32_t numero = 0;
    for (const ROUTE& route : routes)
        for (const t_segment& segment : route.points) {
            if (!bords.hors_de_la_vue(segment.point1, segment.point2))
                gardes.push_back(numero);
            ++numero;
        }
    return gardes;
}

// The fields run north, south, east, west, as the view {45.2, 45.0, 5.3, 5.0} shows; this box
// holds every random route.
const t_bords toute_la_carte{60.0f, 30.0f, 20.0f, -10.0f};

TEST(IndexRoutes, GardeExactementLesSegmentsDuTestDesBords)
{
    const t_secteur s = secteur_au_hasard();
    t_index_routes index;
    std::mt19937 hasard(777);
    std::uniform_real_distribution<float> lat(40, 50), lon(0, 10), demi(0.002f, 0.3f);
    for (const t_section section : {t_section::sid, t_section::star, t_section::low_airway, t_section::high_airway,
                                    t_section::artcc, t_section::artcc_low, t_section::artcc_high}) {
        const std::vector<ROUTE>& routes = *table_routes(s, section);
        // The whole map makes no grid, and reads every segment.
        EXPECT_FALSE(index.segments_en_vue(s, section, toute_la_carte).has_value());
        for (int essai = 0; essai < 100; ++essai) {
            const t_coord centre{lat(hasard), lon(hasard)};
            // Trial 0 uses the fixed view that the edge segments were built around; the others are
            // d high and 2d wide on each side of a random centre.
            const float d = essai == 0 ? 0.1f : demi(hasard);
            const t_bords bords = essai == 0
                                      ? t_bords{45.2f, 45.0f, 5.3f, 5.0f}
                                      : t_bords{centre.lat + d, centre.lat - d, centre.lon + 2 * d, centre.lon - 2 * d};
            const auto en_vue = index.segments_en_vue(s, section, bords);
            ASSERT_TRUE(en_vue.has_value()) << essai;
            // Comparing as a vector also requires the index to give the numbers in ascending
            // order, as par_lecture does.
            const std::vector<std::uint32_t> trouves(en_vue->segments.begin(), en_vue->segments.end());
            ASSERT_EQ(trouves, par_lecture(routes, bords)) << essai;
            // premiers holds one start per route plus an end, so each difference is that route's
            // segment count, zero included.
            ASSERT_EQ(en_vue->premiers.size(), routes.size() + 1);
            for (std::size_t r = 0; r < routes.size(); ++r)
                ASSERT_EQ(en_vue->premiers[r + 1] - en_vue->premiers[r], routes[r].points.size());
        }
        // The whole map still gives no result after grids have been built for smaller views.
        EXPECT_FALSE(index.segments_en_vue(s, section, toute_la_carte).has_value());
    }
}

TEST(IndexRoutes, RienPourUneSectionQuiNEstPasDeRoutes)
{
    const t_secteur s = secteur_au_hasard();
    t_index_routes index;
    // These sections are not route tables, so no grid can serve them.
    for (const t_section section : {t_section::geo, t_section::vor, t_section::runway})
        EXPECT_FALSE(index.segments_en_vue(s, section, {45.2f, 45.0f, 5.3f, 5.0f}).has_value());
}

TEST(IndexRoutes, UnChangementDeGenerationRefaitLaGrille)
{
    t_secteur s = secteur_au_hasard();
    const t_bords vue{45.2f, 45.0f, 5.3f, 5.0f};
    t_index_routes index;
    // The first query builds the SID grid at the sector's current generation.
    const auto avant = index.segments_en_vue(s, t_section::sid, vue);
    ASSERT_TRUE(avant.has_value());
    const std::vector<std::uint32_t> gardes_avant(avant->segments.begin(), avant->segments.end());

    // A segment moves into the view: the same routes, in the same storage,
    // only the generation tells.
    t_segment* deplace = nullptr;
    // Finds the first SID segment wholly out of view and moves its first end into the middle of
    // the view.
    for (ROUTE& route : s.liste_sid)
        for (t_segment& segment : route.points)
            if (!deplace && vue.hors_de_la_vue(segment.point1, segment.point2))
                deplace = &segment;
    ASSERT_NE(deplace, nullptr);
    deplace->point1 = {45.1f, 5.1f};
    // The storage is unchanged, so only this bump can tell the index that its grid is stale.
    ++s.generation;
    const auto apres = index.segments_en_vue(s, t_section::sid, vue);
    ASSERT_TRUE(apres.has_value());
    const std::vector<std::uint32_t> gardes_apres(apres->segments.begin(), apres->segments.end());
    EXPECT_EQ(gardes_apres, par_lecture(s.liste_sid, vue));
    // The moved segment is now kept, so the lists must differ.
    EXPECT_NE(gardes_apres, gardes_avant);
}

// The same lines, in the same order and colours, with the index as without
// it, with "Afficher tout" and without, before and after the grid is made.
TEST(IndexRoutes, LeRenduEstLeMemeAvecEtSansIndex)
{
    const t_secteur s = secteur_au_hasard();
    t_parametres parametres;
    const t_etat_radar etat;
    t_index_routes index;
    // A third of the SIDs and STARs shown, and the route of the bad
    // coordinates selected with one of its segments.
    std::vector<std::int32_t> montrees;
    // Every third route number from 0 to 399.
    for (std::int32_t r = 0; r < 400; r += 3)
        montrees.push_back(r);
    // Segment 3 of route 200 is the zero-length segment on the east edge of the test view.
    t_montre montre{.section = t_section::sid,
                    .element = 200,
                    .segment = 3,
                    .lignes_geo = {},
                    .marques_geo = {},
                    .sid_montrees = montrees,
                    .star_montrees = montrees,
                    .fixes_cachees = {}};
    for (const bool tout : {false, true})
        for (const float echelle : {1.0f, 40.0f, 400.0f}) {
            t_vue vue;
            vue.centre_vue = {45.1f, 5.1f};
            vue.echelle = echelle;
            montre.tout_afficher = tout;
            // Each drawing gets a fresh canvas; the same index is reused, so later passes read
            // grids built by earlier ones.
            const auto dessiner = [&](t_index_routes* avec) {
                canevas_enregistreur c(800, 600);
                dessiner_radar(c, {.secteur = s,
                                   .vue = vue,
                                   .parametres = parametres,
                                   .etat = etat,
                                   .montre = montre,
                                   .carte = nullptr,
                                   .decalage_carte = {},
                                   .diagnostic = nullptr,
                                   .index_geo = nullptr,
                                   .index_routes = avec});
                return traits_enregistres(c.dessins);
            };
            const auto sans_index = dessiner(nullptr);
            // More than ten lines ensures the comparison below is not between two near-empty
            // drawings.
            EXPECT_GT(sans_index.size(), 10u) << echelle;
            EXPECT_EQ(dessiner(&index), sans_index) << tout << " " << echelle;
        }
}

} // namespace
