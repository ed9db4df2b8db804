/*
 * Checks the preparation and application of an addition to a sector. Each accepted case reads a
 * test sector, builds a selection from the case, prepares the addition and compares its header,
 * insertion point and new lines. It then applies the addition and requires that the text equals
 * the original with exactly those lines inserted. Refused cases require their messages and an
 * unchanged text after applying. A last test reads the sector back after additions to check that
 * the written lines parse into the expected VORs and SIDs.
 */
#include "editor/ajout.h"

#include "model/cp1252.h"
#include "secteur_edition.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Runs of spaces that pad a name field to its width in the expected lines.
std::string blancs(std::size_t n)
{
    return std::string(n, ' ');
}

// Positions whose file form is exact.
constexpr t_coord a{45.5f, 5.5f};
constexpr t_coord b{46.0f, 6.0f};
constexpr t_coord c{45.25f, 5.25f};
constexpr t_coord d{45.75f, 5.75f};
const std::string ta = "N045.30.00.000 E005.30.00.000";
const std::string tb = "N046.00.00.000 E006.00.00.000";
const std::string tc = "N045.15.00.000 E005.15.00.000";
const std::string td = "N045.45.00.000 E005.45.00.000";

// The test text with `ligne` inserted before 0-based line `i`.
std::vector<std::string> avec(std::size_t i, const std::string& ligne)
{
    // lignes_essai is the shared test sector; this is used to add a lowercase [star] header with
    // trailing blanks.
    std::vector<std::string> l = lignes_essai;
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(i), ligne);
    return l;
}

// code is the section's code, element and segment the chosen indices, and point_insertion the
// 0-based line where the new lines go, counted after any header appended at the end.
struct t_cas {
    const char* nom;
    std::vector<std::string> texte;
    int code;
    int element;
    int segment; // -1: no segment (or GEO line) chosen
    bool choisi; // an element of the section was chosen
    t_champs_edition champs;
    std::vector<t_segment> segments;
    std::optional<std::string> entete;
    std::size_t point_insertion;
    std::vector<std::string> lignes;
};

