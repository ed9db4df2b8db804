#include "sctfile/verification.h"

#include "model/cp1252.h"
#include "model/fichier.h"
#include "placer.h"
#include "sctfile/chargement.h"
#include "sctfile/ecrivain.h"
#include "sctfile/fusion.h"
#include "sctfile/lecteur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

std::string vor(std::string_view nom, std::string_view frequence, std::string_view lat = "N045.30.00.000",
                std::string_view lon = "E005.30.00.000")
{
    return placer({{1, nom}, {6, frequence}, {14, lat}, {29, lon}});
}
std::string ndb(std::string_view nom, std::string_view frequence)
{
    return placer({{1, nom}, {7, frequence}, {15, "N045.00.00.000"}, {30, "E005.00.00.000"}});
}
std::string fixe(std::string_view nom, std::string_view lat = "N045.30.00.000", std::string_view lon = "E005.30.00.000")
{
    return placer({{1, nom}, {7, lat}, {22, lon}});
}
// From N045.00.00.000 E005.00.00.000 to 4 minutes east: a true bearing of
// about 90 degrees.
std::string piste(std::string_view d1, std::string_view d2, std::string_view cap1, std::string_view cap2,
                  std::string_view fin_lon = "E005.04.00.000")
{
    return placer({{1, d1},
                   {5, d2},
                   {9, cap1},
                   {13, cap2},
                   {17, "N045.00.00.000"},
                   {32, "E005.00.00.000"},
                   {47, "N045.00.00.000"},
                   {62, fin_lon}});
}
std::string artcc(std::string_view nom, std::string_view p1, std::string_view p2)
{
    return placer({{1, nom}, {12, p1}, {42, p2}});
}
std::string geo(std::string_view p1, std::string_view p2, std::string_view couleur = "COTE")
{
    return placer({{1, p1}, {31, p2}, {61, couleur}});
}

constexpr std::string_view pa = "N045.00.00.000 E005.00.00.000";
constexpr std::string_view pb = "N045.30.00.000 E005.30.00.000";
constexpr std::string_view pc = "N046.00.00.000 E006.00.00.000";
// One minute of latitude north of pa: 1 NM.
constexpr std::string_view pd = "N045.01.00.000 E005.00.00.000";
constexpr std::string_view pe = "N045.00.00.000 E006.00.00.000";
constexpr std::string_view pf = "N045.00.00.000 E006.30.00.000";
// North of pa, pb and pc, out of the area they span.
constexpr std::string_view px = "N047.00.00.000 E006.00.00.000";
constexpr std::string_view py = "N047.00.00.000 E005.00.00.000";

// Lines 1 to 11: a define and a valid [INFO] with a variation of 0.
std::vector<std::string> avec_info(std::vector<std::string> lignes)
{
    std::vector<std::string> t = {
        "#define COTE 255", "[INFO]", "NOM", "CALLSIGN", "LFXX", "N045.30.00.000",
        "E005.30.00.000",   "60",     "42",  "0",        "1",
    };
    t.insert(t.end(), lignes.begin(), lignes.end());
    return t;
}

using t_attendu = std::vector<std::pair<std::int32_t, std::string>>;

t_attendu lignes_et_regles(const std::vector<t_constat>& constats)
{
    t_attendu r;
    for (const t_constat& c : constats)
        r.emplace_back(c.ligne, std::string(c.regle));
    return r;
}

struct t_cas {
    const char* nom;
    std::vector<std::string> lignes;
    t_attendu attendu;
};

