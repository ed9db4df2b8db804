/*
 * Tests of editing one chosen element of the small sector read from the test lines. Each case
 * picks the element with choix, lets preparer_modification build its new line, checks the line,
 * its 0-based index and the coordinate-error messages, then applies it with
 * appliquer_modification. It then checks that only that line of the text changed and that the
 * patched record equals what a fresh read with relire gives. Further suites check that a refused
 * edit leaves the sector equal and that positions filled in as the editor shows them keep the
 * line's own coordinate text. The last test checks that the full names an import kept in comments
 * are dropped only on a rename.
 */
#include "editor/modification.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "model/cp1252.h"
#include "secteur_edition.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

// Padding for expected fixed-width lines: a SID line's name column is 25 wide ("NOUVEAU" plus 18
// blanks), an ARTCC one 10.
std::string blancs(std::size_t n)
{
    return std::string(n, ' ');
}

// The positions an edit of the element may move, as the tables hold them.
std::vector<t_coord> positions(const t_secteur& s, int code, int element, int segment)
{
    // A negative element wraps to a huge size_t here, which at then rejects.
    const auto i = static_cast<std::size_t>(element);
    switch (code) {
    case 1: return {s.liste_vor.at(i).position};
    case 2: return {s.liste_ndb.at(i).position};
    case 3: return {s.liste_fixes.at(i).position};
    case 4: return {s.liste_airport.at(i).position};
    case code_runway: return {s.liste_runway.at(i).extremite1, s.liste_runway.at(i).extremite2};
    case code_geo: return {s.liste_geo.at(i).point1, s.liste_geo.at(i).point2};
    // A define has no position, so for it the read-back comparison is of two empty vectors.
    case code_define: return {};
    default: {
        // Any other code is a route section: its table is found through the section and `segment`
        // picks the one line, that is the one point pair, being edited.
        const t_segment& g =
            table_routes(s, *section_du_code(code))->at(i).points.at(static_cast<std::size_t>(segment));
        return {g.point1, g.point2};
    }
    }
}

// One modification case: the element by code, index and segment (-1 where the section has no
// segments), the typed fields, and the line expected back with its 1-based number and its count of
// coordinate-error messages.
struct t_cas {
    const char* nom;
    int code;
    int element;
    int segment;
    t_champs_edition champs;
    std::size_t ligne; // 1-based
    std::string attendue;
    std::size_t erreurs; // "erreur de coordonnées" messages
};