// The NDB keeps its short latitude N44 as typed but pads it to 15 columns, so the longitude keeps
// its place. Route names are padded to 25 columns, and each following segment gets 25 blanks; an
// ARTCC continuation gets 10. A [GEO] line with no colour ends in a space, and a colour is written
// as $ and eight hex digits. Without a [STAR] header the text ends at 35, the header lands there
// and the new line at 36; the lowercase header found at 29 takes the line at 30.
const t_cas cas_ajout[] = {
    {"vor_apres_le_troisieme",
     lignes_essai,
     1,
     2,
     -1,
     true,
     {.id1 = "NEW", .id2 = "112.000", .lat1 = "N046.10.00.000", .long1 = "E006.10.00.000"},
     {},
     std::nullopt,
     15,
     {"NEW  112.000 N046.10.00.000 E006.10.00.000"}},
    {"ndb_coordonnee_courte_completee",
     lignes_essai,
     2,
     0,
     -1,
     true,
     {.id1 = "NB", .id2 = "400", .lat1 = "N44.10.00.000", .long1 = "E004.10.00.000"},
     {},
     std::nullopt,
     17,
     {"NB    400     N44.10.00.000  E004.10.00.000"}},
    {"airport_avec_commentaire",
     lignes_essai,
     4,
     0,
     -1,
     true,
     {.id1 = "LFLY",
      .id2 = "119.000",
      .id3 = "D",
      .lat1 = "N045.43.00.000",
      .long1 = "E004.56.00.000",
      .commentaire = "bron"},
     {},
     std::nullopt,
     22,
     {"LFLY 119.000 N045.43.00.000 E004.56.00.000 D ;bron"}},
    {"runway",
     lignes_essai,
     code_runway,
     0,
     -1,
     true,
     {.id1 = "04",
      .id2 = "22",
      .id3 = "040",
      .id4 = "220",
      .lat1 = "N045.43.00.000",
      .long1 = "E005.04.00.000",
      .lat2 = "N045.44.00.000",
      .long2 = "E005.06.00.000"},
     {},
     std::nullopt,
     24,
     {"04  22  040 220 N045.43.00.000 E005.04.00.000 N045.44.00.000 E005.06.00.000"}},
    {"sid_nomme_apres_la_route_choisie",
     lignes_essai,
     6,
     0,
     -1,
     true,
     {.id1 = "ABC"},
     {{.point1 = a, .point2 = b}, {.point1 = b, .point2 = c}, {.point1 = c, .point2 = d}},
     std::nullopt,
     28,
     {"ABC" + blancs(22) + " " + ta + " " + tb, blancs(25) + " " + tb + " " + tc, blancs(25) + " " + tc + " " + td}},
    {"sid_nomme_sans_route_choisie_en_fin_de_section",
     lignes_essai,
     6,
     0,
     -1,
     false,
     {.id1 = "ABC"},
     {{.point1 = a, .point2 = b}},
     std::nullopt,
     28,
     {"ABC" + blancs(22) + " " + ta + " " + tb}},
    {"sid_nomme_sans_segment_saisi", lignes_essai, 6, 0, -1, true, {.id1 = "ABC"}, {}, std::nullopt, 28, {}},
    {"artcc_suite_apres_le_segment_choisi",
     lignes_essai,
     10,
     0,
     0,
     true,
     {},
     {{.point1 = a, .point2 = b}},
     std::nullopt,
     31,
     {blancs(10) + " " + ta + " " + tb}},
    {"star_vide_sans_entete",
     lignes_essai,
     7,
     0,
     -1,
     false,
     {.id1 = "ARR"},
     {{.point1 = a, .point2 = b}},
     "[STAR]",
     36,
     {"ARR" + blancs(22) + " " + ta + " " + tb}},
    {"star_vide_entete_en_minuscules_suivi_de_blancs",
     avec(29, "[star]  "),
     7,
     0,
     -1,
     false,
     {.id1 = "ARR"},
     {{.point1 = a, .point2 = b}},
     std::nullopt,
     30,
     {"ARR" + blancs(22) + " " + ta + " " + tb}},
    {"geo_apres_la_ligne_choisie",
     lignes_essai,
     code_geo,
     0,
     0,
     true,
     {.id1 = "coast"},
     {{.point1 = a, .point2 = b}, {.point1 = b, .point2 = c}},
     std::nullopt,
     34,
     {ta + " " + tb + " coast", tb + " " + tc + " coast"}},
    {"geo_sans_ligne_choisie_en_fin_de_section",
     lignes_essai,
     code_geo,
     0,
     -1,
     true,
     {},
     {{.point1 = a, .point2 = b}},
     std::nullopt,
     35,
     {ta + " " + tb + " "}},
    {"define_apres_le_define_choisi",
     lignes_essai,
     code_define,
     0,
     -1,
     true,
     {.id1 = "relief", .couleur_id3 = 0x123456},
     {},
     std::nullopt,
     11,
     {"#define relief $00123456"}},
};

class Ajout : public testing::TestWithParam<t_cas> {};

// GEO lines are chosen by line alone, so a GEO case picks one only when segment is at least 0;
// other sections pick element and segment only when choisi is set. The section and element_choisi
// come from the case even when nothing was picked, which reaches the end-of-section paths.
t_selection etat_du_cas(t_secteur& s, const t_cas& c)
{
    t_selection etat;
    if (c.code == code_geo && c.segment >= 0)
        etat = choix(s, c.code, c.segment);
    else if (c.choisi && c.code != code_geo)
        etat = choix(s, c.code, c.element, c.segment);
    etat.section_courante = section_de(c.code);
    etat.element_choisi = c.choisi;
    return etat;
}

} // namespace