// Each case trips its rule where it should, and nothing else unless the
// fault really does more; the lines beside them show where the rule is
// scoped out (habits of the field that draw what their author meant).
const std::vector<t_cas> cas = {
    {"point_non_defini",
     avec_info(
         {"[FIXES]", fixe("ABCDE"), "[SID]", route("SID1", "ABCDE", "XYZ"), route("", "XYZ", "N045.30.00.000 E005")}),
     {{15, "point-non-defini"}, {16, "point-non-defini"}, {16, "point-inconnu"}}},
    {"point_inconnu",
     avec_info(
         {"[FIXES]", fixe("ABCDE"), "[HIGH AIRWAY]", route("UN1", "ABCDE", pc), route("", pc, ""), route("", "", pb)}),
     {{16, "point-inconnu"}, {17, "point-inconnu"}}},
    {"couleur_inconnue",
     avec_info({"[GEO]", geo(pa, pb, "RIVIERE"), geo(pb, pc, "")}),
     {{13, "couleur-inconnue"}, {14, "couleur-inconnue"}}},
    {"define_invalide",
     avec_info({"#define MER rouge", "#define LAC $00FF0000", "#define CIEL clAqua"}),
     {{12, "define-invalide"}}},
    {"coord_illisible",
     avec_info({"[FIXES]", fixe("ABCDE", "N045.3O.00.000"), "BCDEF N045.30.00.000", fixe("CDEFG", "N0450.30.00.00")}),
     {{13, "coord-illisible"}, {14, "coord-illisible"}, {15, "coord-illisible"}}},
    // 60 on the dot is the next minute or degree; anything above is a mistake.
    {"coord_hors_limites",
     avec_info({"[FIXES]", fixe("ABCDE", "N090.30.00.000"), fixe("BCDEF", "N045.60.00.000"),
                fixe("CDEFG", "N045.30.60.000"), fixe("DEFGH", "N045.30.00.000", "W180.00.01.000"),
                fixe("EFGHI", "N090.00.00.000", "W180.00.00.000"), fixe("FGHIJ", "N045.61.00.000"),
                fixe("GHIJK", "N045.60.30.000"), fixe("HIJKL", "N045.30.60.500")}),
     {{13, "coord-hors-limites"},
      {16, "coord-hors-limites"},
      {18, "coord-hors-limites"},
      {19, "coord-hors-limites"},
      {20, "coord-hors-limites"}}},
    {"hemisphere",
     avec_info({"[FIXES]", fixe("ABCDE", "s045.30.00.000"), fixe("BCDEF", "N045.30.00.000", "w005.30.00.000"),
                fixe("CDEFG", "E045.30.00.000"), fixe("DEFGH", "S045.30.00.000", "W005.30.00.000")}),
     {{13, "hemisphere"}, {14, "hemisphere"}, {15, "hemisphere"}}},
    {"position_nulle",
     avec_info({"[FIXES]", fixe("ABCDE", "N000.00.00.000", "E000.00.00.000"),
                fixe("BCDEF", "              ", "              "), "[GEO]", geo(pa, "S000.00.00.000 W000.00.00.000")}),
     {{13, "position-nulle"}, {14, "position-nulle"}, {16, "position-nulle"}}},
    // Only names a point uses: the VOR ABC is named by nothing.
    {"nom_double",
     avec_info({"[VOR]", vor("ABC", "114.500"), vor("ABC", "114.500", "N046.00.00.000"), "[FIXES]", fixe("ABCDE"),
                fixe("ABCDE", "N046.00.00.000"), "[HIGH AIRWAY]", route("UN1", "ABCDE", pb)}),
     {{17, "nom-double"}}},
    {"nom_double_d_un_point_de_geo",
     avec_info({"[FIXES]", fixe("ABCDE"), fixe("ABCDE", "N046.00.00.000"), "[GEO]", geo(pb, "ABCDE")}),
     {{14, "nom-double"}}},
    // ABCD is named by a route and never found; the VOR XYZ is masked by the
    // NDB for the route naming XYZ; nothing names XYZA.
    {"nom_masque",
     avec_info({"[VOR]", vor("ABCD", "114.500"), vor("XYZ", "114.500", "N046.00.00.000"), "[NDB]",
                ndb("XYZ", "300.000"), "[AIRPORT]", placer({{1, "XYZA"}, {14, pc}}), "[LOW AIRWAY]",
                route("V1", "ABCD", "XYZ")}),
     {{13, "nom-masque"}, {14, "nom-masque"}, {20, "point-non-defini"}}},
    {"frequence",
     avec_info({"[VOR]", vor("ABC", "118.000"), vor("BCD", "107.950", "N046.00.00.000"),
                vor("CDE", "117.950", "N047.00.00.000"), vor("DEF", "", "N048.00.00.000"), "[NDB]",
                ndb("AB", "180.000"), ndb("BC", "1750.00"), ndb("CD", "1800.0"), ndb("DE", "1700.00")}),
     {{13, "frequence"}, {14, "frequence"}, {16, "frequence"}, {18, "frequence"}, {20, "frequence"}}},
    {"piste",
     avec_info({"[RUNWAY]", piste("09", "27", "090", "270"), piste("09", "27", "090", "275"),
                piste("09", "27", "090", "270", "E004.56.00.000"), piste("14", "32", "090", "270"),
                piste("09", "27", "ABC", "270"), piste("09L", "27R", "091", "271"),
                // Headings of 000 are unknown: neither compared with each
                // other, nor with the designator, nor with the bearing.
                piste("09", "27", "000", "270"), piste("09", "27", "000", "000", "E004.56.00.000"),
                piste("09", "27", "000", "090", "E004.56.00.000")}),
     {{14, "piste"}, {15, "piste"}, {16, "piste"}, {16, "piste"}, {17, "piste"}, {21, "piste"}}},
    // Procedures are drawn as separate strokes; airways and boundaries run
    // on, their segments in any order. UN2 has a gap inside the FIR's
    // extent; UN3 leaves it between two ends outside and comes back, UN4
    // stops outside and starts again inside.
    {"trou",
     avec_info({"[SID]", route("SID1", pa, pb), route("", pa, pc), "[HIGH AIRWAY]", route("UN1", pa, pb),
                route("", pc, pa), route("UN2", pa, pb), route("", pc, pd), route("UN3", pb, px), route("", py, pa),
                route("UN4", pa, pb), route("", pc, px), "[ARTCC]", artcc("FIR", pa, pb), artcc("", pc, pa),
                artcc("", pb, pc)}),
     {{19, "trou"}, {23, "trou"}}},
    // Without a boundary, the area is the extent of the fixes.
    {"trou_sans_artcc",
     avec_info({"[FIXES]", fixe("ABCDE", "N045.00.00.000", "E005.00.00.000"),
                fixe("BCDEF", "N046.00.00.000", "E006.00.00.000"), "[LOW AIRWAY]", route("V1", pb, px),
                route("", py, pa), route("V2", pa, pb), route("", pc, pd)}),
     {{19, "trou"}}},
    // The FIR misses its start by 1 NM over about 120 NM: meant to close.
    // The UIR is a line left open on purpose.
    {"non_ferme",
     avec_info({"[ARTCC]", artcc("FIR", pa, pb), artcc("", pb, pc), artcc("", pc, pd), "[ARTCC LOW]",
                artcc("TMA", pa, pb), artcc("", pb, pc), artcc("", pc, pa), "[ARTCC HIGH]", artcc("UIR", pa, pb),
                artcc("", pb, pc)}),
     {{13, "non-ferme"}}},
    // The continuation after the blank joins UN2, whose first line was lost.
    {"suite_apres_blanc",
     avec_info({"[HIGH AIRWAY]", route("UN1", pa, pb), route("", pb, pc), "", route("UN2", pa, pb), route("", pb, pc),
                "", route("", pc, pa), route("", pa, pd), "", "; suite", route("UN3", pa, pb)}),
     {{19, "suite-apres-blanc"}}},
    // Drawn twice, a line of no length is still no double.
    {"segment_nul",
     avec_info({"[SID]", route("SID1", pa, pa), "[GEO]", geo(pb, pb), geo(pb, pb), "[RUNWAY]",
                piste("09", "27", "090", "270", "E005.00.00.000")}),
     {{13, "segment-nul"}, {15, "segment-nul"}, {16, "segment-nul"}, {18, "segment-nul"}}},
    // [GEO] lines are doubles in one diagram only: a run of lines, or the
    // lines of one description wherever they stand. After a described line,
    // a line without description starts a run.
    {"ligne_double",
     avec_info({"[VOR]", vor("ABC", "114.500"), vor("ABC", "114.500"), "[ARTCC]", artcc("FIR", pa, pb),
                artcc("", pb, pa), "[GEO]", geo(pa, pb), geo(pa, pb, "coast"), geo(pb, pa), "; autre carte",
                geo(pa, pb), ";description: LFXX parking", geo(pb, pc), ";description: LFXX parking ;vu", geo(pc, pb),
                ";description: LFXX piste", geo(pb, pc), geo(pa, pb)}),
     {{14, "ligne-double"},
      {17, "ligne-double"},
      {20, "couleur-inconnue"},
      {21, "ligne-double"},
      {27, "ligne-double"}}},
    // A described diagram drawn again under another of the user's comments
    // is another diagram; under the same comment, the same one.
    {"ligne_double_sous_deux_commentaires",
     avec_info({"[GEO]", "; LFXX sol", ";description: LFXX parking", geo(pa, pb), "; LFXX sol (reprise)",
                ";description: LFXX parking", geo(pa, pb), ";description: LFXX parking", geo(pb, pa)}),
     {{20, "ligne-double"}}},
    {"ligne_double_zero_signe",
     avec_info({"[SID]", route("SID1", "N000.00.00.000 E005.00.00.000", pb),
                route("", pb, "S000.00.00.000 E005.00.00.000"), "[GEO]", geo("N000.00.00.000 E005.00.00.000", pb),
                geo("S000.00.00.000 E005.00.00.000", pb)}),
     {{14, "ligne-double"}, {17, "ligne-double"}}},
    {"section_ignoree",
     avec_info({" [VOR]", "[FIXES]", fixe("ABCDE"), "[fixes]  ", fixe("BCDEF")}),
     {{12, "section-ignoree"}, {15, "section-ignoree"}}},
    // [REGIONS] and [LABELS] are read for the drawing.
    {"section_inconnue",
     avec_info({"[REGIONS]", "ZONE", "[LABELS]", "[FREETEXT]", "X", "[FIXES]", fixe("ABCDE")}),
     {{15, "section-inconnue"}}},
    {"colonnes",
     avec_info({"[VOR]", placer({{1, "ABCDE114.500"}, {14, "N045.30.00.000"}, {29, "E005.30.00.000"}}), "[FIXES]",
                fixe("ABCDE") + ";commentaire", fixe("BCDEF") + "X", "[GEO]",
                placer({{1, pa}, {30, "X"}, {31, pb}, {61, "COTE"}})}),
     {{13, "colonnes"}, {16, "colonnes"}, {18, "colonnes"}}},
    {"info",
     {"[INFO]", "NOM", "CALLSIGN", "LFXX", "N045.30.00.000", "E005.30.00.000", "soixante", "42", "2,5", "1"},
     {{7, "info"}, {9, "info"}}},
    {"info_courte",
     {"[INFO]", "NOM", "CALLSIGN", "LFXX", "N045.30.00.000", "E005.30.00.000", "60", "42", "[VOR]"},
     {{9, "info"}, {9, "info"}}},
    {"sans_info", {"[FIXES]", fixe("ABCDE")}, {{1, "info"}}},
};

