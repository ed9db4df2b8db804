/*
 * Tests two editor helpers. ecrire_valeur_info writes an [INFO] value into the text line that the
 * info-to-line table gives for it. position_pointee decides what a radar click puts in the
 * position boxes: the click's coordinates, the picked name twice, or nothing, going by edit mode,
 * section code, box position and any picked name.
 */
#include "editor/pointage_editeur.h"

#include "editor/selection_courante.h"
#include "secteur_edition.h"

#include <gtest/gtest.h>

TEST(ValeurInfo, WritesTheWholeTextIntoItsLineAndNothingElse)
{
    t_secteur s = secteur_lu();
    const t_texte avant = s.texte_secteur;
    EXPECT_EQ(ecrire_valeur_info(s.texte_secteur, s.info_lignes, 3, "N046.00.00.000"), std::optional<std::size_t>(4));
    EXPECT_EQ(lignes_differentes(avant, s.texte_secteur), std::set<std::size_t>{4});
    EXPECT_EQ(s.texte_secteur[4], "N046.00.00.000");
    // The table keeps its value until the next read.
    EXPECT_EQ(s.info[3], "N045.00.00.000");
}

TEST(ValeurInfo, AValueWithoutLineWritesNothing)
{
    t_texte texte = t_texte::depuis_chaines({"[VOR]"});
    const t_info_lignes aucune{};
    EXPECT_EQ(ecrire_valeur_info(texte, aucune, 0, "NOM"), std::nullopt);
    // A line number past the end of the one-line text is refused just like a missing one.
    t_info_lignes au_dela{};
    au_dela[1] = 2;
    EXPECT_EQ(ecrire_valeur_info(texte, au_dela, 1, "NOM"), std::nullopt);
    EXPECT_EQ(texte.en_chaines(), std::vector<std::string>{"[VOR]"});
}

namespace {

struct t_cas_pointage {
    const char* nom;
    int code;
    bool modification;
    bool ajout;
    int position;
    const char* nom_pointe;
    std::optional<std::pair<std::string, std::string>> attendu;
};

// The click {45.5, 5.5} written as file text: half a degree is 30 minutes, so 45.5 gives
// N045.30.00.000.
const std::pair<std::string, std::string> clic{"N045.30.00.000", "E005.30.00.000"};

// Only a route with a picked name takes that name, in both boxes. Route add mode takes nothing,
// and neither do the first boxes of a GEO line. VOR add mode and the second GEO boxes take the
// click even when a name is picked.
const t_cas_pointage cas_pointage[] = {
    {"hors_mode", 1, false, false, 1, "", std::nullopt},
    {"vor_en_ajout", 1, false, true, 1, "ABC", clic},
    {"runway_seconde_position", code_runway, true, false, 2, "", clic},
    {"route_nom_pointe_dans_les_deux_boites", 6, true, false, 1, "LMG", std::pair{"LMG", "LMG"}},
    {"route_sans_nom_pointe", 12, true, false, 2, "", clic},
    {"route_en_ajout_rien", 6, false, true, 1, "LMG", std::nullopt},
    {"geo_premiere_position_rien", code_geo, true, false, 1, "", std::nullopt},
    {"geo_seconde_position", code_geo, true, false, 2, "ABC", clic},
    {"define_rien", code_define, true, false, 1, "", std::nullopt},
};

class Pointage : public testing::TestWithParam<t_cas_pointage> {};

} // namespace

TEST_P(Pointage, TheBoxesTakeThePickedPositionOrName)
{
    const t_cas_pointage& c = GetParam();
    const auto r = position_pointee(c.code, c.modification, c.ajout, c.position, c.nom_pointe, {45.5f, 5.5f});
    ASSERT_EQ(r.has_value(), c.attendu.has_value());
    if (r) {
        EXPECT_EQ(r->lat, c.attendu->first);
        EXPECT_EQ(r->lon, c.attendu->second);
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, Pointage, testing::ValuesIn(cas_pointage),
                         [](const auto& info) { return std::string(info.param.nom); });
