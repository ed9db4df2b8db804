/*
 * Checks the queries the editor's selection code answers about a sector read from text. These
 * cover which element a text line stands for, where a section starts, how list entries are found
 * and shortened, which fields an element shows, what the radar is told to draw, and which text the
 * edit boxes show for positions. Most tests read lignes_secteur through the local secteur_lu and
 * query the resulting t_secteur. Others set t_secteur or t_selection fields directly so that
 * tables and text disagree. Each test builds its own sector, so no state is shared.
 */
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

// Inside the unnamed namespace, unqualified calls find this no-argument reader of lignes_secteur.
// The test after the namespace passes its own lines, so it uses the shared secteur_lu instead.
t_secteur secteur_lu()
{
    t_secteur s;
    s.texte_secteur = t_texte::depuis_chaines(lignes_secteur);
    t_progression_muette progression;
    lire_secteur(s, progression);
    return s;
}

// A 0-based text index paired with the expected t_sens_ligne; a default t_sens_ligne means the
// line stands for no element.
struct t_cas_ligne {
    std::size_t ligne;
    t_sens_ligne sens;
};

// sens_de_la_ligne maps an index to {section code, element, segment}; here code 1 is the VOR
// section and 6 the SID section. A route's continuation line counts as the next segment of the
// same element. Headers, [INFO] values, comments, blanks and indexes past the end all give the
// default.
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

// ligne_de_tete gives the index of a section's bracketed header, or for #define the first define
// line. A section absent from the text, such as NDB, and t_section::aucune give nullopt.
TEST(LigneDeTete, TheHeaderOrTheFirstDefine)
{
    t_secteur s = secteur_lu();
    const std::pair<t_section, std::optional<std::size_t>> cas[] = {
        {t_section::vor, 12},           {t_section::sid, 15},   {t_section::geo, 18},
        {t_section::define, 1},         {t_section::info, 2},   {t_section::ndb, std::nullopt},
        {t_section::aucune, std::nullopt},
    };
    for (const auto& [section, attendue] : cas)
        EXPECT_EQ(ligne_de_tete(s, section), attendue) << texte_section(section);
    // The define answer comes from liste_define rather than the text: emptying the table loses it
    // even though the line is still there.
    s.liste_define.clear();
    EXPECT_EQ(ligne_de_tete(s, t_section::define), std::nullopt);
}

TEST(SensDeLaLigne, RenamedSectionsAndShrunkTablesStandForNothing)
{
    t_secteur s = secteur_lu();
    t_noms_sections noms = noms_sections_par_defaut();
    // With the name at index 1 set to "vor", the lines under "[VOR]" no longer map, while the SID
    // line, whose name is untouched, still does.
    noms[1] = "vor";
    EXPECT_EQ(sens_de_la_ligne(s, noms, 13), t_sens_ligne{});
    EXPECT_EQ(sens_de_la_ligne(s, noms, 16), (t_sens_ligne{6, 0, 0}));

    // The line map still names elements the tables no longer hold.
    noms = noms_sections_par_defaut();
    // Each shrink removes an element that one of the listed lines names: VOR 1, the SID's second
    // point, the GEO line and the define. Those lines must give the default, while VOR 0 keeps its
    // mapping.
    s.liste_vor.resize(1);
    s.liste_sid[0].points.resize(1);
    s.liste_geo.clear();
    s.liste_define.clear();
    for (const std::size_t ligne : {1u, 14u, 17u, 19u})
        EXPECT_EQ(sens_de_la_ligne(s, noms, ligne), t_sens_ligne{}) << "ligne " << ligne;
    EXPECT_EQ(sens_de_la_ligne(s, noms, 13), (t_sens_ligne{1, 0, 0}));
}

// premiere_entree compares whole texts ignoring case and returns the first matching index, or -1
// if none matches. "abc " at 1 wins over "ABC " at 2, and the trailing blank is part of the text,
// so "ABC" finds nothing.
TEST(PremiereEntree, FirstEqualTextIgnoringCase)
{
    const std::vector<std::string> liste = {"TOU ", "abc ", "ABC ", "BOR "};
    EXPECT_EQ(premiere_entree(liste, "ABC "), 1);
    EXPECT_EQ(premiere_entree(liste, "bor "), 3);
    EXPECT_EQ(premiere_entree(liste, "ABC"), -1);
    EXPECT_EQ(premiere_entree({}, "ABC "), -1);

    // A name longer than a list shows is found by the text the list shows.
    const std::string long_nom(10000, 'N');
    // The searched text is the shortened one, yet index 1, which holds the full 10000-character
    // name, is returned.
    EXPECT_EQ(premiere_entree({"A", long_nom}, texte_de_liste(long_nom)), 1);
}

