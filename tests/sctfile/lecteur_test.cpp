#include "sctfile/lecteur.h"

#include "model/cp1252.h"
#include "model/fichier.h"
#include "placer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A VOR line holds the name, the frequency "114.500", then latitude and longitude at the columns
// given to placer. The tests show the name read four characters wide, as "AAA ".
std::string vor(std::string_view nom, std::string_view lat, std::string_view lon)
{
    return placer({{1, nom}, {6, "114.500"}, {14, lat}, {29, lon}});
}
std::string fixe(std::string_view nom, std::string_view lat, std::string_view lon)
{
    return placer({{1, nom}, {7, lat}, {22, lon}});
}

constexpr std::string_view p45_5 = "N045.30.00.000 E005.30.00.000";
constexpr std::string_view p46_1 = "N046.00.00.000 E001.00.00.000";

// The header and nine values. As the caption test shows, values 0 and 1 are the controller's name
// and callsign, values 3 and 4 its position, and value 7, "2.5", the declination.
const std::vector<std::string> info_valide = {
    "[INFO]", "NOM", "CALLSIGN", "LFXX", "N045.30.00.000", "E005.30.00.000", "60", "42", "2.5", "1",
};

std::vector<std::string> avec_info(std::vector<std::string> lignes)
{
    lignes.insert(lignes.begin(), info_valide.begin(), info_valide.end());
    return lignes;
}

struct t_lu {
    t_secteur s;
    t_resultat_lecture lecture;
};

// Read on one core; a read on two must give the same sector and results.
t_lu lire(const std::vector<std::string>& lignes, std::vector<t_define> detail = {})
{
    t_lu r;
    r.s.liste_detail = std::move(detail);
    r.s.texte_secteur = t_texte::depuis_chaines(lignes);
    // The copy is taken before either read, so both reads start from the same sector, details
    // included.
    t_secteur deux = r.s;
    t_progression_muette progression;
    r.lecture = lire_secteur(r.s, progression, t_coeurs::un);
    const t_resultat_lecture lecture = lire_secteur(deux, progression, t_coeurs::deux);
    EXPECT_TRUE(deux == r.s);
    EXPECT_EQ(deux.message_erreurs, r.s.message_erreurs);
    EXPECT_EQ(lecture.titres.secteur, r.lecture.titres.secteur);
    EXPECT_EQ(lecture.titres.radar, r.lecture.titres.radar);
    EXPECT_EQ(lecture.position_controleur, r.lecture.position_controleur);
    EXPECT_EQ(lecture.declinaison, r.lecture.declinaison);
    return r;
}

// Accented texts go through the _cp1252 literal so that their bytes match the message bytes.
const std::string entete_erreurs = "erreur de coordonnée ligne: "_cp1252;
const std::string erreur_info = "erreur de coordonnée dans la section [INFO] "_cp1252;

struct t_couleur_attendue {
    std::int32_t couleur;
    std::int32_t index_detail;
    std::string nom_couleur;
};

// The colour, detail and colour name of each GEO line, in order.
void verifier_couleurs_geo(const t_secteur& s, const std::vector<t_couleur_attendue>& attendues)
{
    ASSERT_EQ(s.liste_geo.size(), attendues.size());
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        EXPECT_EQ(s.liste_geo[i].couleur, attendues[i].couleur) << i;
        EXPECT_EQ(s.liste_geo[i].index_detail, attendues[i].index_detail) << i;
        EXPECT_EQ(s.liste_geo[i].nom_couleur, attendues[i].nom_couleur) << i;
    }
}

} // namespace

TEST(LireSecteur, OnlyTheFirstOccurrenceOfAHeaderIsRead)
{
    const t_lu lu = lire(avec_info({
        "[vor]  ",
        vor("AAA", "N045.00.00.000", "E001.00.00.000"),
        " [NDB]",
        vor("BBB", "N045.00.00.000", "E001.00.00.000"),
        "[VOR]",
        vor("CCC", "N045.00.00.000", "E001.00.00.000"),
        "[GEO]",
        geo(p45_5, p46_1, ""),
        "[GEO]",
        geo(p46_1, p45_5, ""),
    }));
    // " [NDB]" is no header and does not end the section: its line is a VOR.
    ASSERT_EQ(lu.s.liste_vor.size(), 3u);
    EXPECT_EQ(lu.s.liste_vor[0].nom, "AAA ");
    EXPECT_EQ(lu.s.liste_vor[1].nom, " [ND");
    EXPECT_EQ(lu.s.liste_vor[2].nom, "BBB ");
    EXPECT_TRUE(lu.s.liste_ndb.empty());
    ASSERT_EQ(lu.s.liste_geo.size(), 1u);
    EXPECT_EQ(lu.s.liste_geo[0].point1, (t_coord{45.5f, 5.5f}));
    EXPECT_EQ(lu.s.lignes_secteur[15].section, t_section::aucune); // the second [VOR] section's line
}

