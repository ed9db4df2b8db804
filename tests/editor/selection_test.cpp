#include "editor/selection.h"

#include "model/cp1252.h"
#include "model/progression.h"
#include "sctfile/lecteur.h"
#include "secteur_edition.h"

#include <gtest/gtest.h>

namespace {

// Lines 1 to 20 of a small sector; `index` below is the 0-based line.
const std::vector<std::string> lignes_secteur = {
    "; essai",            // 0
    "#define COTE 65280", // 1
    "[INFO]",             // 2
    "NOM",
    "CALLSIGN",
    "LFXX",
    "N045.30.00.000",
    "E005.30.00.000",
    "60",
    "42",
    "2.5",
    "1",                                                                                     // 3-11
    "[VOR]",                                                                                 // 12
    "ABC  114.500 N045.00.00.000 E005.00.00.000",                                            // 13
    "abc  114.600 N046.00.00.000 E006.00.00.000 ;second",                                    // 14
    "[SID]",                                                                                 // 15
    "ALPHA1                    N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000", // 16
    "                          N045.10.00.000 E005.10.00.000 N045.20.00.000 E005.20.00.000", // 17
    "[GEO]",                                                                                 // 18
    "N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 COTE",                      // 19
    "",                                                                                      // 20
};

t_secteur secteur_lu()
{
    t_secteur s;
    s.texte_secteur = t_texte::depuis_chaines(lignes_secteur);
    t_progression_muette progression;
    lire_secteur(s, progression);
    return s;
}

struct t_cas_ligne {
    std::size_t ligne;
    t_sens_ligne sens;
};

TEST(SensDeLaLigne, EachLineStandsForItsElement)
{
    const t_secteur s = secteur_lu();
    const t_noms_sections noms = noms_sections_par_defaut();
    const t_cas_ligne cas[] = {
        {0, {}},                  // comment
        {1, {code_define, 0, 0}}, // #define
        {2, {}},                  // [INFO] header
        {5, {}},                  // [INFO] value
        {12, {}},                 // section header
        {13, {1, 0, 0}},          // first VOR
        {14, {1, 1, 0}},          // its namesake, reached only by its line
        {16, {6, 0, 0}},          // a SID's first line
        {17, {6, 0, 1}},          // its continuation: its second segment
        {19, {code_geo, 0, 0}},   // a GEO line
        {20, {}},                 // blank
        {21, {}},                 // past the end of the text
        {1000000, {}},
    };
    for (const t_cas_ligne& c : cas)
        EXPECT_EQ(sens_de_la_ligne(s, noms, c.ligne), c.sens) << "ligne " << c.ligne;
}

TEST(SensDeLaLigne, RenamedSectionsAndShrunkTablesStandForNothing)
{
    t_secteur s = secteur_lu();
    t_noms_sections noms = noms_sections_par_defaut();
    noms[1] = "vor";
    EXPECT_EQ(sens_de_la_ligne(s, noms, 13), t_sens_ligne{});
    EXPECT_EQ(sens_de_la_ligne(s, noms, 16), (t_sens_ligne{6, 0, 0}));

    // The line map still names elements the tables no longer hold.
    noms = noms_sections_par_defaut();
    s.liste_vor.resize(1);
    s.liste_sid[0].points.resize(1);
    s.liste_geo.clear();
    s.liste_define.clear();
    for (const std::size_t ligne : {1u, 14u, 17u, 19u})
        EXPECT_EQ(sens_de_la_ligne(s, noms, ligne), t_sens_ligne{}) << "ligne " << ligne;
    EXPECT_EQ(sens_de_la_ligne(s, noms, 13), (t_sens_ligne{1, 0, 0}));
}

TEST(PremiereEntree, FirstEqualTextIgnoringCase)
{
    const std::vector<std::string> liste = {"TOU ", "abc ", "ABC ", "BOR "};
    EXPECT_EQ(premiere_entree(liste, "ABC "), 1);
    EXPECT_EQ(premiere_entree(liste, "bor "), 3);
    EXPECT_EQ(premiere_entree(liste, "ABC"), -1);
    EXPECT_EQ(premiere_entree({}, "ABC "), -1);

    // A name longer than a list shows is found by the text the list shows.
    const std::string long_nom(10000, 'N');
    EXPECT_EQ(premiere_entree({"A", long_nom}, texte_de_liste(long_nom)), 1);
}

TEST(TexteDeListe, LongTextsEndWithAnEllipsis)
{
    EXPECT_EQ(texte_de_liste("N045.00.00.000"), "N045.00.00.000");
    const std::string limite(longueur_affichee, 'x');
    EXPECT_EQ(texte_de_liste(limite), limite);
    const std::string ligne = std::string(5'000'000, 'y');
    EXPECT_EQ(texte_de_liste(ligne), std::string(longueur_affichee, 'y') + "…"_cp1252);
}

TEST(Etiquettes, LineLabelsAndSegmentText)
{
    EXPECT_EQ(etiquette_ligne(12), "ligne secteur:12");
    EXPECT_EQ(etiquette_texte(11), "ligne 12");
    EXPECT_EQ(etiquette_texte(-1), "ligne 0");
    EXPECT_EQ(texte_segment({45.5f, 5.25f}, {-45.5f, -5.25f}),
              "N045.30.00.000 E005.15.00.000 S045.30.00.000 W005.15.00.000");
}

TEST(ElementMontre, FieldsOfEachPointSection)
{
    t_secteur s;
    s.liste_fixes.push_back({.nom = "FIX01", .position = {45.5f, 5.5f}, .ligne = 7, .commentaire = "c"});
    s.liste_runway.push_back({.numero1 = "31 ",
                              .numero2 = "13 ",
                              .cap1 = "310",
                              .cap2 = "130",
                              .extremite1 = {45.0f, 5.0f},
                              .extremite2 = {45.5f, 5.5f},
                              .ligne = 9,
                              .commentaire = "piste"});
    s.liste_airport.push_back({.nom = "LFXX",
                               .frequence = "118.000",
                               .position = {45.0f, 5.0f},
                               .classe = "C",
                               .ligne = 3,
                               .commentaire = ""});

    const auto f = element_montre(s, 3, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->champs.id1, "FIX01");
    EXPECT_EQ(f->champs.id2, std::nullopt); // a fix has no frequency
    EXPECT_EQ(f->champs.lat1, "N045.30.00.000");
    EXPECT_EQ(f->champs.long1, "E005.30.00.000");
    EXPECT_EQ(f->champs.lat2, std::nullopt);
    EXPECT_EQ(f->champs.commentaire, "c");
    EXPECT_EQ(f->ligne, 7);

    const auto r = element_montre(s, 5, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->entree, "31 -13 ");
    EXPECT_EQ(r->champs.id2, "13 ");
    EXPECT_EQ(r->champs.id3, "310");
    EXPECT_EQ(r->champs.id4, "130");
    EXPECT_EQ(r->champs.lat2, "N045.30.00.000");
    EXPECT_EQ(r->centre, (t_coord{45.0f, 5.0f}));

    const auto a = element_montre(s, 4, 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->champs.id2, "118.000");
    EXPECT_EQ(a->champs.id3, "C");

    EXPECT_EQ(element_montre(s, 3, 1), std::nullopt);
    EXPECT_EQ(element_montre(s, 3, -1), std::nullopt);
    EXPECT_EQ(element_montre(s, 1, 0), std::nullopt);
    EXPECT_EQ(element_montre(s, 6, 0), std::nullopt);
}

TEST(Marquer, HighlightMovesAndIndexesOutsideTheTableAreSkipped)
{
    t_secteur s = secteur_lu();
    marquer_element(s, 1, -1, 1);
    EXPECT_TRUE(s.liste_vor[1].selectionne);
    marquer_element(s, 1, 1, 0);
    EXPECT_FALSE(s.liste_vor[1].selectionne);
    EXPECT_TRUE(s.liste_vor[0].selectionne);
    marquer_element(s, 1, 0, 2);
    EXPECT_FALSE(s.liste_vor[0].selectionne);

    t_etat_editeur etat;
    etat.section_courante = 6;
    etat.element_precedent = 5;
    etat.element_courant = 0;
    marquer_route(s, etat);
    EXPECT_TRUE(s.liste_sid[0].visible && s.liste_sid[0].selectionne);
    marquer_segment(s.liste_sid[0], -1, 1);
    marquer_segment(s.liste_sid[0], 1, 7);
    EXPECT_FALSE(s.liste_sid[0].points[1].selectionne);
    etat.element_precedent = 0;
    etat.element_courant = 3;
    marquer_route(s, etat);
    EXPECT_FALSE(s.liste_sid[0].visible || s.liste_sid[0].selectionne);
    EXPECT_EQ(route_courante(s, etat), nullptr);
}

GEO ligne_geo(std::string nature, std::int32_t couleur, std::int32_t index_detail)
{
    GEO g;
    g.nom_couleur = std::move(nature);
    g.couleur = couleur;
    g.index_detail = index_detail;
    return g;
}

TEST(MontrerNature, ShowsTheLinesOfExactlyThatNature)
{
    t_secteur s;
    s.liste_geo = {ligne_geo("COTE", 1, -1), ligne_geo("cote", 2, -1), ligne_geo("RIV", 3, 4), ligne_geo("COTE", 5, 2)};
    t_etat_editeur etat;
    s.liste_geo[2].selectionne = true;
    t_nature_montree m = montrer_nature(s, etat, "COTE");
    EXPECT_EQ(etat.nature_courante, "COTE");
    EXPECT_EQ(etat.lignes_geo_affichees, (std::vector<std::string>{"0", "3"}));
    EXPECT_EQ(m.segments.size(), 2u);
    // The colour and origin of the last line shown.
    EXPECT_EQ(m.couleur, 5);
    EXPECT_EQ(m.index_detail, 2);
    EXPECT_TRUE(s.liste_geo[0].visible && s.liste_geo[3].visible);
    EXPECT_FALSE(s.liste_geo[1].visible || s.liste_geo[2].visible);

    s.liste_geo[3].selectionne = true;
    m = montrer_nature(s, etat, "RIV");
    EXPECT_FALSE(s.liste_geo[0].visible || s.liste_geo[3].visible || s.liste_geo[3].selectionne);
    EXPECT_TRUE(s.liste_geo[2].visible);
    EXPECT_EQ(m.index_detail, 4);

    // A nature without lines shows nothing.
    m = montrer_nature(s, etat, "ABSENTE");
    EXPECT_TRUE(m.segments.empty());
    EXPECT_EQ(m.couleur, std::nullopt);
    EXPECT_TRUE(etat.lignes_geo_affichees.empty());
    EXPECT_FALSE(s.liste_geo[2].visible);
}

TEST(LigneGeoAffichee, OnlyEntriesNamingALineOfTheTable)
{
    t_secteur s;
    s.liste_geo.resize(3);
    t_etat_editeur etat;
    etat.lignes_geo_affichees = {"2", "7", "x", "-1", "1 "};
    EXPECT_EQ(ligne_geo_affichee(s, etat, 0), 2);
    for (const int rang : {1, 2, 3, 4, 5, -1})
        EXPECT_EQ(ligne_geo_affichee(s, etat, rang), std::nullopt) << rang;
}

} // namespace

