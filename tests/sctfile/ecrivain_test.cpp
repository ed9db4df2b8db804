/*
 * Tests ecrire_secteur, which rebuilds texte_secteur from a t_secteur. It writes a header naming
 * the source files and sectors, the nine INFO values and the defines, then every section in a
 * fixed order with padded columns. For each line it records the section, element index and segment
 * in lignes_secteur, and it stores each element's 1-based line back into the element. boites_info
 * and petit_secteur give one item per section. The other tests cover Windows-1252 paths, control
 * characters in header names, progress reports and writing twice.
 */
#include "sctfile/ecrivain.h"

#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The nine INFO values, written one per line in this order under [INFO].
t_textes_info boites_info()
{
    return {"SECTEUR A", "LFXX_CTR", "LFXX", "N045.30.00.000", "E005.30.00.000", "60", "42", "2.5", "1"};
}

// One element or route per section, with names shorter than their columns.
t_secteur petit_secteur()
{
    t_secteur s;
    s.fichiers_sources = {"/tmp/a.sct"};
    s.noms_secteurs = {"SECTEUR A"};
    s.liste_define.push_back({"COTE", "255", 7});
    VOR v;
    v.nom = "LMG";
    v.frequence = "114.50";
    // 45.5 degrees is 45 degrees and 30 minutes, written N045.30.00.000.
    v.position = {45.5f, 5.5f};
    // The comment is written right after ';', so its leading space gives "; Limoges".
    v.commentaire = " Limoges";
    s.liste_vor.push_back(v);
    VOR n;
    n.nom = "AB";
    n.frequence = "350.0";
    n.position = {-12.0f, -1.25f};
    s.liste_ndb.push_back(n);
    FIXE f;
    f.nom = "ABCDE";
    f.position = {45.5f, 5.5f};
    s.liste_fixes.push_back(f);
    Airport a;
    a.nom = "LFPG";
    a.frequence = "118.15";
    a.position = {45.5f, 5.5f};
    // An empty class leaves its column blank, hence the spaces before ';' on the airport line.
    a.classe = "";
    s.liste_airport.push_back(a);
    RUNWAY p;
    p.numero1 = "09";
    p.numero2 = "27";
    p.cap1 = "090";
    p.cap2 = "270";
    p.extremite1 = {45.5f, 5.5f};
    p.extremite2 = {45.5f, 5.75f};
    s.liste_runway.push_back(p);
    ROUTE sid;
    sid.nom = "SID1";
    // Two segments give two lines: the first holds the name padded to its column, and the second
    // leaves that column blank.
    sid.points = {{{45.5f, 5.5f}, {45.5f, 5.75f}}, {{45.5f, 5.75f}, {45.75f, 5.75f}}};
    s.liste_sid.push_back(sid);
    ROUTE artcc;
    artcc.nom = "FIR";
    artcc.points = {{{45.5f, 5.5f}, {45.5f, 5.75f}}};
    s.liste_artcc_low.push_back(artcc);
    s.liste_star.push_back(ROUTE{"VIDE", {}, 0}); // a route without segments writes no line
    GEO g;
    g.point1 = {45.5f, 5.5f};
    g.point2 = {45.5f, 5.75f};
    g.nom_couleur = "COTE";
    s.liste_geo.push_back(g);
    GEO sans_couleur;
    // A default GEO writes zero coordinates as S000/W000 and an empty colour name after the last
    // space.
    s.liste_geo.push_back(sans_couleur);
    return s;
}

} // namespace