// Each case shows one rule of the rewrite. A refused coordinate (too short or empty) keeps the old
// coordinate text but still takes the other fields, and adds one message. Coordinates longer than
// 14 characters are cut, and shorter ones are padded to the column. Names, frequencies and airport
// classes are cut to their widths. A later route segment keeps the empty name column and ignores
// id1. A route point given as a known name is written as that name, and an unknown name keeps the
// old field. A define writes its colour by name.
const t_cas cas_modification[] = {
    {"vor_nom_court_frequence_courte_sans_commentaire",
     1,
     0,
     -1,
     {.id1 = "XYZ", .id2 = "113.50", .lat1 = "N045.31.00.000", .long1 = "E005.31.00.000"},
     13,
     "XYZ  113.50  N045.31.00.000 E005.31.00.000",
     0},
    {"vor_position_refusee_garde_l_ancien_texte",
     1,
     0,
     -1,
     {.id1 = "ABC", .id2 = "113.500", .lat1 = "N045.31.00", .long1 = "E005.31.00.000", .commentaire = "x"},
     13,
     "ABC  113.500 N045.30.00.000 E005.30.00.000 ;x",
     1},
    {"vor_coordonnees_coupees_a_14",
     1,
     0,
     -1,
     {.id1 = "ABCD", .id2 = "113.5001", .lat1 = "N045.31.00.0009", .long1 = "E005.31.00.000999"},
     13,
     "ABCD 113.500 N045.31.00.000 E005.31.00.000",
     0},
    {"vor_coordonnee_courte_completee_a_14",
     1,
     1,
     -1,
     {.id1 = "DEF", .id2 = "114.100", .lat1 = "N45.41.00.000", .long1 = "W001.11.00.000"},
     14,
     "DEF  114.100 N45.41.00.000  W001.11.00.000",
     0},
    {"ndb_nom_coupe_a_5",
     2,
     0,
     -1,
     {.id1 = "ABCDEF", .id2 = "345.0", .lat1 = "N044.01.00.000", .long1 = "E004.01.00.000"},
     17,
     "ABCDE 345.0   N044.01.00.000 E004.01.00.000",
     0},
    {"fixe_avec_commentaire",
     3,
     1,
     -1,
     {.id1 = "BRAVO", .lat1 = "N045.21.00.000", .long1 = "E005.21.00.000", .commentaire = "point"},
     20,
     "BRAVO N045.21.00.000 E005.21.00.000 ;point",
     0},
    {"airport_classe_sur_1",
     4,
     0,
     -1,
     {.id1 = "LFLY", .id2 = "119.000", .id3 = "DX", .lat1 = "N045.43.00.000", .long1 = "E004.56.00.000"},
     22,
     "LFLY 119.000 N045.43.00.000 E004.56.00.000 D",
     0},
    {"runway_deux_extremites",
     code_runway,
     0,
     -1,
     {.id1 = "17",
      .id2 = "35",
      .id3 = "170",
      .id4 = "350",
      .lat1 = "N045.45.00.000",
      .long1 = "E005.06.00.000",
      .lat2 = "N045.41.00.000",
      .long2 = "E005.06.30.000"},
     24,
     "17  35  170 350 N045.45.00.000 E005.06.00.000 N045.41.00.000 E005.06.30.000",
     0},
    {"runway_une_extremite_refusee_garde_les_deux",
     code_runway,
     0,
     -1,
     {.id1 = "09",
      .id2 = "36R",
      .id3 = "176",
      .id4 = "356",
      .lat1 = "N045.45.00.000",
      .long1 = "E005.06.00.000",
      .lat2 = "",
      .long2 = "E005.06.30.000"},
     24,
     "09  36R 176 356 N045.44.00.000 E005.05.00.000 N045.42.00.000 E005.05.30.000",
     1},
    {"sid_premier_segment_renomme",
     6,
     0,
     0,
     {.id1 = "NOUVEAU",
      .lat1 = "N045.00.00.000",
      .long1 = "E005.00.00.000",
      .lat2 = "N045.11.00.000",
      .long2 = "E005.11.00.000"},
     26,
     "NOUVEAU" + blancs(18) + " N045.00.00.000 E005.00.00.000 N045.11.00.000 E005.11.00.000",
     0},
    {"sid_second_segment_garde_la_colonne_du_nom_vide",
     6,
     0,
     1,
     {.id1 = "IGNORE", .lat1 = "N045.10.00.000", .long1 = "E005.10.00.000", .lat2 = "ALPHA", .long2 = "ALPHA"},
     27,
     blancs(25) + " N045.10.00.000 E005.10.00.000 ALPHA" + blancs(9) + " ALPHA" + blancs(9),
     0},
    {"sid_noms_d_un_fixe_court_et_d_un_vor",
     6,
     0,
     2,
     {.lat1 = "BR", .long1 = "BR", .lat2 = "ABC", .long2 = "ABC"},
     28,
     blancs(25) + " BR" + blancs(12) + " BR" + blancs(12) + " ABC" + blancs(11) + " ABC" + blancs(11),
     0},
    {"sid_nom_inconnu_garde_l_ancien_champ",
     6,
     0,
     2,
     {.lat1 = "ZZZ", .long1 = "ZZZ", .lat2 = "N045.31.00.000", .long2 = "E005.31.00.000"},
     28,
     blancs(25) + " ALPHA" + blancs(24) + " N045.31.00.000 E005.31.00.000",
     1},
    {"artcc_colonne_du_nom_de_10",
     10,
     0,
     1,
     {.lat1 = "N046.00.00.000", .long1 = "E005.00.00.000", .lat2 = "N046.30.00.000", .long2 = "E006.00.00.000"},
     32,
     blancs(10) + " N046.00.00.000 E005.00.00.000 N046.30.00.000 E006.00.00.000",
     0},
    {"geo_premier_point_inconnu",
     code_geo,
     1,
     -1,
     {.id1 = "coast", .lat1 = "INCONNU", .lat2 = "N045.03.00.000", .long2 = "E005.03.00.000"},
     35,
     "N045.01.00.000 E005.01.00.000 N045.03.00.000 E005.03.00.000 coast",
     1},
    {"geo_nature_tapee",
     code_geo,
     0,
     -1,
     {.id1 = "Relief",
      .lat1 = "N045.00.00.000",
      .long1 = "E005.00.00.000",
      .lat2 = "N045.01.30.000",
      .long2 = "E005.01.30.000"},
     34,
     "N045.00.00.000 E005.00.00.000 N045.01.30.000 E005.01.30.000 Relief",
     0},
    {"define_couleur_du_fond",
     code_define,
     0,
     -1,
     {.id1 = "coast", .couleur_id3 = 0x0000FF},
     11,
     "#define coast clRed",
     0},
};

