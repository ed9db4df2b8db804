/*
 * Checks that rafraichir_couleurs_geo recomputes a geo line's colour from its detail only when
 * index_detail names an existing detail. Lines with index -1 or an index past the list keep their
 * colour.
 */
#include "sctfile/couleurs_geo.h"

#include <gtest/gtest.h>

namespace {

TEST(CouleursGeo, RefreshTakesTheDetailsColoursAgainButNotTheDefines)
{
    t_secteur s;
    s.liste_detail = {{"COTE", "clLime", 0}, {"RIVIERE", "$00FF8000", 0}};
    s.liste_geo.resize(4);
    s.liste_geo[0].index_detail = 0;
    s.liste_geo[1].index_detail = 1;
    s.liste_geo[2].index_detail = -1; // coloured by the file's own #define
    s.liste_geo[2].couleur = 0x123456;
    s.liste_geo[3].index_detail = 7; // a detail that no longer exists
    s.liste_geo[3].couleur = 0x654321;
    s.liste_detail[0].valeur = "clRed";
    // A value that names no colour is expected to give colour 0, not to keep the old colour.
    s.liste_detail[1].valeur = "pas une couleur";
    rafraichir_couleurs_geo(s);
    EXPECT_EQ(s.liste_geo[0].couleur, 0x0000FF);
    EXPECT_EQ(s.liste_geo[1].couleur, 0);
    EXPECT_EQ(s.liste_geo[2].couleur, 0x123456);
    EXPECT_EQ(s.liste_geo[3].couleur, 0x654321);
}

} // namespace
