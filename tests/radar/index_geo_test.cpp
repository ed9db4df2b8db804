/*
 * Checks that t_index_geo::lignes_en_vue returns exactly the line indices, in ascending order,
 * that a full read of the table keeps through t_bords::hors_de_la_vue. Its maps come from a
 * fixed-seed generator with lines placed on and just past every view edge and lines with bad
 * coordinates. One index object is reused across many views and must rebuild when the sector's
 * generation changes. An empty optional means "read the whole table", which bounds that are not
 * numbers must produce. Finally, the renderer must draw the same strokes in the same order whether
 * it is given the index or not.
 */
#include "radar/index_geo.h"

#include "canevas_enregistreur.h"
#include "radar/dessin_radar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infini = std::numeric_limits<float>::infinity();

// Only the two ends are set; the other GEO fields keep their defaults.
GEO ligne(t_coord a, t_coord b)
{
    GEO g;
    g.point1 = a;
    g.point2 = b;
    return g;
}

// The lines the renderer keeps when it reads the whole table.
std::vector<std::uint32_t> par_lecture(const t_secteur& s, const t_bords& bords)
{
    // Indices are pushed in table order, so the reference list is ascending and an index result
    // must match it order and all.
    std::vector<std::uint32_t> gardees;
    for (std::size_t i = 0; i < s.liste_geo.size(); ++i)
        if (!bords.hors_de_la_vue(s.liste_geo[i].point1, s.liste_geo[i].point2))
            gardees.push_back(static_cast<std::uint32_t>(i));
    return gardees;
}

// The bounds are in the order haut, bas, est, ouest, as the random views below build them.
struct t_cas_vue {
    const char* nom;
    t_bords bords;
    // A view this small against the map must be served by the index.
    bool petite;
};

// Views over a map of short lines around 40..50 N, 0..10 E.
const t_cas_vue vues[] = {
    {"au milieu", {45.2f, 45.0f, 5.3f, 5.0f}, true},
    {"au coin sud-ouest de la carte", {40.1f, 39.9f, 0.1f, -0.1f}, true},
    {"au bord nord-est", {50.05f, 49.9f, 10.05f, 9.9f}, true},
    {"hors de la carte", {20.0f, 19.0f, -30.0f, -31.0f}, true},
    {"un point", {44.0f, 44.0f, 3.0f, 3.0f}, true},
    {"bords a l'envers", {44.0f, 45.0f, 3.0f, 4.0f}, true},
    {"est et ouest a l'envers", {46.0f, 44.0f, 3.0f, 6.0f}, true},
    {"autour de zero", {0.5f, -0.5f, 0.5f, -0.5f}, true},
    {"toute la carte", {60.0f, 30.0f, 20.0f, -10.0f}, false},
};

