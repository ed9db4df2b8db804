// Renaming a point that route and [GEO] lines name.

#include "editor/renommage.h"

#include "editor/document.h"
#include "editor/modification.h"
#include "model/progression.h"
#include "secteur_edition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Pads with blanks up to largeur but never shortens, so a name longer than the column is kept
// whole.
std::string pad(std::string texte, std::size_t largeur)
{
    texte.resize(std::max(texte.size(), largeur), ' ');
    return texte;
}

// A point field naming `nom` as the editor writes it.
std::string nomme(const std::string& nom)
{
    // A point field given by name is two 14-wide columns joined by a blank; for example, "BR"
    // becomes BR plus 12 blanks, a blank, then BR plus 12 blanks again.
    return pad(nom, 14) + " " + pad(nom, 14);
}

const std::string coord_a = "N045.00.00.000 E005.00.00.000";
// coord_b is the position of fix ALPHA, so a line giving that position only by coordinates does
// not count as naming ALPHA, as the [GEO] coordinate line shows.
const std::string coord_b = "N045.10.00.000 E005.10.00.000";

// 0-based lines in comments.
const std::vector<std::string> lignes = {
    "[INFO]", "S", "S_CTR", "LFXX", "N045.00.00.000", "E005.00.00.000", "60", "42", "2", "1", // 0-9
    "[VOR]",                                                                                  // 10
    "ABC  113.500 N045.30.00.000 E005.30.00.000",                                             // 11
    "ABCD 114.100 N045.40.00.000 E005.40.00.000",                                             // 12
    "[FIXES]",                                                                                // 13
    "ALPHA N045.10.00.000 E005.10.00.000",                                                    // 14
    "BR    N045.20.00.000 E005.20.00.000",                                                    // 15
    "[AIRPORT]",                                                                              // 16
    "LFLL 118.250 N045.43.34.000 E005.05.26.000 C",                                           // 17
    "[SID]",                                                                                  // 18
    pad("XYZ", 25) + " " + nomme("ALPHA") + " " + coord_b,                                    // 19
    pad("", 25) + " " + coord_b + " " + "ALPHA",                                              // 20
    pad("", 25) + " " + coord_a + " " + nomme("ABC"),                                         // 21
    // A name that only begins like ALPHA is another point.
    pad("", 25) + " " + nomme("ALPHAX") + " " + coord_a,       // 22
    "[ARTCC]",                                                 // 23
    pad("ZONE", 10) + " " + nomme("LFLL") + " " + nomme("BR"), // 24
    "[GEO]",                                                   // 25
    nomme("ALPHA") + " " + nomme("ALPHA") + " coast",          // 26
    coord_a + " " + coord_b + " coast",                        // 27
    "#define coast 255",                                       // 28
};

} // namespace

// lignes_nommant returns the 0-based indices of the text lines whose name fields resolve to the
// given point of the given section; the point's own definition line is not among them.
TEST(LignesNommant, TheLinesThatNameThePointAsTheReaderResolvesThem)
{
    const t_secteur s = secteur_lu(lignes);
    struct t_cas {
        t_section section;
        const char* nom;
        std::vector<std::size_t> attendues;
    };
    // ALPHA is named in a first field (19), as a last field cut short by the end of the line (20),
    // and twice on one [GEO] line that is listed once (26). The NDB section gives those same lines
    // here.
    const t_cas cas[] = {
        {t_section::fixes, "ALPHA", {19, 20, 26}},
        {t_section::fixes, "ALPHA ", {19, 20, 26}}, // the name column's blanks do not count
        {t_section::fixes, "BR", {24}},
        {t_section::vor, "ABC", {21}},
        // Only three characters of a VOR are compared: the reader never
        // resolves a 4-letter VOR name, so no line names ABCD.
        {t_section::vor, "ABCD", {}},
        {t_section::airport, "LFLL", {24}},
        {t_section::ndb, "ALPHA", {19, 20, 26}},
        {t_section::fixes, "NONE", {}},
        {t_section::fixes, "", {}},
    };
    for (const t_cas& c : cas)
        EXPECT_EQ(lignes_nommant(s, c.section, c.nom), c.attendues) << c.nom;
}

// ligne_renommee rewrites only the fields whose name is exactly the old name, keeping each in its
// columns, and returns every other line unchanged.
TEST(LigneRenommee, EachFieldNamingTheOldNameNamesTheNewInItsColumns)
{
    const t_renommage r{"ALPHA", "OMEGA", t_section::fixes, {}};
    struct t_cas {
        std::string ligne;
        t_section section;
        std::string attendue;
    };
    // The ALPHAX line and the coordinate-only [GEO] line come back exactly as given.
    const t_cas cas[] = {
        {lignes[19], t_section::sid, pad("XYZ", 25) + " " + nomme("OMEGA") + " " + coord_b},
        // The line ends in the field: no blanks added after the name.
        {lignes[20], t_section::sid, pad("", 25) + " " + coord_b + " OMEGA"},
        {lignes[22], t_section::sid, lignes[22]},
        {lignes[26], t_section::geo, nomme("OMEGA") + " " + nomme("OMEGA") + " coast"},
        {lignes[27], t_section::geo, lignes[27]},
    };
    for (const t_cas& c : cas)
        EXPECT_EQ(ligne_renommee(c.ligne, c.section, r), c.attendue) << c.ligne;

    // A shorter new name keeps the columns after it in place.
    const t_renommage court{"ALPHA", "AB", t_section::fixes, {}};
    // AB is padded back out to the 14-character column, so the coordinates after it keep their
    // offset.
    EXPECT_EQ(ligne_renommee(lignes[19], t_section::sid, court), pad("XYZ", 25) + " " + nomme("AB") + " " + coord_b);
}

