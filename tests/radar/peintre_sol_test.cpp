/*
 * Tests peindre_trace_sol on a recording canvas with the vue_essai view, in which latitude 0,
 * longitude 0 falls at pixel (200, 150) and 0.25 degree north lies 60 pixels higher. One test
 * checks that corners are drawn as squares in the pen colour, with the selected corner filled and
 * corners off the picture skipped. The other checks that edges join the corners in order and close
 * back to the first one when the element is closed.
 */
#include "radar/peintre_sol.h"

#include "canevas_enregistreur.h"
#include "vue_essai.h"

#include <gtest/gtest.h>

namespace {

using t_genre = t_dessin::t_genre;

// Keeps the records of one genre, in the order they were drawn.
std::vector<t_dessin> de_genre(const std::vector<t_dessin>& d, t_genre genre)
{
    std::vector<t_dessin> r;
    for (const t_dessin& x : d)
        if (x.genre == genre)
            r.push_back(x);
    return r;
}

TEST(PeintreSol, CornersAsSquaresTheSelectedOneFilled)
{
    const t_vue vue = vue_essai();
    // The third corner lies east of the picture.
    t_trace_sol trace{{{0.0f, 0.0f}, {0.25f, 0.0f}, {0.0f, 5.0f}}, true, false, 1};
    canevas_enregistreur c(400, 300);
    peindre_trace_sol(c, vue, trace, 0x0000FFFF);
    const std::vector<t_dessin> carres = de_genre(c.dessins, t_genre::rectangle);
    ASSERT_EQ(carres.size(), 2u);
    EXPECT_TRUE(de_genre(c.dessins, t_genre::trait).empty());
    // The corner at pixel (200, 150) gets a square from 197 to 204 each way.
    EXPECT_EQ(carres[0].rect, (t_rect{197, 147, 204, 154}));
    EXPECT_FALSE(carres[0].brosse);
    EXPECT_EQ(carres[1].rect, (t_rect{197, 87, 204, 94}));
    EXPECT_EQ(carres[1].brosse, 0x0000FFFF);
    for (const t_dessin& d : carres)
        EXPECT_EQ(d.stylo, 0x0000FFFF);
}

TEST(PeintreSol, EdgesOfAClosedOrOpenElement)
{
    const t_vue vue = vue_essai();
    const std::vector<t_coord> sommets{{0.0f, 0.0f}, {0.25f, 0.0f}, {0.25f, 0.25f}};
    for (const bool ferme : {false, true}) {
        canevas_enregistreur c(400, 300);
        peindre_trace_sol(c, vue, {sommets, ferme, true, std::nullopt}, 0xFF);
        const std::vector<t_dessin> traits = de_genre(c.dessins, t_genre::trait);
        // An open element joins its three corners with two edges; a closed one adds the edge from
        // the last corner back to the first.
        ASSERT_EQ(traits.size(), ferme ? 3u : 2u);
        EXPECT_EQ(traits[0].de, (t_pixel{200, 150}));
        EXPECT_EQ(traits[0].a, (t_pixel{200, 90}));
        if (ferme) {
            EXPECT_EQ(traits[2].a, (t_pixel{200, 150}));
        }
    }
}

} // namespace