class t_verification_cas : public testing::TestWithParam<t_cas> {};

TEST_P(t_verification_cas, signale_chaque_faute_a_sa_ligne)
{
    const t_cas& c = GetParam();
    t_attendu obtenu = lignes_et_regles(verifier_secteur(secteur_lu(c.lignes)));
    t_attendu attendu = c.attendu;
    // On one line the order follows the checks: compare as sets of lines.
    std::ranges::sort(obtenu);
    std::ranges::sort(attendu);
    EXPECT_EQ(obtenu, attendu);
}

INSTANTIATE_TEST_SUITE_P(regles, t_verification_cas, testing::ValuesIn(cas),
                         [](const testing::TestParamInfo<t_cas>& i) { return std::string(i.param.nom); });

TEST(verification, chaque_regle_a_un_cas_et_une_description)
{
    for (const t_regle& r : regles_verification()) {
        EXPECT_FALSE(r.description.empty()) << r.identifiant;
        EXPECT_FALSE(r.raison.empty()) << r.identifiant;
        EXPECT_EQ(trouver_regle(r.identifiant), &r);
        const bool a_un_cas = std::ranges::any_of(cas, [&](const t_cas& c) {
            return std::ranges::any_of(c.attendu, [&](const auto& a) { return a.second == r.identifiant; });
        });
        EXPECT_TRUE(a_un_cas) << r.identifiant;
    }
    EXPECT_EQ(trouver_regle("pas-une-regle"), nullptr);
}