TEST(EcrireSecteur, LaysOutEverySectionWithItsColumnsAndRenumbers)
{
    t_secteur s = petit_secteur();
    t_progression_muette progression;
    ecrire_secteur(s, boites_info(), progression);

    // Each section is preceded by three ';' lines. The empty STAR route adds nothing under its
    // header.
    const std::vector<std::string> attendu = {
        "; Ce fichier secteur a été écrit par le logiciel Veltaro"_cp1252,
        "; par réunion des fichiers secteurs"_cp1252,
        ";  /tmp/a.sct",
        "; réunion des secteurs"_cp1252,
        ";  SECTEUR A",
        ";",
        ";",
        ";",
        "[INFO]",
        "SECTEUR A",
        "LFXX_CTR",
        "LFXX",
        "N045.30.00.000",
        "E005.30.00.000",
        "60",
        "42",
        "2.5",
        "1",
        ";",
        ";",
        ";",
        "#define COTE 255",
        ";",
        ";",
        ";",
        "[VOR]",
        "LMG  114.50  N045.30.00.000 E005.30.00.000 ; Limoges",
        ";",
        ";",
        ";",
        "[NDB]",
        "AB    350.0   S012.00.00.000 W001.15.00.000 ;",
        ";",
        ";",
        ";",
        "[FIXES]",
        "ABCDE N045.30.00.000 E005.30.00.000 ;",
        ";",
        ";",
        ";",
        "[AIRPORT]",
        "LFPG 118.15  N045.30.00.000 E005.30.00.000   ;",
        ";",
        ";",
        ";",
        "[RUNWAY]",
        "09  27  090 270 N045.30.00.000 E005.30.00.000 N045.30.00.000 E005.45.00.000 ;",
        ";",
        ";",
        ";",
        "[SID]",
        "SID1                      N045.30.00.000 E005.30.00.000 N045.30.00.000 E005.45.00.000",
        "                          N045.30.00.000 E005.45.00.000 N045.45.00.000 E005.45.00.000",
        ";",
        ";",
        ";",
        "[STAR]",
        ";",
        ";",
        ";",
        "[LOW AIRWAY]",
        ";",
        ";",
        ";",
        "[HIGH AIRWAY]",
        ";",
        ";",
        ";",
        "[ARTCC]",
        ";",
        ";",
        ";",
        "[ARTCC LOW]",
        "FIR        N045.30.00.000 E005.30.00.000 N045.30.00.000 E005.45.00.000",
        ";",
        ";",
        ";",
        "[ARTCC HIGH]",
        ";",
        ";",
        ";",
        "[GEO]",
        "N045.30.00.000 E005.30.00.000 N045.30.00.000 E005.45.00.000 COTE",
        "S000.00.00.000 W000.00.00.000 S000.00.00.000 W000.00.00.000 ",
        ";",
        ";",
    };
    EXPECT_EQ(s.texte_secteur.en_chaines(), attendu);
    // One line-map entry per text line, so a 1-based line number minus one indexes it.
    ASSERT_EQ(s.lignes_secteur.size(), attendu.size());

    // Every element's line names it in the line map.
    auto verifie = [&](std::int32_t ligne, t_section section, std::int32_t index, std::int32_t segment = 0) {
        ASSERT_GT(ligne, 0);
        const t_lignesecteur& e = s.lignes_secteur[static_cast<std::size_t>(ligne - 1)];
        EXPECT_EQ(e.section, section) << ligne;
        EXPECT_EQ(e.index, index) << ligne;
        EXPECT_EQ(e.index_point, segment) << ligne;
    };
    for (int k = 0; k < 9; ++k)
        verifie(s.info_lignes[static_cast<std::size_t>(k)], t_section::info, k);
    EXPECT_EQ(s.info_lignes[0], 10);
    verifie(s.liste_vor[0].ligne, t_section::vor, 0);
    verifie(s.liste_ndb[0].ligne, t_section::ndb, 0);
    verifie(s.liste_fixes[0].ligne, t_section::fixes, 0);
    verifie(s.liste_airport[0].ligne, t_section::airport, 0);
    verifie(s.liste_runway[0].ligne, t_section::runway, 0);
    verifie(s.liste_sid[0].points[1].ligne, t_section::sid, 0, 1);
    // A route's own line is the line of its first segment.
    EXPECT_EQ(s.liste_sid[0].ligne, s.liste_sid[0].points[0].ligne);
    verifie(s.liste_artcc_low[0].ligne, t_section::artcc_low, 0);
    verifie(s.liste_geo[1].ligne, t_section::geo, 1);
    // Definitions take their line, as a read of the text would give it.
    EXPECT_EQ(s.texte_secteur[21], "#define COTE 255");
    verifie(s.liste_define[0].ligne, t_section::define, 0);
}