TEST_P(Ajout, InsertsItsLinesAfterTheChosenElementAndChangesNoOther)
{
    const t_cas& c = GetParam();
    // secteur_lu reads the given lines into a sector with its element lists.
    t_secteur s = secteur_lu(c.texte);
    const t_selection etat = etat_du_cas(s, c);

    const t_ajout r = preparer_ajout(s, etat, c.champs, c.segments);
    // On refusal, prints the first message to say why.
    ASSERT_FALSE(r.refuse) << (r.messages.empty() ? "" : r.messages[0]);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.entete, c.entete);
    EXPECT_EQ(r.point_insertion, c.point_insertion);
    EXPECT_EQ(r.lignes_nouvelles, c.lignes);

    // Expected text: any header is appended first, then the new lines go in at point_insertion,
    // which counts that header.
    std::vector<std::string> attendu = c.texte;
    if (c.entete)
        attendu.push_back(*c.entete);
    attendu.insert(attendu.begin() + static_cast<std::ptrdiff_t>(c.point_insertion), c.lignes.begin(), c.lignes.end());
    appliquer_ajout(s.texte_secteur, r);
    // No other line may move or change.
    EXPECT_EQ(s.texte_secteur.en_chaines(), attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, Ajout, testing::ValuesIn(cas_ajout),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(AjoutRelu, TheNewVorFollowsTheThirdAndRoutesKeepTheirNames)
{
    t_secteur s = secteur_lu();
    t_selection etat = choix(s, 1, 2);
    appliquer_ajout(
        s.texte_secteur,
        preparer_ajout(s, etat, {.id1 = "NEW", .id2 = "112.000", .lat1 = "N046.10.00.000", .long1 = "E006.10.00.000"},
                       {}));
    relire(s);
    ASSERT_EQ(s.liste_vor.size(), 4u);
    EXPECT_EQ(s.liste_vor[3].nom, "NEW ");
    EXPECT_EQ(s.liste_vor[3].ligne, 16);

    etat = choix(s, 6, 0);
    appliquer_ajout(s.texte_secteur,
                    preparer_ajout(s, etat, {.id1 = "ABC"}, {{.point1 = a, .point2 = b}, {.point1 = b, .point2 = c}}));
    relire(s);
    // The new route after the first SID is read as a second SID; the first keeps its 3 points, and
    // the new one's end point reads back exactly as c.
    ASSERT_EQ(s.liste_sid.size(), 2u);
    EXPECT_EQ(s.liste_sid[0].points.size(), 3u);
    EXPECT_EQ(s.liste_sid[1].nom, "ABC" + blancs(22));
    EXPECT_EQ(s.liste_sid[1].points.size(), 2u);
    EXPECT_EQ(s.liste_sid[1].points[1].point2, c);
}

namespace {

// messages is the exact list expected, empty when the refusal gives none.
struct t_cas_refus {
    const char* nom;
    int code;
    int segment;
    bool choisi;
    t_champs_edition champs;
    std::vector<std::string> messages;
};

// Every refusal case gets a segment, so none of them is refused for lacking one.
const t_segment un_segment{.point1 = a, .point2 = b};

// Refused: a short or empty coordinate, adding with nothing chosen in a section that has elements,
// an empty route section without a name, and a route continuation with no segment chosen; with no
// section at all the refusal has no message.
const t_cas_refus cas_refus[] = {
    {"vor_coordonnees_refusees",
     1,
     -1,
     true,
     {.id1 = "NEW", .lat1 = "N046.10", .long1 = "E006.10.00.000"},
     {"erreur de coordonnées"_cp1252}},
    {"runway_seconde_extremite_refusee",
     code_runway,
     -1,
     true,
     {.lat1 = "N045.43.00.000", .long1 = "E005.04.00.000", .lat2 = "N045.44.00.000", .long2 = ""},
     {"erreur de coordonnées"_cp1252}},
    {"vor_rien_choisi",
     1,
     -1,
     false,
     {.lat1 = "N046.10.00.000", .long1 = "E006.10.00.000"},
     {"sélectionnez d'abord l'élément après lequel ajouter"_cp1252}},
    {"star_vide_sans_nom", 7, -1, false, {}, {"vous devez saisir un nom pour le STAR"}},
    {"high_airway_vide_sans_nom", 9, -1, false, {}, {"vous devez saisir un nom pour le HIGH AIRWAY"}},
    {"artcc_high_vide_sans_nom", 12, -1, false, {}, {"vous devez saisir un nom pour le ARTCC HIGH"}},
    {"sid_suite_sans_segment_choisi",
     6,
     -1,
     true,
     {},
     {"sélectionnez d'abord le segment après lequel continuer la route"_cp1252}},
    {"aucune_section", code_aucune, -1, false, {}, {}},
};

class AjoutRefuse : public testing::TestWithParam<t_cas_refus> {};

} // namespace

TEST_P(AjoutRefuse, LeavesTheTextAsItWas)
{
    const t_cas_refus& c = GetParam();
    t_secteur s = secteur_lu();
    // When chosen, element 0 is picked with the case's segment; otherwise the selection is empty
    // apart from its section.
    t_selection etat = c.choisi ? choix(s, c.code, 0, c.segment) : t_selection{};
    etat.section_courante = section_de(c.code);
    const t_texte avant = s.texte_secteur;
    const t_ajout r = preparer_ajout(s, etat, c.champs, {un_segment});
    EXPECT_TRUE(r.refuse);
    EXPECT_EQ(r.messages, c.messages);
    // Applying a refused addition must leave the text as it was.
    appliquer_ajout(s.texte_secteur, r);
    EXPECT_EQ(s.texte_secteur, avant);
}

INSTANTIATE_TEST_SUITE_P(Cas, AjoutRefuse, testing::ValuesIn(cas_refus),
                         [](const auto& info) { return std::string(info.param.nom); });