// Nearly every text is read whole at once; one byte out of its place (just
// below or above the digits, a letter, a byte past 0xF9), in either
// coordinate, is read as the conversion reads it. Just inside the
// limits and beside 0, nothing is said.
TEST(verification, un_octet_hors_de_sa_place_rend_la_coordonnee_illisible)
{
    const std::string lat = "N045.30.00.000";
    const std::string lon = "E005.30.00.000";
    for (std::size_t place = 1; place < lat.size(); ++place)
        for (const char octet : {'/', ':', 'O', static_cast<char>(0xFA)}) {
            std::string l = lat;
            std::string g = lon;
            (place % 2 ? l : g)[place] = octet;
            SCOPED_TRACE(l + " " + g);
            EXPECT_EQ(lignes_et_regles(verifier_secteur(secteur_lu(avec_info({"[FIXES]", fixe("ABCDE", l, g)})))),
                      (t_attendu{{13, "coord-illisible"}}));
        }
    const std::pair<const char*, const char*> justes[] = {
        {"N000.00.00.001", "E000.00.00.000"},
        {"N000.00.00.000", "W000.00.00.001"},
        {"S089.59.59.999", "W179.59.59.999"},
        {"N090.00.00.000", "E180.00.00.000"},
    };
    for (const auto& [l, g] : justes) {
        SCOPED_TRACE(std::string(l) + " " + g);
        EXPECT_TRUE(verifier_secteur(secteur_lu(avec_info({"[FIXES]", fixe("ABCDE", l, g)}))).empty());
    }
}