TEST(LireSecteur, InfoSkipsCommentsCountsEmptyLinesAndNumbersItsValues)
{
    const t_lu lu = lire({"; titre", "[INFO]", "NOM", "; commentaire", "#x", "", "LFXX", "N045.30.00.000",
                          "E005.30.00.000", "  ", "42", "2.5", "1", "de trop"});
    const t_info attendu = {"NOM", "", "LFXX", "N045.30.00.000", "E005.30.00.000", "  ", "42", "2.5", "1", ""};
    EXPECT_EQ(lu.s.info, attendu);
    EXPECT_EQ(lu.s.info_lignes, (t_info_lignes{3, 6, 7, 8, 9, 10, 11, 12, 13, 0}));
    ASSERT_EQ(lu.s.liste_info.size(), 1u);
    EXPECT_EQ(lu.s.liste_info[0], attendu);
    EXPECT_EQ(lu.s.liste_info_lignes[0], lu.s.info_lignes);
    EXPECT_EQ(lu.s.lignes_secteur[3].section, t_section::aucune); // comment
    EXPECT_EQ(lu.s.lignes_secteur[5], (t_lignesecteur{1, t_section::info, 0}));
    EXPECT_EQ(lu.s.lignes_secteur[12], (t_lignesecteur{8, t_section::info, 0}));
    EXPECT_EQ(lu.s.lignes_secteur[13].section, t_section::aucune);
    EXPECT_FALSE(lu.s.erreur_lecture);
}

TEST(LireSecteur, InfoWithSevenValuesTakesTheNextHeaderAndLineButThatSectionIsStillRead)
{
    const t_lu lu = lire({"[INFO]", "NOM", "CS", "LFXX", "N045.30.00.000", "E005.30.00.000", "60", "42", "[VOR]",
                          vor("AAA", "N045.00.00.000", "E001.00.00.000")});
    // With only seven values before it, the "[VOR]" header and the VOR line become values 7 and 8,
    // counted from 0.
    EXPECT_EQ(lu.s.info[7], "[VOR]");
    EXPECT_EQ(lu.s.info[8], vor("AAA", "N045.00.00.000", "E001.00.00.000"));
    ASSERT_EQ(lu.s.liste_vor.size(), 1u);
    EXPECT_EQ(lu.s.liste_vor[0].ligne, 10);
    EXPECT_EQ(lu.s.lignes_secteur[8], (t_lignesecteur{7, t_section::info, 0}));
    // The section is read after [INFO]: its element owns the line.
    EXPECT_EQ(lu.s.lignes_secteur[9], (t_lignesecteur{0, t_section::vor, 0}));
    EXPECT_EQ(lu.lecture.declinaison, 0.0f); // "[VOR]" is not a number
}

TEST(LireSecteur, WithoutInfoTheValuesAreEmptyAndTheControllerPositionFails)
{
    t_lu lu;
    // Stale info values are set first, to show that a read without [INFO] clears them.
    lu.s.info = {"ancien"};
    lu.s.liste_info = {{"ancien"}};
    lu.s.texte_secteur = t_texte::depuis_chaines({"[VOR]", vor("AAA", "N045.00.00.000", "E001.00.00.000")});
    t_progression_muette progression;
    lu.lecture = lire_secteur(lu.s, progression);
    EXPECT_EQ(lu.s.info, t_info{});
    EXPECT_EQ(lu.s.info_lignes, t_info_lignes{});
    EXPECT_TRUE(lu.s.liste_info.empty());
    EXPECT_TRUE(lu.s.liste_info_lignes.empty());
    EXPECT_EQ(lu.s.liste_vor.size(), 1u);
    // A missing [INFO] gives the info error alone, with no line numbers, and the sector still
    // counts as loaded.
    EXPECT_TRUE(lu.s.erreur_lecture);
    EXPECT_EQ(lu.s.message_erreurs, erreur_info);
    EXPECT_TRUE(lu.s.lignes_erreur.empty());
    EXPECT_EQ(lu.s.controleur.position, t_coord{});
    EXPECT_TRUE(lu.s.secteur_charge);
}