// Short lines in small steps, a few long ones across the map, lines on and
// just beyond every edge of every view, and bad coordinates at either end.
t_secteur secteur_au_hasard()
{
    t_secteur s;
    // A fixed seed gives the same map on every run and in every test that calls this.
    std::mt19937 hasard(12345);
    std::uniform_real_distribution<float> lat(40, 50), lon(0, 10), pas(-0.02f, 0.02f);
    // 300 polylines of 30 steps of at most 0.02 degree each, plus one long line per polyline to a
    // random point: 9300 lines before the edge cases.
    for (int polyligne = 0; polyligne < 300; ++polyligne) {
        t_coord p{lat(hasard), lon(hasard)};
        for (int k = 0; k < 30; ++k) {
            const t_coord suivant{p.lat + pas(hasard), p.lon + pas(hasard)};
            s.liste_geo.push_back(ligne(p, suivant));
            p = suivant;
        }
        s.liste_geo.push_back(ligne(p, {lat(hasard), lon(hasard)}));
    }
    for (const t_cas_vue& v : vues) {
        const t_bords& b = v.bords;
        // nextafter gives the nearest float beyond each edge, so a line ending there misses the
        // view by the smallest step a float can take.
        const float dessous = std::nextafter(b.bas, -infini);
        const float dessus = std::nextafter(b.haut, infini);
        const float a_l_ouest = std::nextafter(b.ouest, -infini);
        const float a_l_est = std::nextafter(b.est, infini);
        const float milieu_lat = (b.haut + b.bas) / 2;
        const float milieu_lon = (b.est + b.ouest) / 2;
        // For each view there are nine lines: ending on or just short of bas, starting on or just
        // past haut, ending on or just short of ouest, starting on or just past est, and a
        // zero-length line on the north-east corner.
        for (const auto& [a, c] : {std::pair{t_coord{b.bas - 1, milieu_lon}, t_coord{b.bas, milieu_lon}},
                                   std::pair{t_coord{b.bas - 1, milieu_lon}, t_coord{dessous, milieu_lon}},
                                   std::pair{t_coord{b.haut, milieu_lon}, t_coord{b.haut + 0.001f, milieu_lon}},
                                   std::pair{t_coord{dessus, milieu_lon}, t_coord{b.haut + 0.001f, milieu_lon}},
                                   std::pair{t_coord{milieu_lat, b.ouest - 0.001f}, t_coord{milieu_lat, b.ouest}},
                                   std::pair{t_coord{milieu_lat, b.ouest - 0.001f}, t_coord{milieu_lat, a_l_ouest}},
                                   std::pair{t_coord{milieu_lat, b.est}, t_coord{milieu_lat, b.est + 2}},
                                   std::pair{t_coord{milieu_lat, a_l_est}, t_coord{milieu_lat, b.est + 2}},
                                   std::pair{t_coord{b.haut, b.est}, t_coord{b.haut, b.est}}})
            s.liste_geo.push_back(ligne(a, c));
    }
    // 2e4 and ±1e30 are finite but far outside any latitude or longitude. Each bad value is put at
    // either end, in either coordinate and in both, next to three good points: inside "au milieu",
    // the "un point" view and 0, 0.
    const float mauvaises[] = {nan, infini, -infini, 1e30f, -1e30f, 2e4f};
    for (const float m : mauvaises)
        for (const t_coord bon : {t_coord{45.1f, 5.1f}, t_coord{44.0f, 3.0f}, t_coord{0, 0}}) {
            s.liste_geo.push_back(ligne({m, bon.lon}, bon));
            s.liste_geo.push_back(ligne(bon, {m, bon.lon}));
            s.liste_geo.push_back(ligne({bon.lat, m}, bon));
            s.liste_geo.push_back(ligne(bon, {bon.lat, m}));
            s.liste_geo.push_back(ligne({m, m}, {m, m}));
        }
    // Unconverted coordinates sit at 0, 0.
    s.liste_geo.push_back(ligne({}, {}));
    return s;
}

TEST(IndexGeo, GardeExactementLesLignesDuTestDesBords)
{
    const t_secteur s = secteur_au_hasard();
    // A single index serves every view in turn, so results must not depend on the previous query.
    t_index_geo index;
    for (const t_cas_vue& v : vues) {
        SCOPED_TRACE(v.nom);
        const auto en_vue = index.lignes_en_vue(s, v.bords);
        // Only the small views must be served by the index; for "toute la carte" an empty result
        // is allowed. Any result that is given must equal the full read.
        if (v.petite) {
            ASSERT_TRUE(en_vue.has_value());
        }
        if (en_vue) {
            const std::vector<std::uint32_t> trouvees(en_vue->begin(), en_vue->end());
            EXPECT_EQ(trouvees, par_lecture(s, v.bords));
        }
    }
}

// Many small views at random over the map: lines cross their edges from
// every side and at every place in the cells.
TEST(IndexGeo, GardeExactementLesLignesDuTestDesBordsAuHasard)
{
    const t_secteur s = secteur_au_hasard();
    t_index_geo index;
    std::mt19937 hasard(777);
    std::uniform_real_distribution<float> lat(40, 50), lon(0, 10), demi(0.002f, 0.3f);
    for (int essai = 0; essai < 200; ++essai) {
        const t_coord centre{lat(hasard), lon(hasard)};
        const float d = demi(hasard);
        // d runs from 0.002 to 0.3 degree, and the view is twice as wide as it is tall in degrees.
        const t_bords bords{centre.lat + d, centre.lat - d, centre.lon + 2 * d, centre.lon - 2 * d};
        const auto en_vue = index.lignes_en_vue(s, bords);
        ASSERT_TRUE(en_vue.has_value()) << essai;
        const std::vector<std::uint32_t> trouvees(en_vue->begin(), en_vue->end());
        ASSERT_EQ(trouvees, par_lecture(s, bords)) << essai;
    }
}