// Runs RewritesOnlyItsLineAndTheRecordReadsBackTheSame once per entry of cas_modification.
class Modification : public testing::TestWithParam<t_cas> {};

} // namespace

TEST_P(Modification, RewritesOnlyItsLineAndTheRecordReadsBackTheSame)
{
    const t_cas& c = GetParam();
    t_secteur s = secteur_lu();
    const t_texte avant = s.texte_secteur;
    // The selection the editor would hold after the user clicked this element, and segment for
    // route lines.
    const t_selection etat = choix(s, c.code, c.element, c.segment);

    const t_modification m = preparer_modification(s, etat, c.champs);
    ASSERT_FALSE(m.refuse);
    EXPECT_EQ(m.index_ligne, c.ligne - 1);
    EXPECT_EQ(m.ligne, c.attendue);
    EXPECT_EQ(m.messages, std::vector<std::string>(c.erreurs, std::string(message_erreur_coordonnees)));
    // Only a define asks for a reread, since its colour reaches the GEO records only when the text
    // is read.
    EXPECT_EQ(m.relire, c.code == code_define);

    appliquer_modification(s, etat, m);
    // Exactly one line differs, so the edit neither shifted nor touched neighbouring lines.
    EXPECT_EQ(lignes_differentes(avant, s.texte_secteur), std::set<std::size_t>{c.ligne - 1});
    EXPECT_EQ(s.texte_secteur[c.ligne - 1], c.attendue);

    // The patched record holds what the next read of the text gives.
    t_secteur relu = s;
    relire(relu);
    EXPECT_EQ(positions(s, c.code, c.element, c.segment), positions(relu, c.code, c.element, c.segment));
}

// Test names come from each case's nom, which uses only letters and underscores, as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(Cas, Modification, testing::ValuesIn(cas_modification),
                         [](const auto& info) { return std::string(info.param.nom); });

// With no comment typed the VOR keeps "premier". "XYZW1" is stored cut to four characters, the
// line number stays 13, and N045.31 gives 45 + 31/60 ≈ 45.5167 degrees.
TEST(ModificationEnregistrement, FieldsAreStoredCutAndAnEmptyCommentKeepsTheOldOne)
{
    t_secteur s = secteur_lu();
    const t_selection etat = choix(s, 1, 0);
    const t_modification m = preparer_modification(
        s, etat, {.id1 = "XYZW1", .id2 = "113.50", .lat1 = "N045.31.00.000", .long1 = "E005.31.00.000"});
    appliquer_modification(s, etat, m);
    const VOR& v = s.liste_vor[0];
    EXPECT_EQ(v.nom, "XYZW");
    EXPECT_EQ(v.frequence, "113.50");
    EXPECT_EQ(v.commentaire, "premier");
    EXPECT_EQ(v.ligne, 13);
    EXPECT_FLOAT_EQ(v.position.lat, 45.0f + 31.0f / 60.0f);
}