TEST(LireSecteur, DefinesAreReadFromEveryLineAndGeoColoursResolveDetailsFirst)
{
    // Details 0 and 1 carry one name in two cases, so the match ignores case and the later one is
    // expected to win.
    const std::vector<t_define> detail = {{"coast", "clRed", 0}, {"Coast", "$0000FF00", 0}, {"river", "1", 0}};
    const t_lu lu = lire(avec_info({
                             "#define RIVER 2",
                             "[VOR]",
                             ";#define lake 255",
                             "; #define X 255",
                             "[GEO]",
                             "#define rouge rouge",
                             geo(p45_5, p46_1, "Coast"),
                             geo(p45_5, p46_1, "  LAKE  "),
                             geo(p45_5, p46_1, "River"),
                             geo(p45_5, p46_1, "inconnue"),
                             geo(p45_5, p46_1, "ROUGE"),
                             "#define LAKE $00000010",
                         }),
                         detail);
    // The expected list shows defines read from lines in any section and from commented lines:
    // ";#define lake 255" gives LAKE with 255, while "; #define X 255" puts "#DEFINE" in the name
    // and "X" in the value. Names are upper-cased and lines are counted from 1.
    const std::vector<t_define> defines = {
        {"RIVER", "2", 11},     {"LAKE", "255", 13},       {"#DEFINE", "X", 14},
        {"ROUGE", "rouge", 16}, {"LAKE", "$00000010", 22},
    };
    EXPECT_EQ(lu.s.liste_define, defines);
    EXPECT_EQ(lu.s.lignes_secteur[12], (t_lignesecteur{1, t_section::define, 0}));
    EXPECT_TRUE(lu.s.liste_vor.empty());

    // Colour names are matched trimmed and without regard to case. nom_couleur takes the spelling
    // of the detail or define that matched, or stays empty when none does.
    verifier_couleurs_geo(lu.s, {
                                    {0x00FF00, 1, "Coast"}, // the last detail with the name, in any case
                                    {0x10, -1, "LAKE"},     // the last define, even written after the line
                                    {1, 2, "river"},        // a detail hides a define of the same name
                                    {0, -1, ""},
                                    {0, -1, "ROUGE"}, // a value that is no colour gives black
                                });
    EXPECT_FALSE(lu.s.erreur_lecture);
}

// A colour name that no detail or define holds but that is a decimal number
// is that colour, and names the lines' nature, as if "#define 255 255"
// stood in the file; a define or a detail of that name still wins.
TEST(LireSecteur, GeoColoursGivenAsDecimalNumbersAreTheirOwnColour)
{
    // The define named 300 wins over the number 300, and the detail named 7 gives clLime. "12A",
    // "-5" and "99999999999" are taken as no colour and give black with no name.
    const t_lu lu = lire(avec_info({
                             "#define 300 $00FF0000",
                             "[GEO]",
                             geo(p45_5, p46_1, "255"),
                             geo(p45_5, p46_1, "255"),
                             geo(p45_5, p46_1, " 65280 "),
                             geo(p45_5, p46_1, "300"),
                             geo(p45_5, p46_1, "7"),
                             geo(p45_5, p46_1, "12A"),
                             geo(p45_5, p46_1, "-5"),
                             geo(p45_5, p46_1, "99999999999"),
                             geo(p45_5, p46_1, "255"),
                         }),
                         {{"7", "clLime", 0}});
    verifier_couleurs_geo(lu.s, {
                                    {255, -1, "255"},
                                    {255, -1, "255"},
                                    {65280, -1, "65280"},
                                    {0xFF0000, -1, "300"},
                                    {0x00FF00, 0, "7"},
                                    {0, -1, ""},
                                    {0, -1, ""},
                                    {0, -1, ""},
                                    {255, -1, "255"},
                                });
}

