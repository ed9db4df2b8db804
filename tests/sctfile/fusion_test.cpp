/*
 * Tests merging a second sector text into one already read. ajouter_secteur works on lines in
 * memory, while fusionner_secteur reads a file from disk and has the writer rebuild the text. The
 * tests load a sector with one element in every section, merge more lines, and check per section
 * which elements are kept, dropped or joined. They also check how coordinate errors are reported
 * and what the rebuilt text holds.
 */
#include "sctfile/fusion.h"

#include "model/cp1252.h"
#include "sctfile/chargement.h"
#include "sctfile/lecteur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace {

// Right-pads with blanks up to largeur; a longer text is kept whole, never cut.
std::string pad(std::string texte, std::size_t largeur)
{
    texte.resize(std::max(texte.size(), largeur), ' ');
    return texte;
}

// Each point is exactly 29 characters, the width route pads its first point to, so route lines
// made from them keep fixed columns.
const std::string P1 = "N045.30.00.000 E005.30.00.000";
const std::string P2 = "N045.45.00.000 E005.45.00.000";
const std::string P3 = "N046.00.00.000 E006.00.00.000";

// Builds a route line: the name padded to largeur, then the first point padded to 29, then the
// second, each separated by one blank. With the default 25, route("SID1", P1, P2) starts P1 at
// column 27. An empty name makes a continuation line; ARTCC rows pass 10.
std::string route(const std::string& nom, const std::string& a, const std::string& b, std::size_t largeur = 25)
{
    return pad(nom, largeur) + " " + pad(a, 29) + " " + b;
}

// A sector named `nom` with one element or route in every section.
std::vector<std::string> secteur(const std::string& nom)
{
    // The ten lines from [INFO] on (the name comes first) fill the info block, with the define on
    // index 10, so [VOR] sits at index 11; a later test inserts sections there. SID and LOW AIRWAY
    // end with a continuation line and ARTCC repeats its name, so those routes hold two segments.
    return {
        "[INFO]", nom, "CALL", "LFXX", "N045.30.00.000", "E005.30.00.000", "60", "42", "2", "1",
        "#define COTE 255",
        "[VOR]", "ABC  114.50  " + P1,
        "[NDB]", "NB    350.0   " + P1,
        "[FIXES]", "FIXAA " + P2,
        "[AIRPORT]", "LFPG 118.15  " + P1 + " C",
        "[RUNWAY]", "09  27  090 270 " + P1 + " " + P2,
        "[SID]", route("SID1", P1, P2), route("", P2, P3),
        "[STAR]", route("STAR1", P1, P2),
        "[LOW AIRWAY]", route("A1", P1, P2), route("", P2, P3),
        "[HIGH AIRWAY]", route("UA1", P1, P2),
        "[ARTCC]", route("FIR", P1, P2, 10), route("FIR", P2, P3, 10),
        "[ARTCC LOW]", route("TMA", P1, P2, 10),
        "[ARTCC HIGH]", route("UIR", P1, P2, 10),
        "[GEO]", P1 + " " + P2 + " COTE",
    };
}

// Reads the lines into a fresh sector with a progress that reports nothing; line numbers in errors
// count these lines from 1.
t_secteur charge(const std::vector<std::string>& lignes)
{
    t_secteur s;
    t_progression_muette p;
    s.texte_secteur = t_texte::depuis_chaines(lignes);
    lire_secteur(s, p);
    return s;
}

// Merges the lines into a sector already read, with the same silent progress.
void fusionne(t_secteur& s, const std::vector<std::string>& lignes)
{
    t_texte t = t_texte::depuis_chaines(lignes);
    t_progression_muette p;
    ajouter_secteur(s, t, p);
}

// Sums point pairs over all routes, so a check holds however the segments are split into routes.
std::size_t segments(const std::vector<ROUTE>& routes)
{
    std::size_t n = 0;
    for (const ROUTE& r : routes)
        n += r.points.size();
    return n;
}

} // namespace