// A refused position still renames the fix but leaves its position and the generation as they
// were. A move accepted afterwards raises the generation, which tells position-dependent indexes
// to rebuild.
TEST(ModificationEnregistrement, ARefusedPositionKeepsThePositionAndTheGeneration)
{
    t_secteur s = secteur_lu();
    const t_selection etat = choix(s, 3, 0);
    const t_coord avant = s.liste_fixes[0].position;
    const auto generation = s.generation.valeur;
    const t_modification m = preparer_modification(s, etat, {.id1 = "OMEGA", .lat1 = "N045", .long1 = "E005"});
    appliquer_modification(s, etat, m);
    EXPECT_EQ(s.liste_fixes[0].position, avant);
    EXPECT_EQ(s.liste_fixes[0].nom, "OMEGA");
    EXPECT_EQ(s.generation.valeur, generation);

    const t_modification deplace =
        preparer_modification(s, etat, {.id1 = "OMEGA", .lat1 = "N045.11.00.000", .long1 = "E005.11.00.000"});
    appliquer_modification(s, etat, deplace);
    EXPECT_GT(s.generation.valeur, generation);
}

// Segment 2's name field does not rename the route, and its first point given as ALPHA takes the
// position of fix 0. Then segment 0 renames the route and the route keeps its three segments.
TEST(ModificationEnregistrement, OnlyTheFirstSegmentRenamesTheRoute)
{
    t_secteur s = secteur_lu();
    t_selection etat = choix(s, 6, 0, 2);
    appliquer_modification(
        s, etat,
        preparer_modification(
            s, etat,
            {.id1 = "AUTRE", .lat1 = "ALPHA", .long1 = "ALPHA", .lat2 = "N045.31.00.000", .long2 = "E005.31.00.000"}));
    EXPECT_EQ(s.liste_sid[0].nom, "XYZ                      ");
    EXPECT_EQ(s.liste_sid[0].points[2].point1, s.liste_fixes[0].position);

    etat = choix(s, 6, 0, 0);
    appliquer_modification(s, etat,
                           preparer_modification(s, etat,
                                                 {.id1 = "AUTRE",
                                                  .lat1 = "N045.00.00.000",
                                                  .long1 = "E005.00.00.000",
                                                  .lat2 = "N045.10.00.000",
                                                  .long2 = "E005.10.00.000"}));
    EXPECT_EQ(s.liste_sid[0].nom, "AUTRE");
    EXPECT_EQ(s.liste_sid[0].points.size(), 3u);
}

// The typed nature goes into nom_couleur while the colour and index_detail the read gave stay.
TEST(ModificationEnregistrement, AGeoLineTakesTheTypedNatureButKeepsItsColour)
{
    t_secteur s = secteur_lu();
    const t_selection etat = choix(s, code_geo, 0);
    const GEO avant = s.liste_geo[0];
    appliquer_modification(s, etat,
                           preparer_modification(s, etat,
                                                 {.id1 = "Relief",
                                                  .lat1 = "N045.00.00.000",
                                                  .long1 = "E005.00.00.000",
                                                  .lat2 = "N045.01.00.000",
                                                  .long2 = "E005.01.00.000"}));
    EXPECT_EQ(s.liste_geo[0].nom_couleur, "Relief");
    EXPECT_EQ(s.liste_geo[0].couleur, avant.couleur);
    EXPECT_EQ(s.liste_geo[0].index_detail, avant.index_detail);
}