// texte_de_liste returns texts of up to longueur_affichee characters unchanged. Longer ones are
// cut to that length and followed by an ellipsis in the encoding the _cp1252 literal gives, here
// for a five-million-character line.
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

// element_montre picks an element by section code and index (here 3 for fixes, 4 for airports, 5
// for runways) and fills the edit fields. Fields a section lacks are left as nullopt.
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

    // A runway's list entry joins its two numbers with "-", keeping their trailing blanks; its
    // centre here equals the first end.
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

    // An index past the table, a negative index, and codes whose tables are empty here all give
    // nullopt.
    EXPECT_EQ(element_montre(s, 3, 1), std::nullopt);
    EXPECT_EQ(element_montre(s, 3, -1), std::nullopt);
    EXPECT_EQ(element_montre(s, 1, 0), std::nullopt);
    EXPECT_EQ(element_montre(s, 6, 0), std::nullopt);
}

// What the radar highlights and shows of a selection: nothing of a section
// listed until an element of it is chosen, a route's segment once chosen,
// the lines of the nature shown.
TEST(Montre, WhatTheRadarDrawsOfTheSelection)
{
    struct t_cas {
        const char* nom;
        t_section section;
        bool element_choisi;
        bool segment_choisi;
        std::int32_t element;
        std::int32_t segment;
    };
    const t_cas cas[] = {
        {"point choisi", t_section::vor, true, false, 2, -1},
        {"section listee, rien de choisi", t_section::vor, false, false, -1, -1},
        {"route choisie", t_section::sid, true, false, 2, -1},
        {"segment choisi", t_section::sid, true, true, 2, 4},
        {"segment d'une route qui n'est plus choisie", t_section::sid, false, true, -1, -1},
        {"ligne GEO choisie", t_section::geo, true, true, -1, 4},
        {"nature montree, aucune ligne choisie", t_section::geo, true, false, -1, -1},
    };
    for (const t_cas& c : cas) {
        SCOPED_TRACE(c.nom);
        t_selection sel;
        sel.section_courante = c.section;
        sel.element_courant = 2;
        sel.segment_courant = 4;
        sel.element_choisi = c.element_choisi;
        sel.segment_choisi = c.segment_choisi;
        // Only 4 and 9 are marked, so for the keys checked below 0, 5 and 10 read false.
        sel.lignes_geo_affichees = t_lignes_geo({4, 9}, 10);
        const t_montre m = montre(sel, t_vue{});
        EXPECT_EQ(m.section, c.section);
        EXPECT_EQ(m.element, c.element);
        EXPECT_EQ(m.segment, c.segment);
        EXPECT_TRUE(std::ranges::equal(m.lignes_geo, sel.lignes_geo_affichees.lignes()));
        for (const std::size_t k : {0u, 4u, 5u, 9u, 10u})
            EXPECT_EQ(m.ligne_geo_montree(k), k == 4 || k == 9) << k;
        EXPECT_FALSE(m.tout_afficher);
    }

    // The view's switches come along.
    t_vue vue;
    // The tout_afficher flag and the per-route and per-fix sets are copied from the view. The
    // chosen STAR 5 is shown as well, though no view set lists it.
    vue.tout_afficher = true;
    vue.sid_montrees = {1, 3};
    vue.fixes_cachees = {0};
    t_selection sel;
    sel.section_courante = t_section::star;
    sel.element_courant = 5;
    sel.element_choisi = true;
    const t_montre m = montre(sel, vue);
    EXPECT_TRUE(m.tout_afficher);
    EXPECT_TRUE(m.route_montree(t_section::sid, 3) && m.route_montree(t_section::star, 5));
    EXPECT_FALSE(m.route_montree(t_section::sid, 2) || m.route_montree(t_section::star, 1));
    EXPECT_TRUE(m.fixe_cachee(0));
    EXPECT_FALSE(m.fixe_cachee(1));
}

// route_courante returns a pointer into the SID table only while element_courant indexes it. Index
// 3 of a one-route table gives nullptr, and so does any VOR selection.
TEST(RouteCourante, OnlyARouteOfTheTable)
{
    const t_secteur s = secteur_lu();
    t_selection sel;
    sel.section_courante = t_section::sid;
    sel.element_courant = 0;
    EXPECT_EQ(route_courante(s, sel), &s.liste_sid[0]);
    sel.element_courant = 3;
    EXPECT_EQ(route_courante(s, sel), nullptr);
    sel.section_courante = t_section::vor;
    sel.element_courant = 0;
    EXPECT_EQ(route_courante(s, sel), nullptr);
}