TEST(LireSecteur, RoutesStartOnANewNameAndContinueOnTheSameOrABlankName)
{
    const t_lu lu = lire(avec_info({
        "[FIXES]",
        fixe("ABCDE", "N045.00.00.000", "E001.00.00.000"),
        "[VOR]",
        vor("LMG", "N046.00.00.000", "E002.00.00.000"),
        vor("ABCDE", "N047.00.00.000", "E003.00.00.000"),
        "[SID]",
        route("", "LMG", "ABCDE"),
        route("SID1", "LMG", p45_5),
        route("SID2", p45_5, "LMGX"),
        route("", "INCONNU", p45_5),
        "",
        route("SID2", p45_5, p46_1),
        route("sid2", p45_5, p46_1),
        "[ARTCC]",
        placer({{1, "FIR_NAME_LX"}, {12, p45_5}, {42, p46_1}}),
        placer({{1, "FIR_NAME_L"}, {12, p46_1}, {42, p45_5}}),
    }));
    const std::vector<ROUTE>& sid = lu.s.liste_sid;
    ASSERT_EQ(sid.size(), 4u);
    EXPECT_EQ(sid[0].nom, std::string(25, ' '));
    EXPECT_EQ(sid[1].nom, "SID1" + std::string(21, ' '));
    EXPECT_EQ(sid[2].nom, "SID2" + std::string(21, ' '));
    EXPECT_EQ(sid[3].nom, "sid2" + std::string(21, ' '));
    EXPECT_EQ(sid[2].points.size(), 3u);
    EXPECT_EQ(sid[2].ligne, 19);
    EXPECT_EQ(sid[2].points[2].ligne, 22);
    // Fixes come before VORs; a VOR is named by its first three characters.
    EXPECT_EQ(sid[0].points[0].point1, (t_coord{46.0f, 2.0f}));
    EXPECT_EQ(sid[0].points[0].point2, (t_coord{45.0f, 1.0f}));
    EXPECT_EQ(sid[2].points[0].point2, (t_coord{46.0f, 2.0f}));
    // INCONNU matches no fix or VOR and gives a zero point, but no read error, as erreur_lecture
    // stays false below.
    EXPECT_EQ(sid[2].points[1].point1, t_coord{});
    EXPECT_EQ(lu.s.lignes_secteur[21], (t_lignesecteur{2, t_section::sid, 2}));
    EXPECT_EQ(lu.s.lignes_secteur[20].section, t_section::aucune);

    const std::vector<ROUTE>& artcc = lu.s.liste_artcc;
    ASSERT_EQ(artcc.size(), 1u); // both lines have the name column "FIR_NAME_L"
    // The ARTCC name is read ten characters wide and is not padded, so the X in column 11 is
    // dropped.
    EXPECT_EQ(artcc[0].nom, "FIR_NAME_L");
    ASSERT_EQ(artcc[0].points.size(), 2u);
    EXPECT_EQ(artcc[0].points[0].point1, (t_coord{45.5f, 5.5f}));
    EXPECT_EQ(artcc[0].points[1].point1, (t_coord{46.0f, 1.0f}));
    EXPECT_FALSE(lu.s.erreur_lecture);
}

TEST(LireSecteur, FailedCoordinatesGiveZeroAndOneReportPerLine)
{
    const t_lu lu = lire(avec_info({
        "[VOR]",
        "ABC",
        vor("BLK", "              ", "              "),
        vor("ONE", "N045-30-00-000", "E005.30.00.000"),
        "[FIXES]",
        fixe("FIX1", "N045.00.00.000", "E005"),
        "[RUNWAY]",
        placer({{1, "09"}, {5, "27"}, {17, "N045.00.00.000 E001.00.00.000"}, {47, "N045-00-00-000 E001.00.00.000"}}),
        "[SID]",
        // A point field short of 29 characters once trimmed is a name, not coordinates.
        route("SID1", "N045-00-00-000 E001.00.00.000", "N045.00.00.000 E001-00-00-000"),
        "[GEO]",
        geo(p45_5, "N045.00.00.000 E001:00:00:000", "clRed"),
    }));
    const std::string attendu = entete_erreurs + "\r12: " + "\r14: N045-30-00-000E005.30.00.000" +
                                "\r16: N045.00.00.000E005" + "\r18: N045-00-00-000E001.00.00.000" +
                                "\r20: N045-00-00-000E001.00.00.000" + "\r22: N045.00.00.000E001:00:00:000";
    EXPECT_TRUE(lu.s.erreur_lecture);
    EXPECT_EQ(lu.s.message_erreurs, attendu);
    EXPECT_EQ(lu.s.lignes_erreur, (std::vector<std::int32_t>{12, 14, 16, 18, 20, 22}));

    ASSERT_EQ(lu.s.liste_vor.size(), 3u);
    EXPECT_EQ(lu.s.liste_vor[0].nom, "ABC");
    EXPECT_EQ(lu.s.liste_vor[0].frequence, "");
    for (const VOR& v : lu.s.liste_vor)
        EXPECT_EQ(v.position, t_coord{});
    ASSERT_EQ(lu.s.liste_fixes.size(), 1u);
    // A fix whose coordinates fail is kept but hidden.
    EXPECT_FALSE(lu.s.liste_fixes[0].visible);
    EXPECT_EQ(lu.s.liste_runway[0].extremite1, (t_coord{45.0f, 1.0f}));
    EXPECT_EQ(lu.s.liste_runway[0].extremite2, t_coord{});
    EXPECT_EQ(lu.s.liste_sid[0].points[0].point1, t_coord{});
    EXPECT_EQ(lu.s.liste_sid[0].points[0].point2, t_coord{});
    EXPECT_EQ(lu.s.liste_geo[0].point1, (t_coord{45.5f, 5.5f}));
    EXPECT_EQ(lu.s.liste_geo[0].point2, t_coord{});
}