namespace {

// A refusal case: preparer spoils the selection made by choix, such as an index out of range or
// nothing chosen.
struct t_cas_refus {
    const char* nom;
    int code;
    std::function<void(t_secteur&, t_selection&)> preparer;
};

const t_cas_refus cas_refus[] = {
    {"rien_choisi_depuis_que_la_section_est_listee", 1, [](t_secteur&, t_selection& e) { e.element_choisi = false; }},
    {"element_hors_de_la_table", 2, [](t_secteur&, t_selection& e) { e.element_courant = 5; }},
    {"index_negatif", code_runway, [](t_secteur&, t_selection& e) { e.element_courant = -1; }},
    {"define_non_choisi", code_define, [](t_secteur&, t_selection& e) { e.element_choisi = false; }},
    {"segment_d_une_autre_route", 10,
     [](t_secteur&, t_selection& e) {
         // ARTCC segment 1 is named but flagged as not chosen in this route.
         e.segment_courant = 1; // not chosen in this route
         e.segment_choisi = false;
     }},
    {"segment_hors_de_la_route", 6, [](t_secteur&, t_selection& e) { e.segment_courant = 3; }},
    {"ligne_geo_non_choisie", code_geo, [](t_secteur&, t_selection& e) { e.segment_choisi = false; }},
    {"aucune_section", code_aucune, [](t_secteur&, t_selection&) {}},
};

class ModificationRefusee : public testing::TestWithParam<t_cas_refus> {};

} // namespace

TEST_P(ModificationRefusee, ChangesNothingAndSaysWhy)
{
    const t_cas_refus& c = GetParam();
    t_secteur s = secteur_lu();
    // No table goes with code_aucune, so a VOR selection is made and its section is then set to
    // none.
    t_selection etat = choix(s, c.code == code_aucune ? 1 : c.code, 0, 0);
    etat.section_courante = section_de(c.code);
    // The sector is copied only after preparer runs, so the comparison covers the edit alone.
    c.preparer(s, etat);
    const t_secteur avant = s;
    const t_modification m = preparer_modification(s, etat,
                                                   {.id1 = "NOM",
                                                    .lat1 = "N045.00.00.000",
                                                    .long1 = "E005.00.00.000",
                                                    .lat2 = "N045.00.00.000",
                                                    .long2 = "E005.00.00.000"});
    EXPECT_TRUE(m.refuse);
    ASSERT_EQ(m.messages.size(), 1u);
    // rfind from position 0 returning 0 means the message starts with the "select first" text.
    EXPECT_EQ(m.messages[0].rfind("sélectionnez d'abord"_cp1252, 0), 0u);
    // Applying a refused modification must be a no-op on the records and on the text alike.
    appliquer_modification(s, etat, m);
    EXPECT_EQ(s, avant);
    EXPECT_EQ(s.texte_secteur, avant.texte_secteur);
}

INSTANTIATE_TEST_SUITE_P(Cas, ModificationRefusee, testing::ValuesIn(cas_refus),
                         [](const auto& info) { return std::string(info.param.nom); });