TEST(verification, les_messages_nomment_ce_qui_est_faux)
{
    const auto constats = verifier_secteur(
        secteur_lu(avec_info({"[FIXES]", fixe("ABCDE", "s045.30.00.000"), "[SID]", route("SID1", "ABCDE", "XYZ")})));
    ASSERT_EQ(constats.size(), 2u);
    EXPECT_EQ(constats[0].gravite, t_gravite::erreur);
    EXPECT_EQ(constats[0].message,
              "position : latitude « s045.30.00.000 » : la lettre « s » en minuscule, lue N (nord)"_cp1252);
    EXPECT_EQ(constats[1].message, "point 2 « XYZ » ne nomme aucun fixe, NDB, VOR ou aéroport : lu 0, 0"_cp1252);
}

TEST(verification, les_erreurs_d_abord_puis_par_ligne)
{
    // The checks run family by family; the result is sorted by level, then
    // by line: the warning of line 13 comes after the errors of lines 15 and
    // 16, the information of line 18 last.
    const auto constats = verifier_secteur(secteur_lu(avec_info(
        {"[VOR]", vor("ABC", "150.000"), "[FIXES]", fixe("ABCDE", "s045.30.00.000"), "[VOR]", "[GEO]", geo(pa, pa)})));
    EXPECT_EQ(lignes_et_regles(constats),
              (t_attendu{{15, "hemisphere"}, {16, "section-ignoree"}, {13, "frequence"}, {18, "segment-nul"}}));
    for (const t_constat& c : constats)
        EXPECT_EQ(c.gravite, trouver_regle(c.regle)->gravite) << c.regle;
}

TEST(verification, les_constats_d_une_route_ou_d_un_nom_n_en_font_qu_un)
{
    // UN1 has two gaps, UN2 one; XYZ is named by three lines of two routes;
    // the [GEO] diagram holds two doubles, the next one one.
    const t_secteur s = secteur_lu(avec_info({
        "[HIGH AIRWAY]",
        route("UN1", pa, pb),
        route("", pc, pd),
        route("", pe, pf),
        route("UN2", pa, pb),
        route("", pc, "XYZ"),
        "[LOW AIRWAY]",
        route("V1", "XYZ", pa),
        route("", "XYZ", pb),
        "[GEO]",
        geo(pa, pb),
        geo(pb, pc),
        geo(pb, pa),
        geo(pc, pb),
        "",
        geo(pa, pb),
        geo(pa, pb),
    }));
    const std::vector<t_constat> detail = verifier_secteur(s);
    EXPECT_EQ(lignes_et_regles(detail), (t_attendu{{17, "point-non-defini"},
                                                   {19, "point-non-defini"},
                                                   {20, "point-non-defini"},
                                                   {14, "trou"},
                                                   {15, "trou"},
                                                   {17, "trou"},
                                                   {24, "ligne-double"},
                                                   {25, "ligne-double"},
                                                   {28, "ligne-double"}}));
    const std::vector<t_constat> groupes = grouper_constats(detail);
    EXPECT_EQ(
        lignes_et_regles(groupes),
        (t_attendu{{17, "point-non-defini"}, {14, "trou"}, {17, "trou"}, {24, "ligne-double"}, {28, "ligne-double"}}));
    const std::vector<std::vector<std::int32_t>> autres = {{19, 20}, {15}, {}, {25}, {}};
    ASSERT_EQ(groupes.size(), autres.size());
    for (std::size_t k = 0; k < groupes.size(); ++k)
        EXPECT_EQ(groupes[k].autres_lignes, autres[k]) << k;
    EXPECT_EQ(groupes[0].message, "le nom « XYZ », 3 lignes : point 2 « XYZ » ne nomme aucun fixe, NDB, VOR ou "
                                  "aéroport : lu 0, 0 ; aussi lignes 19, 20"_cp1252);
    EXPECT_TRUE(groupes[1].message.starts_with("la route « UN1 » (ligne 13), 2 lignes : morceau détaché"_cp1252))
        << groupes[1].message;
    // A group of one line keeps its own message.
    EXPECT_EQ(groupes[2].message, detail[5].message);
    EXPECT_EQ(groupes[4].message, detail[8].message);
}