TEST(LireSecteur, InfoFailureComesAfterTheLineReports)
{
    const t_lu lu =
        lire({"[INFO]", "NOM", "CS", "LFXX", "N045", "E005.30.00.000", "60", "42", "2.5", "1", "[VOR]", "ABC"});
    // "N045" is no latitude, so the info error is added after the line reports, separated from
    // them by a CR.
    EXPECT_EQ(lu.s.message_erreurs, entete_erreurs + "\r12: \r" + erreur_info);
    EXPECT_EQ(lu.s.lignes_erreur, (std::vector<std::int32_t>{12}));
}

TEST(LireSecteur, ColumnsKeepTheirBlanksAndCommentsFollowTheFirstSemicolon)
{
    // Fields are taken by column: the airport frequency keeps its trailing blank, the NDB name and
    // frequency are padded to 5 and 7 characters, and runway numbers and headings to 3. A comment
    // is all the text after the first ';', later semicolons included, and the class before it
    // loses its blank.
    const t_lu lu = lire(avec_info({
        "[AIRPORT]",
        placer({{1, "LFPG"}, {6, "118.15 "}, {14, p45_5}, {44, "C ; un ; deux"}}),
        "[NDB]",
        placer({{1, "AB"}, {7, "350"}, {15, "N045.30.00.000"}, {30, "E005.30.00.000"}}),
        "[RUNWAY]",
        placer({{1, "9"}, {5, "27"}, {9, "90"}, {13, "270"}, {17, p45_5}, {47, p46_1}, {77, ";x"}}),
    }));
    ASSERT_EQ(lu.s.liste_airport.size(), 1u);
    const Airport& a = lu.s.liste_airport[0];
    EXPECT_EQ(a.nom, "LFPG");
    EXPECT_EQ(a.frequence, "118.15 ");
    EXPECT_EQ(a.classe, "C");
    EXPECT_EQ(a.position, (t_coord{45.5f, 5.5f}));
    EXPECT_EQ(a.commentaire, " un ; deux");
    ASSERT_EQ(lu.s.liste_ndb.size(), 1u);
    EXPECT_EQ(lu.s.liste_ndb[0].nom, "AB   ");
    EXPECT_EQ(lu.s.liste_ndb[0].frequence, "350    ");
    EXPECT_EQ(lu.s.liste_ndb[0].commentaire, "");
    ASSERT_EQ(lu.s.liste_runway.size(), 1u);
    const RUNWAY& p = lu.s.liste_runway[0];
    EXPECT_EQ(p.numero1, "9  ");
    EXPECT_EQ(p.cap1, "90 ");
    EXPECT_EQ(p.cap2, "270");
    EXPECT_EQ(p.extremite2, (t_coord{46.0f, 1.0f}));
    EXPECT_EQ(p.commentaire, "x");
}

TEST(LireSecteur, EveryElementNamesItsLineAndTheLineMapNamesItBack)
{
    const t_lecture_fichier f = lire_fichier(VELTARO_FIXTURES "/secteur_essai.sct");
    ASSERT_EQ(f.erreur, "");
    t_secteur s;
    s.texte_secteur = f.lignes;
    t_progression_muette progression;
    lire_secteur(s, progression);
    // The line map has one entry per text line. verifier checks that an element's 1-based line
    // maps back to its section, index and point index, and counts the element.
    ASSERT_EQ(s.lignes_secteur.size(), s.texte_secteur.size());

    std::size_t elements = 0;
    auto verifier = [&](std::int32_t ligne, t_section section, std::size_t index, std::size_t index_point = 0) {
        ASSERT_GE(ligne, 1);
        ASSERT_LE(static_cast<std::size_t>(ligne), s.lignes_secteur.size());
        EXPECT_EQ(s.lignes_secteur[ligne - 1],
                  (t_lignesecteur{static_cast<std::int32_t>(index), section, static_cast<std::int32_t>(index_point)}));
        ++elements;
    };
    auto points = [&](const auto& table, t_section section) {
        for (std::size_t i = 0; i < table.size(); ++i)
            verifier(table[i].ligne, section, i);
    };
    points(s.liste_vor, t_section::vor);
    points(s.liste_ndb, t_section::ndb);
    points(s.liste_fixes, t_section::fixes);
    points(s.liste_airport, t_section::airport);
    points(s.liste_runway, t_section::runway);
    points(s.liste_geo, t_section::geo);
    points(s.liste_define, t_section::define);
    // Route tables are fetched per section, and sections with no table are skipped. A route's own
    // line is its first point's line, and each point owns a line.
    for (t_section section : sections_dans_l_ordre)
        if (const std::vector<ROUTE>* table = table_routes(s, section))
            for (std::size_t r = 0; r < table->size(); ++r) {
                const ROUTE& route = (*table)[r];
                ASSERT_FALSE(route.points.empty());
                EXPECT_EQ(route.ligne, route.points[0].ligne);
                for (std::size_t k = 0; k < route.points.size(); ++k)
                    verifier(route.points[k].ligne, section, r, k);
            }
    // Each of the nine info values owns its line.
    for (std::size_t k = 0; k < 9; ++k)
        verifier(s.info_lignes[k], t_section::info, k);
    // Every line the map names is accounted for: the others are headers,
    // comments and blank lines.
    std::size_t marquees = 0;
    for (const t_lignesecteur& l : s.lignes_secteur)
        marquees += l.section != t_section::aucune;
    EXPECT_EQ(marquees, elements);
    EXPECT_EQ(s.liste_vor[0].ligne, 15); // the line after "[VOR]"
    EXPECT_EQ(s.info[9], "");
}

