#include "radar/surimpression.h"

#include "canevas_enregistreur.h"
#include "vue_essai.h"

#include <gtest/gtest.h>

namespace {

using t_genre = t_dessin::t_genre;

TEST(Surimpression, DrawsWhatIsInViewInItsColourAndLeavesOutTheRest)
{
    const t_vue vue = vue_essai();
    t_trace trace;
    trace.traits = {{{0.0f, 0.0f}, {0.5f, 0.25f}}, // in view
                    {{0.2f, -5.0f}, {0.2f, 5.0f}}, // across the picture, both ends outside
                    {{3.0f, 0.0f}, {4.0f, 0.1f}}}; // north of the picture
    trace.points = {{-0.25f, 0.5f}, {0.0f, 2.0f}}; // the second east of the picture
    canevas_enregistreur c(400, 300);
    peindre_surimpression(c, vue, trace, 0x00FF00FF);

    ASSERT_EQ(c.dessins.size(), 3u);
    EXPECT_EQ(c.dessins[0].genre, t_genre::trait);
    EXPECT_EQ(c.dessins[0].de, (t_pixel{200, 150}));
    EXPECT_EQ(c.dessins[0].a, (t_pixel{260, 30}));
    EXPECT_EQ(c.dessins[1].de, projeter(vue, {0.2f, -5.0f}));
    EXPECT_EQ(c.dessins[1].a, projeter(vue, {0.2f, 5.0f}));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(c.dessins[i].stylo, 0x00FF00FF);
        EXPECT_EQ(c.dessins[i].epaisseur, 3);
    }
    EXPECT_EQ(c.dessins[2].genre, t_genre::ellipse);
    EXPECT_EQ(c.dessins[2].rect, (t_rect{320 - 8, 210 - 8, 320 + 9, 210 + 9})); // around (320, 210)
    EXPECT_EQ(c.dessins[2].stylo, 0x00FF00FF);
    EXPECT_FALSE(c.dessins[2].brosse); // a ring: what it marks shows through
}

} // namespace