TEST(verification, un_groupe_cite_dix_lignes_et_les_compte_toutes)
{
    std::vector<std::string> lignes = {"[GEO]"};
    for (int i = 0; i < 13; ++i)
        lignes.push_back(geo(pa, pb));
    const std::vector<t_constat> groupes = grouper_constats(verifier_secteur(secteur_lu(avec_info(lignes))));
    ASSERT_EQ(groupes.size(), 1u);
    EXPECT_EQ(groupes[0].ligne, 14);
    EXPECT_EQ(groupes[0].autres_lignes.size(), 11u);
    EXPECT_TRUE(groupes[0].message.ends_with(" ; aussi lignes 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, ..."))
        << groupes[0].message;
    EXPECT_NE(groupes[0].message.find(", 12 lignes : "), std::string::npos);
}

TEST(verification, les_habitudes_du_terrain_ne_declenchent_rien)
{
    // Procedures as separate strokes, unknown runway headings, a map line
    // repeated in another diagram, a name held twice far apart that nothing
    // names, an NDB at 1,700 kHz, seconds written 60, an element in 0, 0
    // (information only), [REGIONS] read for the drawing.
    const t_secteur s = secteur_lu(avec_info({
        "[VOR]",
        vor("ABC", "114.500"),
        "[NDB]",
        ndb("NB", "1700.00"),
        "[FIXES]",
        fixe("ABCDE"),
        fixe("ABCDE", "N048.00.00.000"),
        fixe("BCDEF", "N045.30.60.000"),
        fixe("NUL", "N000.00.00.000", "E000.00.00.000"),
        "[RUNWAY]",
        piste("09", "27", "000", "000"),
        "[SID]",
        route("SID1", pa, pb),
        route("", pa, pc),
        route("", "ABC", pc),
        "[GEO]",
        geo(pa, pb),
        "; aeroport",
        geo(pa, pb),
        "[REGIONS]",
        "COTE N045.00.00.000 E005.00.00.000",
    }));
    const std::vector<t_constat> constats = verifier_secteur(s);
    EXPECT_EQ(lignes_et_regles(constats), (t_attendu{{20, "position-nulle"}}));
    ASSERT_FALSE(constats.empty());
    EXPECT_EQ(constats[0].gravite, t_gravite::info);
}

t_secteur charger(const std::string& fichier)
{
    t_secteur s;
    t_progression_muette progression;
    EXPECT_TRUE(charger_secteur(s, std::string(VELTARO_FIXTURES) + "/verification/" + fichier, progression).reussi);
    return s;
}

TEST(verification, un_secteur_propre_ne_declenche_rien)
{
    EXPECT_EQ(verifier_secteur(charger("propre.sct")), std::vector<t_constat>{});
    EXPECT_EQ(verifier_secteur(charger("voisin_propre.sct")), std::vector<t_constat>{});
}

TEST(verification, la_fusion_reecrite_de_deux_secteurs_propres_reste_propre)
{
    t_secteur s = charger("propre.sct");
    t_textes_info boites;
    std::copy_n(s.info.begin(), boites.size(), boites.begin());
    t_progression_muette progression;
    const t_resultat_fusion r = fusionner_secteur(
        s, boites, std::string(VELTARO_FIXTURES) + "/verification/voisin_propre.sct", s.sections_trouvees, progression);
    ASSERT_TRUE(r.reussi);
    ASSERT_GT(s.liste_vor.size(), 2u);
    EXPECT_EQ(verifier_secteur(s), std::vector<t_constat>{});
}

TEST(verification, un_define_reecrit_est_signale_a_sa_nouvelle_ligne)
{
    // The writer moves the definitions after the [INFO] values and leaves
    // their `ligne` as it was: the finding follows the text.
    t_secteur s = secteur_lu(avec_info({"#define MER bleu", "[FIXES]", fixe("ABCDE")}));
    t_textes_info boites;
    std::copy_n(s.info.begin(), boites.size(), boites.begin());
    t_progression_muette progression;
    ecrire_secteur(s, boites, progression);
    const auto constats = verifier_secteur(s);
    ASSERT_EQ(lignes_et_regles(constats).size(), 1u);
    EXPECT_EQ(constats[0].regle, "define-invalide");
    EXPECT_EQ(s.texte_secteur[static_cast<std::size_t>(constats[0].ligne - 1)], "#define MER bleu");
}

} // namespace