TEST(LireSecteur, ASecondReadKeepsNothingOfTheFirst)
{
    const t_lecture_fichier f = lire_fichier(VELTARO_FIXTURES "/secteur_essai.sct");
    ASSERT_EQ(f.erreur, "");
    const std::vector<std::string> petit = {"[VOR]", vor("AAA", "N045.00.00.000", "E001.00.00.000")};

    t_secteur deux_fois;
    t_progression_muette progression;
    deux_fois.texte_secteur = f.lignes;
    // A two-core read of the fixture fills the tables and raises errors. Reading a small text into
    // the same sector must then equal a fresh one-core read, so nothing of the first read may
    // survive, errors included.
    lire_secteur(deux_fois, progression, t_coeurs::deux);
    ASSERT_FALSE(deux_fois.liste_geo.empty());
    ASSERT_TRUE(deux_fois.erreur_lecture);
    deux_fois.texte_secteur = t_texte::depuis_chaines(petit);
    lire_secteur(deux_fois, progression, t_coeurs::deux);

    t_secteur une_fois;
    une_fois.texte_secteur = t_texte::depuis_chaines(petit);
    lire_secteur(une_fois, progression, t_coeurs::un);
    EXPECT_EQ(deux_fois, une_fois);

    // And the same text read again gives the same tables.
    lire_secteur(une_fois, progression);
    EXPECT_EQ(deux_fois, une_fois);
}

TEST(LireSecteur, CaptionsAndViewValuesFollowTheInfoValues)
{
    t_lu lu = lire(avec_info({}));
    EXPECT_EQ(lu.lecture.titres.secteur,
              "NOM   CALLSIGN   déclinaison magnétique:2.5      position: N45 30.00  E5 30.00"_cp1252);
    EXPECT_EQ(lu.lecture.titres.radar, "NOM CALLSIGN déclinaison magnétique:2.5      visu: 100nm"_cp1252);
    EXPECT_EQ(lu.s.controleur.nom, "NOM");
    EXPECT_EQ(lu.s.controleur.indicatif, "CALLSIGN");
    EXPECT_EQ(lu.lecture.position_controleur, (t_coord{45.5f, 5.5f}));
    EXPECT_EQ(lu.lecture.declinaison, 2.5f);

    // The radar caption takes the view distance from controleur.distance_visu, which the next read
    // leaves as set, so 40 gives "visu: 40nm".
    lu.s.controleur.distance_visu = 40;
    t_progression_muette progression;
    EXPECT_TRUE(lire_secteur(lu.s, progression).titres.radar.ends_with("visu: 40nm"));
}

namespace {

class t_progression_notee final : public t_progression {
  public:
    // Records the maximum and fails unless each position is one more than the one before, starting
    // from 1.
    void maximum(int valeur) override { max = valeur; }
    void position(int valeur) override
    {
        EXPECT_EQ(valeur, derniere + 1);
        derniere = valeur;
    }
    int max = -1;
    int derniere = 0;
};

} // namespace

