/*
 * Checks the helpers that recognise section headers, split #define lines, and list or locate
 * bracketed lines in a sector text. Each test runs a table of lines through one helper and
 * compares each result, so a new case is one more row.
 */
#include "sctfile/format_sct.h"

#include "model/cp1252.h"

#include <gtest/gtest.h>

TEST(FormatSct, HeadersIgnoreCaseAndTrailingBlanksButNotALeadingBlank)
{
    // Only letter case and what follows the closing bracket as blanks or the trailing bytes of the
    // GEO row are forgiven. A leading blank, an inner blank, a missing bracket or a word after the
    // bracket gives aucune. So does [DEFINE], which names no bracketed section.
    const std::pair<std::string_view, t_section> cas[] = {
        {"[VOR]", t_section::vor},
        {"[vor]", t_section::vor},
        {"[Low Airway]", t_section::low_airway},
        {"[ARTCC HIGH]", t_section::artcc_high},
        {"[INFO]", t_section::info},
        {std::string_view("[GEO] \t\x01\0", 9), t_section::geo},
        {" [VOR]", t_section::aucune},
        {"[VOR] x", t_section::aucune},
        {"[VOR", t_section::aucune},
        {"[ VOR]", t_section::aucune},
        {"[LOWAIRWAY]", t_section::aucune},
        {"[DEFINE]", t_section::aucune},
        {"[]", t_section::aucune},
        {"", t_section::aucune},
    };
    for (const auto& [ligne, attendue] : cas)
        EXPECT_EQ(section_de_l_entete(ligne), attendue) << ligne;
}

TEST(FormatSct, DefineTakesTheSecondAndThirdPiecesBetweenSingleSpaces)
{
    struct t_cas {
        std::string_view ligne;
        std::string_view nom;
        std::string_view valeur;
    };
    // The line is cut at single spaces. The second piece is the name, upper-cased in its ASCII
    // letters only (é stays as it is), and the third piece is the value. Later pieces are dropped
    // and a missing piece is empty. A double space yields an empty piece, so "#define  X 255" has
    // an empty name and X as its value.
    const t_cas cas[] = {
        {"#define COAST 255", "COAST", "255"},
        {"#define coast clRed", "COAST", "clRed"},
        {";#define X 255", "X", "255"},
        // A blank after the semicolon shifts the pieces.
        {"; #define X 255", "#DEFINE", "X"},
        {"#define  X 255", "", "X"},
        {"#define X", "X", ""},
        {"#define", "", ""},
        {"#define été 1 extra"_cp1252, "éTé"_cp1252, "1"},
    };
    for (const t_cas& c : cas) {
        // The line number passed in is stored as given.
        const t_define d = lire_define(c.ligne, 7);
        EXPECT_EQ(d.nom, c.nom) << c.ligne;
        EXPECT_EQ(d.valeur, c.valeur) << c.ligne;
        EXPECT_EQ(d.ligne, 7);
    }
}

TEST(FormatSct, SectionNamesListEveryBracketedLineInFileOrder)
{
    const t_texte texte = t_texte::depuis_chaines({
        "[INFO]",
        "  [vor] x",
        "\t[A]B]c",
        "[GEO]",
        "; [COMMENT]",
        "[sans fin",
        "[]",
        "[GEO]",
        "x [NDB]",
    });
    // Leading blanks and tabs are skipped, and the name runs to the last closing bracket, so
    // "[A]B]c" gives A]B. Lines starting with another character, or lacking "]", are left out;
    // duplicates stay in file order.
    EXPECT_EQ(noms_des_sections(texte), (std::vector<std::string>{"INFO", "vor", "A]B", "GEO", "", "GEO"}));
}

TEST(FormatSct, AHeaderIsFoundAsTheWholeLineLetterCaseAside)
{
    const t_texte texte = t_texte::depuis_chaines({
        "[INFO]",
        " [VOR]",
        "[VOR] ",
        "; [NDB]",
        "[vor]",
        "[VOR]",
        "[ndb]x",
        "[Regions]",
        "[LOW AIRWAY]",
        "[MA SECTION]",
    });
    // Lookup by name matches only the whole line "[name]" with case ignored. So " [VOR]" and
    // "[VOR] " are passed over, and both VOR and vor resolve to zero-based index 4.
    const std::pair<std::string_view, std::optional<std::size_t>> par_nom[] = {
        {"INFO", 0},       {"VOR", 4},    {"vor", 4},          {"NDB", std::nullopt},
        {"REGIONS", 7},    {"ma section", 9}, {"MA", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [nom, attendue] : par_nom)
        EXPECT_EQ(ligne_de_l_entete(texte, nom), attendue) << nom;
    // A section is looked up through its header text; define and aucune have no header line to
    // find.
    const std::pair<t_section, std::optional<std::size_t>> par_section[] = {
        {t_section::vor, 4},
        {t_section::low_airway, 8},
        {t_section::regions, 7},
        {t_section::ndb, std::nullopt},
        {t_section::define, std::nullopt},
        {t_section::aucune, std::nullopt},
    };
    for (const auto& [section, attendue] : par_section)
        EXPECT_EQ(ligne_de_l_entete(texte, section), attendue) << entete_section(section);
}
