/*
 * Checks the deletion of one selected line of a sector text, as a parameterised gtest suite. Each
 * case gives a text, a section code, the selected 0-based line, whether suppression_demande_route
 * should ask about the whole route, the answer given, and the text expected afterwards. The test
 * asks the question first, then runs preparer_suppression followed by appliquer_suppression on the
 * same t_texte and compares the result line by line. The expected texts are built from the input
 * tables with sans and remplace. A last test rereads a sector after a route loses its first line
 * and checks the route keeps its name.
 */
#include "editor/suppression.h"

#include "editor/selection_courante.h"
#include "secteur_edition.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Returns a copy of l without the nombre lines that start at index premiere, so sans(l, 25, 4)
// drops indices 25 to 28. l is taken by value, so the shared tables stay intact. premiere + nombre
// must not pass l.size().
std::vector<std::string> sans(std::vector<std::string> l, std::size_t premiere, std::size_t nombre)
{
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(premiere),
            l.begin() + static_cast<std::ptrdiff_t>(premiere + nombre));
    return l;
}

// at() throws std::out_of_range for an index past the end, so a wrong index in the table fails
// while the table is being built.
std::vector<std::string> remplace(std::vector<std::string> l, std::size_t i, const std::string& ligne)
{
    l.at(i) = ligne;
    return l;
}

// A one-segment route followed by an empty line, then a named route.
const std::vector<std::string> routes_courtes = {
    "[STAR]",
    "UN     N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000",
    "",
    "DEUX                      N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000",
    "                          N045.10.00.000 E005.10.00.000 N045.20.00.000 E005.20.00.000",
    "; fin",
};

// One case of the suite, printed in reports under nom.
struct t_cas {
    const char* nom;
    std::vector<std::string> texte;
    int code;
    std::size_t s; // 0-based line selected in the text
    // The value suppression_demande_route must return for this selection.
    bool question;
    // Left empty when no question is expected; the test then passes false.
    std::optional<bool> oui; // the answer, when asked
    std::vector<std::string> attendu;
};

const t_cas cas_suppression[] = {
    {"vor", lignes_essai, 1, 13, false, std::nullopt, sans(lignes_essai, 13, 1)},
    {"entete_en_mode_vor", lignes_essai, 1, 15, false, std::nullopt, sans(lignes_essai, 15, 1)},
    {"geo", lignes_essai, code_geo, 34, false, std::nullopt, sans(lignes_essai, 34, 1)},
    {"define", lignes_essai, code_define, 10, false, std::nullopt, sans(lignes_essai, 10, 1)},
    {"suite_de_route", lignes_essai, 6, 26, false, std::nullopt, sans(lignes_essai, 26, 1)},
    {"route_entiere_avec_les_lignes_vides_qui_suivent", lignes_essai, 6, 25, true, true, sans(lignes_essai, 25, 4)},
    {"premiere_ligne_seule_le_nom_descend", lignes_essai, 6, 25, true, false,
     sans(remplace(lignes_essai, 26, "XYZ                       N045.10.00.000 E005.10.00.000 ALPHA"), 25, 1)},
    {"artcc_nom_de_10_descend", lignes_essai, 10, 30, true, false,
     sans(remplace(lignes_essai, 31, "ZONE1      N046.00.00.000 E005.00.00.000 N046.00.00.000 E006.00.00.000"), 30, 1)},
    {"nom_court_complete_a_la_colonne", routes_courtes, 7, 3, true, false,
     sans(remplace(routes_courtes, 4,
                   "DEUX                      N045.10.00.000 E005.10.00.000 N045.20.00.000 E005.20.00.000"),
          3, 1)},
    {"une_ligne_vide_ne_prend_pas_le_nom", routes_courtes, 7, 1, true, false, sans(routes_courtes, 1, 1)},
    {"commentaire_d_une_section_de_routes_sans_question", routes_courtes, 7, 5, false, std::nullopt,
     sans(routes_courtes, 5, 1)},
    {"entete_d_une_section_de_routes_sans_question", routes_courtes, 7, 0, false, std::nullopt,
     sans(routes_courtes, 0, 1)},
    {"aucune_section", lignes_essai, code_aucune, 13, false, std::nullopt, lignes_essai},
    {"aucune_ligne_choisie", lignes_essai, 1, lignes_essai.size(), false, std::nullopt, lignes_essai},
};

// Empty fixture that only gives TEST_P its parameter type.
class Suppression : public testing::TestWithParam<t_cas> {};

} // namespace

TEST_P(Suppression, RemovesExactlyItsLines)
{
    const t_cas& c = GetParam();
    // Each case rebuilds its text, because the deletion is applied in place.
    t_texte texte = t_texte::depuis_chaines(c.texte);
    EXPECT_EQ(suppression_demande_route(texte, c.code, c.s), c.question);
    // The answer is passed even when no question was expected, with false as the default.
    const t_suppression r = preparer_suppression(texte, c.code, c.s, c.oui.value_or(false));
    appliquer_suppression(texte, r);
    EXPECT_EQ(texte.en_chaines(), c.attendu);
}

// gtest accepts only letters, digits and underscores in these names, which is why every nom is
// written that way.
INSTANTIATE_TEST_SUITE_P(Cas, Suppression, testing::ValuesIn(cas_suppression),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(SuppressionRelue, ARouteThatLosesItsFirstLineKeepsItsName)
{
    t_secteur s = secteur_lu();
    appliquer_suppression(s.texte_secteur, preparer_suppression(s.texte_secteur, 6, 25, false));
    relire(s);
    ASSERT_EQ(s.liste_sid.size(), 1u);
    // "XYZ" padded with 22 spaces is 25 characters, the width of the name column.
    EXPECT_EQ(s.liste_sid[0].nom, "XYZ" + std::string(22, ' '));
    EXPECT_EQ(s.liste_sid[0].points.size(), 2u);
    EXPECT_EQ(s.liste_sid[0].ligne, 26);
}