namespace {

// The position boxes as the editor fills them when the element is chosen.
void montrer(t_champs_edition& champs, t_coord premiere, std::optional<t_coord> seconde = std::nullopt)
{
    const t_texte_coord a = ecrire_coord(premiere);
    champs.lat1 = a.lat;
    champs.long1 = a.lon;
    if (seconde) {
        const t_texte_coord b = ecrire_coord(*seconde);
        champs.lat2 = b.lat;
        champs.long2 = b.lon;
    }
}

// A case whose fields start from the positions as shown, with at most one box changed, and the
// line expected back.
struct t_cas_inchange {
    const char* nom;
    int code;
    int element;
    int segment;
    std::function<t_champs_edition(const t_secteur&)> champs;
    std::size_t ligne; // 1-based
    std::string attendue;
};

// Each expected line keeps the coordinate text already in the file for every box left as shown,
// rather than the rewritten value. The other end of a runway and the other coordinate of a point
// follow the same rule.
const t_cas_inchange cas_inchanges[] = {
    // W001.10.00.000 read into 32 bits and written back gives W001.09.59.999.
    {"vor_renomme_garde_sa_position_ecrite", 1, 1, -1,
     [](const t_secteur& s) {
         t_champs_edition c{.id1 = "DEG", .id2 = "114.100"};
         montrer(c, s.liste_vor[1].position);
         return c;
     },
     14, "DEG  114.100 N045.40.00.000 W001.10.00.000"},
    {"vor_latitude_seule_changee_garde_sa_longitude_ecrite", 1, 1, -1,
     [](const t_secteur& s) {
         t_champs_edition c{.id1 = "DEF", .id2 = "114.100"};
         montrer(c, s.liste_vor[1].position);
         c.lat1 = "N045.41.00.000";
         return c;
     },
     14, "DEF  114.100 N045.41.00.000 W001.10.00.000"},
    {"fixe_renomme", 3, 0, -1,
     [](const t_secteur& s) {
         t_champs_edition c{.id1 = "ALPHB"};
         montrer(c, s.liste_fixes[0].position);
         return c;
     },
     19, "ALPHB N045.10.00.000 E005.10.00.000"},
    {"piste_renommee_garde_ses_deux_extremites", code_runway, 0, -1,
     [](const t_secteur& s) {
         t_champs_edition c{.id1 = "18C", .id2 = "36C", .id3 = "176", .id4 = "356"};
         montrer(c, s.liste_runway[0].extremite1, s.liste_runway[0].extremite2);
         return c;
     },
     24, "18C 36C 176 356 N045.44.00.000 E005.05.00.000 N045.42.00.000 E005.05.30.000"},
    {"piste_une_extremite_deplacee_garde_l_autre", code_runway, 0, -1,
     [](const t_secteur& s) {
         t_champs_edition c{.id1 = "18L", .id2 = "36R", .id3 = "176", .id4 = "356"};
         montrer(c, s.liste_runway[0].extremite1, s.liste_runway[0].extremite2);
         c.lat2 = "N045.41.00.000";
         return c;
     },
     24, "18L 36R 176 356 N045.44.00.000 E005.05.00.000 N045.41.00.000 E005.05.30.000"},
    {"segment_latitude_seule_changee", 6, 0, 0,
     [](const t_secteur& s) {
         t_champs_edition c{.id1 = "XYZ"};
         const t_segment& g = s.liste_sid[0].points[0];
         montrer(c, g.point1, g.point2);
         c.lat2 = "N045.11.00.000";
         return c;
     },
     26, "XYZ                       N045.00.00.000 E005.00.00.000 N045.11.00.000 E005.10.00.000"},
    // The first point is the fix ALPHA given by its name: it stays a name.
    {"segment_garde_le_nom_de_son_point", 6, 0, 2,
     [](const t_secteur& s) {
         t_champs_edition c{.id1 = "XYZ"};
         const t_segment& g = s.liste_sid[0].points[2];
         montrer(c, g.point1, g.point2);
         return c;
     },
     28, "                          ALPHA                         N045.30.00.000 E005.30.00.000"},
    {"ligne_geo_inchangee", code_geo, 0, -1,
     [](const t_secteur& s) {
         t_champs_edition c{.id1 = "coast"};
         montrer(c, s.liste_geo[0].point1, s.liste_geo[0].point2);
         return c;
     },
     34, "N045.00.00.000 E005.00.00.000 N045.01.00.000 E005.01.00.000 coast"},
};

class ModificationPositionMontree : public testing::TestWithParam<t_cas_inchange> {};

} // namespace

TEST_P(ModificationPositionMontree, KeepsTheLinesOwnCoordinateTextAndTheRecord)
{
    const t_cas_inchange& c = GetParam();
    t_secteur s = secteur_lu();
    const t_selection etat = choix(s, c.code, c.element, c.segment);

    // No message is expected: the shown coordinates must parse and be taken as unchanged.
    const t_modification m = preparer_modification(s, etat, c.champs(s));
    ASSERT_FALSE(m.refuse);
    EXPECT_TRUE(m.messages.empty());
    EXPECT_EQ(m.ligne, c.attendue);
    appliquer_modification(s, etat, m);
    EXPECT_EQ(s.texte_secteur[c.ligne - 1], c.attendue);

    // The record holds what the kept text reads back to, not the rounded one.
    t_secteur relu = s;
    relire(relu);
    EXPECT_EQ(positions(s, c.code, c.element, c.segment), positions(relu, c.code, c.element, c.segment));
}