TEST(IndexGeo, DesBordsQuiNeSontPasDesNombresFontLireToutLaTable)
{
    const t_secteur s = secteur_au_hasard();
    t_index_geo index;
    // A NaN haut or an infinite est must give no index result, leaving the caller to read the
    // whole table.
    for (const t_bords& b : {t_bords{nan, 45.0f, 5.3f, 5.0f}, t_bords{45.2f, 45.0f, infini, 5.0f}})
        EXPECT_FALSE(index.lignes_en_vue(s, b).has_value());
}

TEST(IndexGeo, UnChangementDeGenerationReconstruitLIndex)
{
    t_secteur s = secteur_au_hasard();
    const t_bords vue = vues[0].bords;
    t_index_geo index;
    const auto avant = index.lignes_en_vue(s, vue);
    ASSERT_TRUE(avant.has_value());
    const std::vector<std::uint32_t> gardees_avant(avant->begin(), avant->end());

    // The first line moves into the view: the same number of lines, in the
    // same storage, only the generation tells.
    ASSERT_TRUE(vue.hors_de_la_vue(s.liste_geo[0].point1, s.liste_geo[0].point2));
    s.liste_geo[0].point1 = {45.1f, 5.1f};
    ++s.generation;
    const auto apres = index.lignes_en_vue(s, vue);
    ASSERT_TRUE(apres.has_value());
    const std::vector<std::uint32_t> gardees_apres(apres->begin(), apres->end());
    EXPECT_EQ(gardees_apres, par_lecture(s, vue));
    // Proves the rebuilt result really differs, not just that it equals a reference which happens
    // to be unchanged.
    EXPECT_NE(gardees_apres, gardees_avant);
}

// The same picture, in the same order, with the index as without it: with
// "Afficher tout", the one case where the index is read.
TEST(IndexGeo, LeRenduEstLeMemeAvecEtSansIndex)
{
    t_secteur s = secteur_au_hasard();
    // Seven colours in turn give neighbouring lines different strokes, so a line drawn out of
    // order or missing shows in the recorded traits.
    for (std::size_t i = 0; i < s.liste_geo.size(); ++i)
        s.liste_geo[i].couleur = static_cast<std::int32_t>(i % 7);
    t_montre montre;
    montre.tout_afficher = true;
    montre.section = t_section::geo;
    t_parametres parametres;
    const t_etat_radar etat;
    t_index_geo index;
    t_vue vue;
    vue.centre_vue = {45.1f, 5.1f};
    vue.echelle = 40;
    // A null index makes the renderer go without one; each call records a fresh 800 by 600 canvas.
    const auto dessiner = [&](t_index_geo* avec) {
        canevas_enregistreur c(800, 600);
        dessiner_radar(c, {.secteur = s,
                           .vue = vue,
                           .parametres = parametres,
                           .etat = etat,
                           .montre = montre,
                           .carte = nullptr,
                           .decalage_carte = {},
                           .diagnostic = nullptr,
                           .index_geo = avec});
        return traits_enregistres(c.dessins);
    };
    const auto sans_index = dessiner(nullptr);
    EXPECT_GT(sans_index.size(), 10u);
    EXPECT_EQ(dessiner(&index), sans_index);
    // Whichever line is highlighted, in view or not.
    const std::int32_t surlignage = parametres.couleurs[couleur_selection].couleur;
    bool surlignee_en_vue = false;
    // Every 37th line is highlighted in turn. Element 4 of a recorded trait is compared with the
    // selection colour to learn whether the highlighted line was drawn.
    for (std::size_t i = 0; i < s.liste_geo.size(); i += 37) {
        montre.segment = static_cast<std::int32_t>(i);
        const auto traits = dessiner(nullptr);
        EXPECT_EQ(dessiner(&index), traits) << i;
        surlignee_en_vue |= std::ranges::any_of(traits, [&](const auto& t) { return std::get<4>(t) == surlignage; });
    }
    // At least one sampled highlight must appear, so the comparison covers a highlighted line in
    // view.
    EXPECT_TRUE(surlignee_en_vue);
    t_vue apres_dessin = vue;
    // Checks that the index serves the bounds calculer_bords gives for the same 800 by 600 size
    // the drawings used.
    calculer_bords(apres_dessin, 800, 600);
    EXPECT_TRUE(index
                    .lignes_en_vue(s, {apres_dessin.bord_haut, apres_dessin.bord_bas, apres_dessin.bord_est,
                                       apres_dessin.bord_ouest})
                    .has_value());
}

} // namespace