// The edit boxes read what the line reads, where its text gives the stored
// position; the position written by the program otherwise.
TEST(TextesPositions, TheLineOwnTextWhereItGivesThePosition)
{
    const auto position = [](const char* lat, const char* lon) { return *lire_coord(lat, lon); };
    const t_coord ilemu = position("N045.39.46.800", "W077.36.08.600");
    const t_coord bagot = position("N045.10.00.000", "W077.10.00.000");
    struct t_cas {
        const char* nom;
        const char* ligne;
        std::vector<t_coord> points;
        std::vector<std::pair<std::string, std::string>> attendus;
    };
    const std::string ilemu_ecrit_lat = ecrire_coord(ilemu).lat;
    const std::string ilemu_ecrit_lon = ecrire_coord(ilemu).lon;
    const t_cas cas[] = {
        {"fix", "ILEMU N045.39.46.800 W077.36.08.600", {ilemu}, {{"N045.39.46.800", "W077.36.08.600"}}},
        // Two degree digits read like three: the line's text is still shown.
        {"deux chiffres", "ILEMU N45.39.46.800 W77.36.08.600 ;x", {ilemu}, {{"N45.39.46.800", "W77.36.08.600"}}},
        {"texte qui ne donne plus la position",
         "ILEMU N045.10.00.000 W077.10.00.000",
         {ilemu},
         {{ilemu_ecrit_lat, ilemu_ecrit_lon}}},
        {"coordonnées en commentaire",
         "ILEMU ;N045.39.46.800 W077.36.08.600",
         {ilemu},
         {{ilemu_ecrit_lat, ilemu_ecrit_lon}}},
        {"deux positions dans l'ordre",
         "31  13  310 130 N045.39.46.800 W077.36.08.600 N045.10.00.000 W077.10.00.000",
         {ilemu, bagot},
         {{"N045.39.46.800", "W077.36.08.600"}, {"N045.10.00.000", "W077.10.00.000"}}},
        {"point nommé puis coordonnées",
         "DEPART1 ILEMU ILEMU N045.10.00.000 W077.10.00.000",
         {ilemu, bagot},
         {{ilemu_ecrit_lat, ilemu_ecrit_lon}, {"N045.10.00.000", "W077.10.00.000"}}},
        // The second point is looked for after the first: the same text
        // twice stands for two points.
        {"deux fois la même",
         "N045.10.00.000 W077.10.00.000 N045.10.00.000 W077.10.00.000 COTE",
         {bagot, bagot},
         {{"N045.10.00.000", "W077.10.00.000"}, {"N045.10.00.000", "W077.10.00.000"}}},
    };
    for (const t_cas& c : cas) {
        const std::vector<t_texte_coord> textes = c.points.size() == 1
                                                      ? textes_positions(c.ligne, {c.points[0]})
                                                      : textes_positions(c.ligne, {c.points[0], c.points[1]});
        ASSERT_EQ(textes.size(), c.attendus.size()) << c.nom;
        for (std::size_t i = 0; i < textes.size(); ++i) {
            EXPECT_EQ(textes[i].lat, c.attendus[i].first) << c.nom << " " << i;
            EXPECT_EQ(textes[i].lon, c.attendus[i].second) << c.nom << " " << i;
        }
    }
}

TEST(TextesPositions, ElementShownWithItsLineText)
{
    t_secteur s = secteur_lu({"[FIXES]", "ILEMU N045.39.46.800 W077.36.08.600"});
    const auto f = element_montre(s, 3, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->champs.lat1, "N045.39.46.800");
    EXPECT_EQ(f->champs.long1, "W077.36.08.600");
    // What the program would write back differs: the stored position is a
    // 32-bit float.
    EXPECT_NE(ecrire_coord(s.liste_fixes[0].position).lat, "N045.39.46.800");
}