TEST(LireSecteur, ProgressCountsDefinesInfoLinesAndSectionLines)
{
    for (const t_coeurs coeurs : {t_coeurs::un, t_coeurs::deux}) {
        t_secteur s;
        // p45_5 is split at its blank: characters 0 to 13 are the latitude and those from 15 on
        // are the longitude.
        s.texte_secteur =
            t_texte::depuis_chaines({"#define A 1", "[INFO]", "N", "; c", "", "[FOO]", "x", "[VOR]", "; c", "",
                                     vor("AAA", p45_5.substr(0, 14), p45_5.substr(15)), "[GEO]"});
        t_progression_notee progression;
        lire_secteur(s, progression, coeurs);
        EXPECT_EQ(progression.max, 13);
        // 1 define, the 10 lines after [INFO] up to the end of the text (nine
        // values are never reached), 3 lines of [VOR], none of [GEO].
        EXPECT_EQ(progression.derniere, 1 + 10 + 3);
    }
}

namespace {

// A sector of some 60,000 lines, so that its [GEO] lines fill many blocks of
// a read on two cores: map lines with a named point now and then, colours
// from the details, the defines and nowhere, a define line among them,
// comments, blank lines and unreadable coordinates scattered through them;
// routes before and an ARTCC boundary after.
std::vector<std::string> grand_secteur()
{
    std::vector<std::string> l = avec_info({"#define COTE 65280", "[FIXES]"});
    for (int k = 0; k < 300; ++k) {
        // The fixes are F1000 to F1299. Those with k % 97 == 5 (k = 5, 102, 199, 296) have a
        // dashed latitude and are the 4 failing fixes.
        const std::string nom = "F" + std::to_string(1000 + k);
        l.push_back(fixe(nom, k % 97 == 5 ? "N045-30-00-000" : "N045.30.00.000",
                         "E001.0" + std::to_string(k % 10) + ".00.000"));
    }
    l.push_back("[SID]");
    // One line in seven (k = 0, 7, … 2996) is named, giving 429 SIDs, and k = 0 is named, so no
    // continuation comes before a route. k % 501 == 3 (k = 3, 504, 1005, 1506, 2007, 2508) gives
    // the 6 failing route lines.
    for (int k = 0; k < 3000; ++k)
        l.push_back(route(k % 7 == 0 ? "SID" + std::to_string(k) : "", "F" + std::to_string(1000 + k % 300),
                          k % 501 == 3 ? "N046.00.00.000 E001-00-00-000" : std::string(p46_1)));
    l.push_back("[GEO]");
    const char* couleurs[] = {"COTE", "rivage", "inconnue", ""};
    // Each k gives one GEO line, so liste_geo[k] is the k-th, and comments, blank lines and the
    // define at k = 30011 add lines but no segments. Every 89th point 1 names fix k % 300. Point 2
    // fails for k = 1, 998, … 55833, 57 times. Colours cycle through COTE, rivage, an unknown name
    // and none.
    for (int k = 0; k < 56000; ++k) {
        if (k % 1009 == 0)
            l.push_back("; troncon " + std::to_string(k));
        if (k % 2003 == 0)
            l.push_back("");
        if (k == 30011)
            l.push_back("#define RIVAGE clRed");
        const std::string p1 = k % 89 == 0 ? "F" + std::to_string(1000 + k % 300) : std::string(p45_5);
        const std::string p2 = k % 997 == 1 ? "N045.00.00.000 E001:00:00:000" : std::string(p46_1);
        l.push_back(geo(p1, p2, couleurs[k % 4]));
    }
    l.push_back("[ARTCC]");
    l.push_back(placer({{1, "LFFF"}, {12, p45_5}, {42, p46_1}}));
    return l;
}

class t_progression_comptee final : public t_progression {
  public:
    void maximum(int valeur) override { max = valeur; }
    void position(int valeur) override
    {
        pas_de_un = pas_de_un && valeur == derniere + 1;
        derniere = valeur;
    }
    int max = -1;
    int derniere = 0;
    bool pas_de_un = true;
};

} // namespace