// Instantiates one test per cas_inchanges entry, named after its nom.
INSTANTIATE_TEST_SUITE_P(Cas, ModificationPositionMontree, testing::ValuesIn(cas_inchanges),
                         [](const auto& info) { return std::string(info.param.nom); });

// The full names the import keeps in comments follow the element: renamed,
// it loses its own; otherwise every comment stays, on route lines too.
TEST(ModificationEnregistrement, ARenamedElementLosesTheFullNameTheImportKept)
{
    std::vector<std::string> lignes = lignes_essai;
    lignes[18] = "ALPHA N045.10.00.000 E005.10.00.000 ;nom: ALPHABET ;note";
    lignes[25] = "XYZ                       N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 "
                 ";nom: XYZ LONG ; couleur: COAST";
    lignes[26] =
        "                          N045.10.00.000 E005.10.00.000 ALPHA                         ;couleur: COAST";
    struct t_cas {
        const char* nom;
        int code;
        int segment;
        t_champs_edition champs;
        std::size_t ligne; // 1-based
        std::string attendue;
    };
    // These fields repeat fix ALPHA's position and the first segment's points, so that only the
    // name and comment vary between cases.
    const t_champs_edition point = {.lat1 = "N045.10.00.000", .long1 = "E005.10.00.000"};
    const t_champs_edition segment = {
        .lat1 = "N045.00.00.000", .long1 = "E005.00.00.000", .lat2 = "N045.10.00.000", .long2 = "E005.10.00.000"};
    // A copy of the given fields with the name and comment set, so one position serves several
    // cases.
    auto avec = [](t_champs_edition c, std::string id1, std::string commentaire = {}) {
        c.id1 = std::move(id1);
        c.commentaire = std::move(commentaire);
        return c;
    };
    // A renamed fix or route drops its "nom:" part and keeps the rest of its comment, while the
    // same name keeps it whole. A later segment ignores id1 and keeps its comment.
    const t_cas cas[] = {
        {"fixe renommé"_cp1252, 3, -1, avec(point, "OMEGA", "nom: ALPHABET ;note"), 19,
         "OMEGA N045.10.00.000 E005.10.00.000 ;note"},
        {"fixe au même nom"_cp1252, 3, -1, avec(point, "ALPHA", "nom: ALPHABET ;note"), 19,
         "ALPHA N045.10.00.000 E005.10.00.000 ;nom: ALPHABET ;note"},
        {"route renommée"_cp1252, 6, 0, avec(segment, "AUTRE"), 26,
         "AUTRE                     N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 ;couleur: COAST"},
        {"route au même nom"_cp1252, 6, 0, avec(segment, "XYZ"), 26,
         "XYZ                       N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 "
         ";nom: XYZ LONG ; couleur: COAST"},
        {"segment suivant",
         6,
         1,
         {.id1 = "AUTRE", .lat1 = "N045.10.00.000", .long1 = "E005.10.00.000", .lat2 = "ALPHA", .long2 = "ALPHA"},
         27,
         "                          N045.10.00.000 E005.10.00.000 ALPHA          ALPHA          ;couleur: COAST"},
    };
    for (const t_cas& c : cas) {
        // Each case reads its own sector, so no edit carries into the next.
        t_secteur s = secteur_lu(lignes);
        const t_selection etat = choix(s, c.code, 0, c.segment);
        const t_modification m = preparer_modification(s, etat, c.champs);
        ASSERT_FALSE(m.refuse) << c.nom;
        appliquer_modification(s, etat, m);
        EXPECT_EQ(s.texte_secteur[c.ligne - 1], c.attendue) << c.nom;
        // For the fix, the record's comment must be the comment part of the line just written.
        if (c.code == 3) {
            EXPECT_EQ(s.liste_fixes[0].commentaire, commentaire_de(c.attendue)) << c.nom;
        }
    }
}