// renommage_de returns the lines to rewrite only when the edited id differs from the selected
// element's id and some other line names the old one; otherwise it returns nullopt.
TEST(RenommageDe, OnlyANewNameThatOtherLinesNameAsks)
{
    t_secteur s = secteur_lu(lignes);
    struct t_cas {
        const char* nom;
        int code;
        int element;
        t_champs_edition champs;
        std::optional<std::vector<std::size_t>> lignes;
    };
    // Code 3 element 0 selects fix ALPHA, code 1 selects a VOR by its position in the table, and
    // code 4 selects airport LFLL. ABCD is named nowhere, so renaming it gives nothing.
    const t_cas cas[] = {
        {"fix renommé",
         3,
         0,
         {.id1 = "OMEGA", .lat1 = "N045.10.00.000", .long1 = "E005.10.00.000"},
         std::vector<std::size_t>{19, 20, 26}},
        {"fix déplacé seulement",
         3,
         0,
         {.id1 = "ALPHA", .lat1 = "N045.11.00.000", .long1 = "E005.10.00.000"},
         std::nullopt},
        {"VOR que rien ne nomme",
         1,
         1,
         {.id1 = "ABCE", .id2 = "114.100", .lat1 = "N045.40.00.000", .long1 = "E005.40.00.000"},
         std::nullopt},
        {"VOR renommé",
         1,
         0,
         {.id1 = "ABX", .id2 = "113.500", .lat1 = "N045.30.00.000", .long1 = "E005.30.00.000"},
         std::vector<std::size_t>{21}},
        {"aéroport renommé",
         4,
         0,
         {.id1 = "LFLY", .id2 = "118.250", .id3 = "C", .lat1 = "N045.43.34.000", .long1 = "E005.05.26.000"},
         std::vector<std::size_t>{24}},
    };
    for (const t_cas& c : cas) {
        // renommage_de takes both the selection and the prepared edit, so a refused edit stops the
        // case before it is checked.
        const t_selection etat = choix(s, c.code, c.element);
        const t_modification m = preparer_modification(s, etat, c.champs);
        ASSERT_FALSE(m.refuse) << c.nom;
        const auto r = renommage_de(s, etat, m);
        ASSERT_EQ(r.has_value(), c.lignes.has_value()) << c.nom;
        if (r) {
            EXPECT_EQ(r->lignes, *c.lignes) << c.nom;
        }
    }
}

// modifier_et_renommer applies the fix edit and the renaming of every line that names the fix as
// one undo step.
TEST(ModifierEtRenommer, OneStepThatUndoesWhole)
{
    t_vue vue;
    t_document d(vue);
    t_progression_muette progression;
    ASSERT_TRUE(d.importer("essai.sct", t_texte::depuis_chaines(lignes), progression).reussi);
    const t_texte avant = d.secteur().texte_secteur;
    // The first SID point names ALPHA and must keep this position once both the fix and the route
    // say OMEGA.
    const t_coord position_route = d.secteur().liste_sid.at(0).points.at(0).point1;

    const t_selection etat = choix(d.secteur(), 3, 0);
    const t_modification m =
        preparer_modification(d.secteur(), etat, {.id1 = "OMEGA", .lat1 = "N045.10.00.000", .long1 = "E005.10.00.000"});
    const auto r = renommage_de(d.secteur(), etat, m);
    ASSERT_TRUE(r);
    // The centre is moved beforehand so that any recentring by the edit would show.
    vue.centre_vue = {46.0f, 6.0f};
    d.modifier_et_renommer(etat, m, *r);
    EXPECT_EQ(vue.centre_vue, (t_coord{46.0f, 6.0f})); // the view stays where it was

    const t_secteur& apres = d.secteur();
    EXPECT_EQ(lignes_differentes(avant, apres.texte_secteur), (std::set<std::size_t>{14, 19, 20, 26}));
    EXPECT_EQ(apres.liste_fixes.at(0).nom, "OMEGA");
    // The routes, read again, still reach the renamed fix.
    EXPECT_EQ(apres.liste_sid.at(0).points.at(0).point1, position_route);
    EXPECT_TRUE(lignes_nommant(apres, t_section::fixes, "ALPHA").empty());
    EXPECT_EQ(lignes_nommant(apres, t_section::fixes, "OMEGA"), (std::vector<std::size_t>{19, 20, 26}));

    // Undo restores the whole text and the tables together, and redo replays both parts.
    ASSERT_TRUE(d.annuler());
    EXPECT_EQ(d.secteur().texte_secteur, avant);
    EXPECT_EQ(d.secteur().liste_fixes.at(0).nom, "ALPHA");
    EXPECT_FALSE(d.annuler()); // one step, not two
    ASSERT_TRUE(d.retablir());
    EXPECT_EQ(d.secteur().liste_fixes.at(0).nom, "OMEGA");
}