TEST(AjouterSecteur, MergingAFileIntoItselfAddsOnlyAirwaysAndInfo)
{
    // Merging the same file meets every duplicate rule at once: every section keeps its single
    // element except the two airway sections.
    t_secteur s = charge(secteur("A"));
    const t_secteur avant = s;
    fusionne(s, secteur("A"));
    EXPECT_EQ(s.liste_define.size(), avant.liste_define.size());
    EXPECT_EQ(s.liste_vor.size(), 1u);
    EXPECT_EQ(s.liste_ndb.size(), 1u);
    EXPECT_EQ(s.liste_fixes.size(), 1u);
    EXPECT_EQ(s.liste_airport.size(), 1u);
    EXPECT_EQ(s.liste_runway.size(), 1u);
    EXPECT_EQ(segments(s.liste_sid), 2u);
    EXPECT_EQ(segments(s.liste_star), 1u);
    EXPECT_EQ(segments(s.liste_artcc), 2u);
    EXPECT_EQ(s.liste_artcc_low.size(), 1u);
    EXPECT_EQ(s.liste_artcc_high.size(), 1u);
    EXPECT_EQ(s.liste_geo.size(), 1u);
    // Every HIGH AIRWAY route is copied; LOW AIRWAY segments join the route of that name.
    ASSERT_EQ(s.liste_high_airway.size(), 2u);
    ASSERT_EQ(s.liste_low_airway.size(), 1u);
    // A1 loaded with its named line and one continuation, two segments; the merge adds its two
    // again.
    EXPECT_EQ(s.liste_low_airway[0].points.size(), 4u);
    // The info block is added even when identical: the second entry starts with the merged name.
    EXPECT_EQ(s.liste_info.size(), 2u);
    EXPECT_EQ(s.liste_info[1][0], "A");
    EXPECT_FALSE(s.erreur_lecture);
}

struct CasFusion {
    const char* nom;
    std::vector<std::string> lignes;
    std::function<void(const t_secteur&)> verifier;
};