TEST(EcrireSecteur, PathsAreWrittenInWindows1252)
{
    t_secteur s;
    s.fichiers_sources = {"/tmp/r\xC3\xA9seau \xE2\x82\xAC \xE6\x97\xA5.sct"}; // UTF-8: "réseau € 日"
    t_progression_muette progression;
    ecrire_secteur(s, {}, progression);
    // é becomes 0xE9, € becomes 0x80, and a character with no Windows-1252 form becomes '?'.
    EXPECT_EQ(s.texte_secteur[2], ";  /tmp/r\xE9seau \x80 ?.sct");
}

// A name written into a comment line stays one line once the text is saved
// and read again: a file name holding "\n[FIXES]\n..." must add no fix.
TEST(EcrireSecteur, NamesInTheHeaderAreOneLineEach)
{
    t_secteur s;
    s.fichiers_sources = {"x\n[FIXES]\nEVIL1 N045.00.00.000 E005.00.00.000\r.sct"};
    s.noms_secteurs = {"NOM\x1A\x7F\tFIN"};
    t_progression_muette progression;
    ecrire_secteur(s, {}, progression);
    // Line feeds and carriage returns become '?', so the injected [FIXES] text stays inside the
    // comment line.
    EXPECT_EQ(s.texte_secteur[2], ";  x?[FIXES]?EVIL1 N045.00.00.000 E005.00.00.000?.sct");
    // 0x1A and 0x7F become '?' while the tab is kept.
    EXPECT_EQ(s.texte_secteur[4], ";  NOM??\tFIN");
    std::string octets;
    for (std::size_t i = 0; i < s.texte_secteur.size(); ++i)
        octets += std::string(s.texte_secteur[i]) + "\r\n";
    // Joining the lines with CRLF and reading the bytes back must give the same lines, with none
    // split.
    EXPECT_EQ(t_texte::depuis_octets(octets), s.texte_secteur);
}

TEST(EcrireSecteur, ProgressNamesTheWritingAndFollowsTheLastLineWritten)
{
    // Records the title, the maximum and every position reported.
    struct t_progression_notee final : t_progression {
        void titre(std::string_view t) override { nom = t; }
        void maximum(int v) override { max = v; }
        void position(int v) override { positions.push_back(v); }
        std::string nom;
        int max = 0;
        std::vector<int> positions;
    } progression;
    t_secteur s = petit_secteur();
    ecrire_secteur(s, boites_info(), progression);
    EXPECT_EQ(progression.nom, "ecriture secteur en cours");
    // For this sector the maximum is 2000, not the number of lines.
    EXPECT_EQ(progression.max, 2000);
    // After each element, and after each whole route: the 0-based index of its last line.
    ASSERT_FALSE(progression.positions.empty());
    // Positions are 0-based while ligne is 1-based, hence the minus one.
    EXPECT_EQ(progression.positions.front(), s.liste_vor[0].ligne - 1);
    EXPECT_EQ(progression.positions.back(), s.liste_geo.back().ligne - 1);
    // The last segment of the SID route must also have been reported.
    EXPECT_NE(std::find(progression.positions.begin(), progression.positions.end(), s.liste_sid[0].points[1].ligne - 1),
              progression.positions.end());
}

TEST(EcrireSecteur, WritingAgainReplacesTheWholeText)
{
    t_secteur s = petit_secteur();
    t_progression_muette progression;
    ecrire_secteur(s, boites_info(), progression);
    // Copy of the first result, compared with the second write.
    const t_texte premier = s.texte_secteur;
    ecrire_secteur(s, boites_info(), progression);
    EXPECT_EQ(s.texte_secteur, premier);
    // The line map is rebuilt, not appended to, on the second write.
    EXPECT_EQ(s.lignes_secteur.size(), premier.size());
}
