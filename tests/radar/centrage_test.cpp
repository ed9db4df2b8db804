/*
 * Tests name lookup for centring: position_du_nom looks a name up by exact text in one chosen
 * table and, when the name is there twice, gives the later entry; noms_a_centrer lists a table's
 * names in table order, keeping duplicates and hidden fixes.
 */
#include "radar/centrage.h"

#include <gtest/gtest.h>

namespace {

// Builds any sector record with only its name and position set; every other field is
// value-initialised.
template <typename T> T element(const char* nom, t_coord position)
{
    T e{};
    e.nom = nom;
    e.position = position;
    return e;
}

t_secteur secteur_de_centrage()
{
    t_secteur s;
    // LFPG appears twice, the later at 49.1, 2.6, and once more with a trailing blank.
    s.liste_airport = {element<Airport>("LFPG", {49.0f, 2.5f}), element<Airport>("LFLL", {45.7f, 5.1f}),
                       element<Airport>("LFPG", {49.1f, 2.6f}), element<Airport>("LFPG ", {1.0f, 1.0f})};
    s.liste_fixes = {element<FIXE>("ABC", {1.0f, 2.0f}), element<FIXE>("XYZ", {3.0f, 4.0f})};
    // Only XYZ is visible, yet ABC is listed too.
    s.liste_fixes[1].visible = true;
    s.liste_vor = {element<VOR>("LSE", {45.0f, 5.0f})};
    return s;
}

TEST(Centrage, NameGivenTwiceCentresOnTheLaterOne)
{
    const t_secteur s = secteur_de_centrage();
    EXPECT_EQ(position_du_nom(s, t_table_centrage::airports, "LFPG"), (t_coord{49.1f, 2.6f}));
    // Stored text compared exactly: the trailing blank makes another name.
    EXPECT_EQ(position_du_nom(s, t_table_centrage::airports, "LFPG "), (t_coord{1.0f, 1.0f}));
    // Case counts: lower-case lfpg matches nothing.
    EXPECT_EQ(position_du_nom(s, t_table_centrage::airports, "lfpg"), std::nullopt);
    // The name is looked up in the chosen table only.
    EXPECT_EQ(position_du_nom(s, t_table_centrage::vor, "LFPG"), std::nullopt);
    EXPECT_EQ(position_du_nom(s, t_table_centrage::vor, "LSE"), (t_coord{45.0f, 5.0f}));
    EXPECT_EQ(position_du_nom(s, t_table_centrage::ndb, "LSE"), std::nullopt);
}

TEST(Centrage, ListsEveryNameInTableOrderHiddenFixesIncluded)
{
    const t_secteur s = secteur_de_centrage();
    EXPECT_EQ(noms_a_centrer(s, t_table_centrage::airports),
              (std::vector<std::string>{"LFPG", "LFLL", "LFPG", "LFPG "}));
    EXPECT_EQ(noms_a_centrer(s, t_table_centrage::fixes), (std::vector<std::string>{"ABC", "XYZ"}));
    EXPECT_TRUE(noms_a_centrer(s, t_table_centrage::ndb).empty());
}

} // namespace