TEST(LireSecteur, TwoCoresGiveTheTablesAndReportOfOneOnATextOfManyBlocks)
{
    t_secteur un;
    // The RIVAGE detail must win over the RIVAGE define written at k = 30011.
    un.liste_detail = {{"RIVAGE", "clAqua", 0}};
    un.texte_secteur = t_texte::depuis_chaines(grand_secteur());
    t_secteur deux = un;
    t_progression_comptee progression_un, progression_deux;
    lire_secteur(un, progression_un, t_coeurs::un);
    lire_secteur(deux, progression_deux, t_coeurs::deux);

    EXPECT_TRUE(deux == un);
    EXPECT_EQ(deux.message_erreurs, un.message_erreurs);
    EXPECT_EQ(deux.lignes_erreur, un.lignes_erreur);
    EXPECT_EQ(progression_deux.max, progression_un.max);
    EXPECT_EQ(progression_deux.derniere, progression_un.derniere);
    // Two cores must give the same report, the same progress total, and steps of one.
    EXPECT_TRUE(progression_deux.pas_de_un);

    // What both must hold: every map line in order, named in the line map,
    // and the reports in the order of the sections and their lines.
    ASSERT_EQ(deux.liste_geo.size(), 56000u);
    for (std::size_t k = 0; k < deux.liste_geo.size(); ++k) {
        const GEO& g = deux.liste_geo[k];
        ASSERT_TRUE(k == 0 || g.ligne > deux.liste_geo[k - 1].ligne);
        ASSERT_EQ(deux.lignes_secteur[static_cast<std::size_t>(g.ligne - 1)],
                  (t_lignesecteur{static_cast<std::int32_t>(k), t_section::geo, 0}));
    }
    // k = 1 has a failing point 2 and the colour "rivage", which the RIVAGE detail turns into
    // clAqua. k = 89 names F1089, which is fix 89.
    EXPECT_EQ(deux.liste_geo[1].point2, t_coord{});
    EXPECT_EQ(deux.liste_geo[1].couleur, 0x00FFFF00); // clAqua
    EXPECT_EQ(deux.liste_geo[89].point1, deux.liste_fixes[89].position);
    EXPECT_EQ(deux.liste_geo[30013].index_detail, 0); // the details before the defines
    EXPECT_EQ(deux.liste_geo[30013].nom_couleur, "RIVAGE");
    // Named SIDs come from every seventh line: 3000 / 7 + 1 = 429.
    EXPECT_EQ(deux.liste_sid.size(), 3000u / 7 + 1);
    EXPECT_EQ(deux.liste_artcc.size(), 1u);
    // 4 fixes, 6 route lines and 57 map lines fail.
    ASSERT_EQ(deux.lignes_erreur.size(), 4u + 6u + 57u);
    EXPECT_TRUE(std::ranges::is_sorted(deux.lignes_erreur));
}

TEST(LireSecteur, WhoWaitsForTheGeoTableOrTheOtherTablesGetsThemWholeOnceAndTheReadIsUnchanged)
{
    // Each combination first reads without callbacks as the reference. It then reads with
    // tables_lues, and with geo_lu only when avec_geo is true.
    for (const t_coeurs coeurs : {t_coeurs::un, t_coeurs::deux})
        for (const bool avec_geo : {true, false}) {
            SCOPED_TRACE(coeurs == t_coeurs::deux ? "deux coeurs" : "un coeur");
            SCOPED_TRACE(avec_geo ? "avec geo_lu" : "sans geo_lu");
            t_secteur sans;
            sans.liste_detail = {{"RIVAGE", "clAqua", 0}};
            sans.texte_secteur = t_texte::depuis_chaines(grand_secteur());
            t_secteur avec = sans;
            t_progression_comptee progression_sans, progression_avec;
            lire_secteur(sans, progression_sans, coeurs);

            int appels_geo = 0;
            int appels_tables = 0;
            std::vector<GEO> vues;
            std::vector<ROUTE> sid_vus;
            std::vector<RUNWAY> pistes_vues;
            std::uint64_t generation = 0;
            // tables_lues copies the SID and runway tables when it is called. The checks below
            // show they are already whole at that point.
            t_taches_lecture taches{.geo_lu = {}, .tables_lues = [&] {
                                        ++appels_tables;
                                        sid_vus = avec.liste_sid;
                                        pistes_vues = avec.liste_runway;
                                    }};
            if (avec_geo)
                taches.geo_lu = [&] {
                    ++appels_geo;
                    vues = avec.liste_geo;
                    generation = avec.generation.valeur;
                };
            lire_secteur(avec, progression_avec, coeurs, taches);
            EXPECT_EQ(appels_geo, avec_geo ? 1 : 0);
            if (avec_geo) {
                EXPECT_TRUE(vues == avec.liste_geo);
                EXPECT_EQ(generation, avec.generation.valeur);
            }
            EXPECT_EQ(appels_tables, 1);
            EXPECT_FALSE(sid_vus.empty());
            EXPECT_TRUE(sid_vus == avec.liste_sid);
            EXPECT_TRUE(pistes_vues == avec.liste_runway);
            // Giving callbacks must leave the read unchanged: the same sector, the same report and
            // the same progress.
            EXPECT_TRUE(avec == sans);
            EXPECT_EQ(avec.message_erreurs, sans.message_erreurs);
            EXPECT_EQ(avec.lignes_erreur, sans.lignes_erreur);
            EXPECT_EQ(progression_avec.derniere, progression_sans.derniere);
            EXPECT_TRUE(progression_avec.pas_de_un);
        }
}
