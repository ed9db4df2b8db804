// A map's sections added to an open sector: where each line goes, and the
// document's one step.
#include "editor/ajout_carte.h"
#include "editor/document.h"
#include "sctfile/import_encodage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a text from plain strings, one line each, so the tests can write sectors and maps as
// lists.
t_texte texte(const std::vector<std::string>& lignes)
{
    return t_texte::depuis_chaines(lignes);
}

// What the import of a map gives: colour names, [INFO], then the sections,
// and the note of the source's form, which the sector needs not.
const t_texte carte = texte({
    "#define DEFAUT 16777215",
    "#define COTE 65280",
    "[INFO]",
    "CARTE",
    "SIG",
    "[GEO]",
    ";description: Bord",
    "N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 DEFAUT",
    "[REGIONS]",
    "REGIONNAME Aire",
    "COTE N045.00.00.000 E005.00.00.000",
    "N045.00.00.000 E005.01.00.000",
    "N045.01.00.000 E005.01.00.000",
    "[LABELS]",
    "\"Tour\" N045.00.00.000 E005.00.00.000 DEFAUT",
    *ligne_forme_source({t_codage::utf8, false, t_fins_de_ligne::lf}),
});

} // namespace

TEST(AjoutCarte, EachSectionGoesToTheEndOfItsOwn)
{
    // Line numbers are 0-based; the sector already defines COTE, has a blank line after its [GEO]
    // records, and has no [REGIONS] or [LABELS].
    t_texte t = texte({
        "; secteur",          // 0
        "#define COTE 255",   // 1
        "[INFO]",             // 2
        "NORD",               // 3
        "[GEO]",              // 4
        "N044.00.00.000 E004.00.00.000 N044.10.00.000 E004.10.00.000 COTE", // 5
        "",                   // 6
        "[VOR]",              // 7
        "TOU  117.700 N045.10.00.000 E005.10.00.000", // 8
    });
    // Preparing leaves t as it is; it lists the insertions, and only the apply step changes the
    // text.
    const t_ajout_carte a = preparer_ajout_carte(t, carte);
    // The colour names go after the sector's own, but for COTE, which it
    // defines already; [GEO] after its last line, before the blank one;
    // the sections it lacks at its end.
    ASSERT_EQ(a.insertions.size(), 3u);
    // The first line touched is 2, where DEFAUT goes right after the sector's last #define.
    EXPECT_EQ(a.premiere(), 2u);
    appliquer_ajout_carte(t, a);
    // The map's [INFO] lines and its closing source-form line are not copied, while its
    // ;description comment comes along with its [GEO] record.
    EXPECT_EQ(t.en_chaines(), (std::vector<std::string>{
                                  "; secteur",
                                  "#define COTE 255",
                                  "#define DEFAUT 16777215",
                                  "[INFO]",
                                  "NORD",
                                  "[GEO]",
                                  "N044.00.00.000 E004.00.00.000 N044.10.00.000 E004.10.00.000 COTE",
                                  ";description: Bord",
                                  "N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 DEFAUT",
                                  "",
                                  "[VOR]",
                                  "TOU  117.700 N045.10.00.000 E005.10.00.000",
                                  "[REGIONS]",
                                  "REGIONNAME Aire",
                                  "COTE N045.00.00.000 E005.00.00.000",
                                  "N045.00.00.000 E005.01.00.000",
                                  "N045.01.00.000 E005.01.00.000",
                                  "[LABELS]",
                                  "\"Tour\" N045.00.00.000 E005.00.00.000 DEFAUT",
                              }));
}

TEST(AjoutCarte, TheLastSectionOfAHeaderTakesTheLines)
{
    // Two headers name the labels section, the case aside, and the sector has no #define at all,
    // so it also lacks COTE.
    t_texte t = texte({"[labels]", "\"A\" N045.00.00.000 E005.00.00.000 X", "[GEO]", "[LABELS]", "; vide"});
    appliquer_ajout_carte(t, preparer_ajout_carte(t, carte));
    const std::vector<std::string> l = t.en_chaines();
    // 5 lines of its own, both colour names, 2 [GEO] lines, 1 label and 5 [REGIONS] lines: 5 + 2 +
    // 2 + 1 + 5 = 15.
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l[0], "#define DEFAUT 16777215");
    EXPECT_EQ(l[2], "[labels]");
    EXPECT_EQ(l[3], "\"A\" N045.00.00.000 E005.00.00.000 X");
    EXPECT_EQ(l[4], "[GEO]");
    EXPECT_EQ(l[5], ";description: Bord");
    // The label goes after the last line of the second header, [LABELS], and not after the first
    // one's record.
    EXPECT_EQ(l[7], "[LABELS]");
    EXPECT_EQ(l[8], "; vide");
    EXPECT_EQ(l[9], "\"Tour\" N045.00.00.000 E005.00.00.000 DEFAUT");
    // [REGIONS], which the sector lacks, is added after everything else.
    EXPECT_EQ(l[10], "[REGIONS]");
}

TEST(AjoutCarte, TheDocumentAddsTheMapAsOneStep)
{
    t_vue vue;
    t_document d(vue);
    t_progression_muette progression;
    ASSERT_TRUE(d.charger(VELTARO_FIXTURES "/fenetres/editeur.sct", progression).reussi);
    const std::vector<std::string> avant = d.secteur().texte_secteur.en_chaines();
    const std::size_t geo = d.secteur().liste_geo.size();
    const std::vector<std::string> sections = d.secteur().sections_trouvees;
    d.ajouter_carte(carte);
    // The map has one [GEO] record; its comment line adds no element.
    EXPECT_EQ(d.secteur().liste_geo.size(), geo + 1);
    // The sections the fixture lacked are listed after its own.
    std::vector<std::string> listees = sections;
    listees.insert(listees.end(), {"REGIONS", "LABELS"});
    EXPECT_EQ(d.sections(), listees);
    // The added record's colour name DEFAUT is resolved through the added #define: 16777215 is
    // 0xFFFFFF.
    EXPECT_EQ(d.secteur().liste_geo.back().couleur, 0xFFFFFF);
    EXPECT_TRUE(d.modifie());
    // The step's name carries SIG, a line of the map's [INFO].
    EXPECT_EQ(d.historique().nom_annulation(), "ajout carte SIG");
    // One undo restores the text, the elements and the section list, clears the modified flag and
    // leaves nothing more to undo, so the whole addition was a single step.
    ASSERT_TRUE(d.annuler());
    EXPECT_EQ(d.secteur().texte_secteur.en_chaines(), avant);
    EXPECT_EQ(d.secteur().liste_geo.size(), geo);
    EXPECT_EQ(d.sections(), sections);
    EXPECT_FALSE(d.modifie());
    EXPECT_FALSE(d.historique().peut_annuler());
}