TEST(AjouterSecteur, DuplicateRulesOfEachSection)
{
    // Each case gives the merged lines and a check run on sector A after the merge.
    const CasFusion cas[] = {
        {"a VOR of a known name keeps the loaded one",
         {"[VOR]", "ABC  999.99  " + P3, "XYZ  113.00  " + P3},
         [](const t_secteur& s) {
             ASSERT_EQ(s.liste_vor.size(), 2u);
             // The loaded frequency stays, with the trailing blank its column left in it.
             EXPECT_EQ(s.liste_vor[0].frequence, "114.50 ");
             EXPECT_EQ(s.liste_vor[1].nom, "XYZ ");
             EXPECT_EQ(s.liste_vor[1].ligne, 0); // numbered by the writer only
         }},
        {"names are compared exactly, trailing blanks and case included",
         {"[VOR]", "abc  114.50  " + P1, "[FIXES]", "FIXAA" + std::string(" ") + P3, "FIXA  " + P3},
         [](const t_secteur& s) {
             EXPECT_EQ(s.liste_vor.size(), 2u);
             ASSERT_EQ(s.liste_fixes.size(), 2u);
             // FIXAA followed by one blank has the loaded fix's name and is dropped; "FIXA"
             // followed by two blanks is the new name "FIXA ".
             EXPECT_EQ(s.liste_fixes[1].nom, "FIXA ");
         }},
        {"a header is found whatever its case but not with trailing blanks",
         {"[ndb]", "NEW   350.0   " + P1, "[AIRPORT] ", "LFLL 118.15  " + P1 + " C"},
         [](const t_secteur& s) {
             EXPECT_EQ(s.liste_ndb.size(), 2u);
             // "[AIRPORT] " is not taken as a header, so LFLL under it is not read.
             EXPECT_EQ(s.liste_airport.size(), 1u);
         }},
        {"runways with the same ends but other designators are not added",
         {"[RUNWAY]", "18  36  180 360 " + P1 + " " + P2, "18  36  180 360 " + P2 + " " + P1},
         [](const t_secteur& s) {
             ASSERT_EQ(s.liste_runway.size(), 2u);
             // The first runway has the loaded ends in the same order and is dropped; the second
             // has them swapped and is added.
             EXPECT_EQ(s.liste_runway[1].extremite1, s.liste_runway[0].extremite2);
         }},
        {"a SID of a known name is skipped with its continuation lines",
         {"[SID]", route("SID1", P3, P3), route("", P3, P3), route("SID2", P1, P3), route("", P3, P1)},
         [](const t_secteur& s) {
             ASSERT_EQ(s.liste_sid.size(), 2u);
             // The known SID1 keeps its own two segments; SID2 comes in with its continuation.
             EXPECT_EQ(s.liste_sid[0].points.size(), 2u);
             EXPECT_EQ(s.liste_sid[1].points.size(), 2u);
         }},
        {"an ARTCC boundary repeating its name on every line keeps all its segments",
         {"[ARTCC]", route("NEW", P1, P2, 10), route("NEW", P2, P3, 10), route("NEW", P3, P1, 10)},
         [](const t_secteur& s) {
             ASSERT_EQ(s.liste_artcc.size(), 2u);
             // A line repeating the previous line's name continues that route, so NEW is one route
             // of three segments.
             EXPECT_EQ(s.liste_artcc[1].points.size(), 3u);
         }},
        {"LOW AIRWAY segments join the last route of that name",
         {"[LOW AIRWAY]", route("B2", P1, P2), route("A1", P3, P1), route("", P1, P3)},
         [](const t_secteur& s) {
             ASSERT_EQ(s.liste_low_airway.size(), 2u);
             // B2 becomes a new route after A1; the A1 line and its continuation add two segments
             // to the loaded A1.
             EXPECT_EQ(s.liste_low_airway[0].points.size(), 4u);
             EXPECT_EQ(s.liste_low_airway[1].points.size(), 1u);
         }},
        {"route points name the merged fixes",
         {"[FIXES]", "NEWFX " + P3, "[STAR]", route("STAR2", "NEWFX", "ABC")},
         [](const t_secteur& s) {
             ASSERT_EQ(s.liste_star.size(), 2u);
             // NEWFX resolves to P3 through the merged file's own fixes, ABC to the loaded VOR at
             // P1.
             EXPECT_EQ(s.liste_star[1].points[0].point1, (t_coord{46.0f, 6.0f}));
             EXPECT_EQ(s.liste_star[1].points[0].point2, (t_coord{45.5f, 5.5f}));
         }},
        {"a GEO line is compared with the lines loaded before the merge only",
         {"#define NOUVEAU clLime", "[GEO]", P1 + " " + P2 + " COTE", P2 + " " + P3 + " COTE", P2 + " " + P3 + " NOUVEAU"},
         [](const t_secteur& s) {
             // The first GEO line equals a loaded one and is dropped. The third has the ends of
             // the second, but the second was merged, not loaded, so both are kept.
             ASSERT_EQ(s.liste_geo.size(), 3u);
             EXPECT_EQ(s.liste_geo[1].couleur, 255);
             // clLime resolves through the merged define to 0x00FF00.
             EXPECT_EQ(s.liste_geo[2].couleur, 0x00FF00);
             EXPECT_EQ(s.liste_geo[2].nom_couleur, "NOUVEAU");
         }},
        {"a known define keeps its value and a new one goes last",
         {"#define COTE 0", "#define nouveau clLime"},
         [](const t_secteur& s) {
             ASSERT_EQ(s.liste_define.size(), 2u);
             // COTE was known, so its merged value 0 is ignored; the lower-case new name is stored
             // upper-cased.
             EXPECT_EQ(s.liste_define[0].valeur, "255");
             EXPECT_EQ(s.liste_define[1].nom, "NOUVEAU");
         }},
    };
    for (const CasFusion& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh load for each case, so no case sees another's merge.
        t_secteur s = charge(secteur("A"));
        fusionne(s, c.lignes);
        c.verifier(s);
    }
}

TEST(AjouterSecteur, ManyRunwaysAndSignedZerosAreComparedAsNumbers)
{
    std::vector<std::string> pistes{"[RUNWAY]"};
    // Forty runways whose first ends differ only in the thousandths field (100 to 139), all ending
    // at P2, plus one at 0, 0: all 41 differ and are read.
    for (int i = 0; i < 40; ++i)
        pistes.push_back("09  27  090 270 N045.30.00." + std::to_string(100 + i) + " " + P1.substr(15) + " " + P2);
    pistes.push_back("18  36  180 360 N000.00.00.000 E000.00.00.000 " + P2);
    t_secteur s = charge(pistes);
    ASSERT_EQ(s.liste_runway.size(), 41u);
    pistes.back() = "18  36  180 360 S000.00.00.000 W000.00.00.000 " + P2; // -0 equals +0
    // Merging the same forty again, the zero runway as south and west, and one runway from P3 adds
    // only the last: 42.
    pistes.push_back("18  36  180 360 " + P3 + " " + P2);
    fusionne(s, pistes);
    ASSERT_EQ(s.liste_runway.size(), 42u);
    EXPECT_EQ(s.liste_runway.back().extremite1, (t_coord{46.0f, 6.0f}));
}