// Sets the nature name, colour and detail index of an otherwise default GEO entry.
GEO ligne_geo(std::string nature, std::int32_t couleur, std::int32_t index_detail)
{
    GEO g;
    g.nom_couleur = std::move(nature);
    g.couleur = couleur;
    g.index_detail = index_detail;
    return g;
}

// montrer_nature records the nature in the selection and lists the GEO lines whose name equals it
// exactly, so "cote" is left out. It returns their segments with the colour and detail index of
// the last one: entry 3, with 5 and 2.
TEST(MontrerNature, ShowsTheLinesOfExactlyThatNature)
{
    t_secteur s;
    s.liste_geo = {ligne_geo("COTE", 1, -1), ligne_geo("cote", 2, -1), ligne_geo("RIV", 3, 4), ligne_geo("COTE", 5, 2)};
    t_selection etat;
    t_nature_montree m = montrer_nature(s, etat, "COTE");
    EXPECT_EQ(etat.nature_courante, "COTE");
    EXPECT_EQ(etat.lignes_geo_affichees.lignes(), (std::vector<std::int32_t>{0, 3}));
    EXPECT_EQ(m.segments.size(), 2u);
    // The colour and origin of the last line shown.
    EXPECT_EQ(m.couleur, 5);
    EXPECT_EQ(m.index_detail, 2);

    // Another nature: its lines only, none of them chosen yet.
    etat.segment_courant = 3;
    etat.segment_choisi = true;
    m = montrer_nature(s, etat, "RIV");
    EXPECT_EQ(etat.lignes_geo_affichees.lignes(), (std::vector<std::int32_t>{2}));
    // The marks of the nature shown before are gone with it.
    EXPECT_EQ(std::ranges::count(etat.lignes_geo_affichees.marques(), 1), 1);
    EXPECT_FALSE(etat.segment_choisi);
    EXPECT_EQ(m.index_detail, 4);

    // A nature without lines shows nothing.
    m = montrer_nature(s, etat, "ABSENTE");
    EXPECT_TRUE(m.segments.empty());
    EXPECT_EQ(m.couleur, std::nullopt);
    EXPECT_TRUE(etat.lignes_geo_affichees.lignes().empty());
}

// ligne_geo_affichee maps a rank in the shown list to a GEO index only when both the rank and the
// stored index fall inside their tables. Rank 0 gives 2; rank 1 holds 7 and rank 2 holds -1, both
// outside a table of 3.
TEST(LigneGeoAffichee, OnlyEntriesNamingALineOfTheTable)
{
    t_secteur s;
    s.liste_geo.resize(3);
    t_selection etat;
    etat.lignes_geo_affichees = t_lignes_geo({2, 7, -1}, 3);
    EXPECT_EQ(ligne_geo_affichee(s, etat, 0), 2);
    for (const int rang : {1, 2, 3, -1})
        EXPECT_EQ(ligne_geo_affichee(s, etat, rang), std::nullopt) << rang;
}

} // namespace

// The edit boxes read what the line reads, where its text gives the stored
// position; the position written by the program otherwise.
TEST(TextesPositions, TheLineOwnTextWhereItGivesThePosition)
{
    // These literals all parse, so the optional from lire_coord is dereferenced directly.
    const auto position = [](const char* lat, const char* lon) { return *lire_coord(lat, lon); };
    const t_coord ilemu = position("N045.39.46.800", "W077.36.08.600");
    const t_coord bagot = position("N045.10.00.000", "W077.10.00.000");
    struct t_cas {
        const char* nom;
        const char* ligne;
        std::vector<t_coord> points;
        std::vector<std::pair<std::string, std::string>> attendus;
    };
    // The program's written form of ilemu, expected wherever the line's text gives another
    // position or none.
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
        // textes_positions takes a braced list of points, hence separate calls for one point and
        // for two.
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
    // The shared secteur_lu reads a sector with one FIXES entry, so element_montre has line text
    // to take the fields from.
    t_secteur s = secteur_lu({"[FIXES]", "ILEMU N045.39.46.800 W077.36.08.600"});
    const auto f = element_montre(s, 3, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->champs.lat1, "N045.39.46.800");
    EXPECT_EQ(f->champs.long1, "W077.36.08.600");
    // What the program would write back differs: the stored position is a
    // 32-bit float.
    EXPECT_NE(ecrire_coord(s.liste_fixes[0].position).lat, "N045.39.46.800");
}