TEST(AjouterSecteur, ReportsFailedCoordinatesWithTheMergedFileLineNumbers)
{
    t_secteur s = charge({"[INFO]", "A", "B", "C", "N045.30.00.000", "E005.30.00.000", "", "", "", "",
                          "[VOR]", "BAD  114.50  N045.30"});
    ASSERT_TRUE(s.erreur_lecture);
    ASSERT_EQ(s.lignes_erreur, (std::vector<std::int32_t>{12}));
    fusionne(s, {"[RUNWAY]", "09  27  090 270 N045.30.00.000 E005.30.00.000 N045.30.00.000 E005-30",
                 "[GEO]", "N045-30-00-000 E005.30.00.000 " + P2 + " X"});
    EXPECT_TRUE(s.liste_runway.empty()); // a runway whose end fails is not added
    EXPECT_EQ(s.liste_geo.size(), 1u);   // a GEO line is, at 0, 0
    EXPECT_EQ(s.liste_geo[0].point1, (t_coord{}));
    // Each failed line adds a carriage return, its number in the merged file, and its two
    // coordinate fields run together.
    EXPECT_EQ(s.message_erreurs,
              "erreur de coordonnée ligne: \r2: N045.30.00.000E005-30\r4: N045-30-00-000E005.30.00.000"_cp1252);
    // The list keeps the lines of the earlier read.
    EXPECT_EQ(s.lignes_erreur, (std::vector<std::int32_t>{12, 2, 4}));
}

class FusionnerSecteur : public testing::Test {
protected:
    void SetUp() override
    {
        // One directory per process id, so concurrent runs of the test binary do not share files;
        // TearDown removes it with all it holds.
        dossier = std::filesystem::temp_directory_path() / ("veltaro_fusion_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dossier);
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }

    std::string ecrire(const std::string& nom, const std::vector<std::string>& lignes)
    {
        const std::string chemin = (dossier / nom).string();
        // Binary mode keeps the CR LF ends exactly as written on every platform.
        std::ofstream f(chemin, std::ios::binary);
        for (const std::string& l : lignes)
            f << l << "\r\n";
        return chemin;
    }

    std::filesystem::path dossier;
};

TEST_F(FusionnerSecteur, CaptionListsTheSectorsNewestFirstAndTheTextIsRewritten)
{
    t_secteur s;
    t_progression_muette p;
    ASSERT_TRUE(charger_secteur(s, ecrire("a.sct", secteur("A")), p).reussi);
    auto b = secteur("B");
    b.push_back("[autre]");
    const std::string chemin_b = ecrire("b.sct", b);
    // The info values as the boxes hold them, handed to the merge.
    const t_textes_info boites{"A", "CALL", "LFXX", "N045.30.00.000", "E005.30.00.000", "60", "42", "2", "1"};

    // The list names sections already known; "vor" matches [VOR] whatever the case.
    const t_resultat_fusion r = fusionner_secteur(s, boites, chemin_b, {"INFO", "vor"}, p);
    ASSERT_TRUE(r.reussi);
    // Newest first, each name followed by a comma and a blank.
    EXPECT_EQ(r.titre_secteur, "B, A, ");
    // Names and sources stay in load order, while the sector now points at the merged file.
    EXPECT_EQ(s.noms_secteurs, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(s.fichiers_sources.size(), 2u);
    EXPECT_EQ(s.fichiers_sources[1], chemin_b);
    EXPECT_EQ(s.fichier_secteur, chemin_b);
    EXPECT_EQ(s.sections_trouvees.back(), "autre");
    // Names the list lacked, compared without regard to case, in file order.
    EXPECT_EQ(r.nouvelles_sections.front(), "NDB");
    EXPECT_EQ(r.nouvelles_sections.back(), "autre");
    // The writer has rebuilt the text: its header names both files.
    EXPECT_EQ(s.texte_secteur[3], ";  " + chemin_b);
    // Element line numbers follow the rewritten text: the second HIGH AIRWAY route, b's, is on a
    // line starting with its name.
    EXPECT_EQ(s.lignes_secteur.size(), s.texte_secteur.size());
    EXPECT_EQ(s.texte_secteur[static_cast<std::size_t>(s.liste_high_airway[1].ligne - 1)].substr(0, 3), "UA1");
}

TEST_F(FusionnerSecteur, AFileThatCannotBeReadChangesNothing)
{
    t_secteur s;
    t_progression_muette p;
    ASSERT_TRUE(charger_secteur(s, ecrire("a.sct", secteur("A")), p).reussi);
    const auto texte = s.texte_secteur;
    const auto sources = s.fichiers_sources;
    const std::string absent = (dossier / "absent.sct").string();
    // A NUL byte makes this file not text; the absent path fails before any reading.
    const std::string binaire = ecrire("binaire.sct", {std::string("[VOR]\0\177ELF", 9)});
    for (const auto& [chemin, erreur] :
         {std::pair{absent, "impossible de lire le fichier \u00AB " + absent + " \u00BB : fichier introuvable"},
          std::pair{binaire, "\u00AB " + binaire + " \u00BB n'est pas un fichier texte"}}) {
        // Empty boxes and an empty section list; the failure must leave text, sources and info as
        // they were.
        const t_resultat_fusion r = fusionner_secteur(s, {}, chemin, {}, p);
        EXPECT_FALSE(r.reussi);
        EXPECT_EQ(r.erreur, erreur);
        EXPECT_EQ(s.texte_secteur, texte);
        EXPECT_EQ(s.fichiers_sources, sources);
        EXPECT_EQ(s.liste_info.size(), 1u);
    }
}

// The sections the writer cannot rebuild follow its text, those of the
// loaded sector first, then those of the merged file, each unchanged; a
// second merge keeps them once.
TEST_F(FusionnerSecteur, SectionsNotReadAreKeptAfterTheWrittenText)
{
    auto a = secteur("A");
    // Inserted at index 11, just before [VOR], so REGIONS sits among the read sections; LABELS
    // follows GEO at the end.
    a.insert(a.begin() + 11, {"[REGIONS]", "REGIONNAME Mer", "COTE N045.00.00.000 E005.00.00.000", ""});
    a.insert(a.end(), {"[LABELS]", "\"Lyon\" N045.45.00.000 E004.50.00.000 COTE"});
    auto b = secteur("B");
    // b adds a section not read, then a second [vor] header with a new VOR under it.
    b.insert(b.end(), {"[FREETEXT]", "N045.45.00.000:E004.50.00.000:Lyon:; note", "[vor]", "XYZ  114.50  " + P1});
    t_secteur s;
    t_progression_muette p;
    ASSERT_TRUE(charger_secteur(s, ecrire("a.sct", a), p).reussi);
    ASSERT_TRUE(fusionner_secteur(s, {}, ecrire("b.sct", b), {}, p).reussi);

    const std::vector<std::string> gardees = {"[REGIONS]",
                                              "REGIONNAME Mer",
                                              "COTE N045.00.00.000 E005.00.00.000",
                                              "",
                                              "[LABELS]",
                                              "\"Lyon\" N045.45.00.000 E004.50.00.000 COTE",
                                              "[FREETEXT]",
                                              "N045.45.00.000:E004.50.00.000:Lyon:; note"};
    // The last lines of the text: the kept sections and the two lines before them.
    auto fin = [&] {
        const auto lignes = s.texte_secteur.en_chaines();
        return std::vector<std::string>(lignes.end() - static_cast<std::ptrdiff_t>(gardees.size()) - 2, lignes.end());
    };
    // Two ";" lines precede the kept sections, whose lines from a come before those from b.
    std::vector<std::string> attendu = {";", ";"};
    attendu.insert(attendu.end(), gardees.begin(), gardees.end());
    EXPECT_EQ(fin(), attendu);
    EXPECT_EQ(s.lignes_secteur.size(), s.texte_secteur.size());
    // The second [VOR] of b is not read, by the merge as by the reader.
    EXPECT_EQ(s.liste_vor.size(), 1u);

    // A third merge must not append the kept sections again.
    ASSERT_TRUE(fusionner_secteur(s, {}, ecrire("c.sct", secteur("C")), {}, p).reussi);
    EXPECT_EQ(fin(), attendu);
}
