// The ground map's changes through the document: each one rewrites the
// lines it names in the layout of their section, makes one step, and its
// undo gives back the text byte for byte.
#include "carte_sol_essai.h"
#include "editor/carte_sol_geo.h"
#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a change does to `secteur_sol`: the lines from `premiere`, `nombre`
// of them, replaced by `lignes`.
struct t_cas_sol {
    const char* nom;
    t_edition_sol edition;
    // 0-based index in secteur_sol of the first line replaced; with nombre 0 the new lines go in
    // before it.
    std::size_t premiere;
    std::size_t nombre;
    // Written in the layout of their section: region A's corners keep six leading blanks, the
    // width of "APRON ", and labels keep two blanks between fields.
    std::vector<std::string> lignes;
    // Name the history gives the undo step, built with the _cp1252 literal because it holds
    // accented letters.
    std::string pas;
};

// The whole text expected after the case's edit: secteur_sol with the case's lines put in place.
std::vector<std::string> attendu(const t_cas_sol& c)
{
    return avec_lignes(secteur_sol, c.premiere, c.nombre, c.lignes);
}

constexpr t_objet_sol region_a{t_genre_sol::region, 23};
constexpr t_objet_sol region_b{t_genre_sol::region, 29};
// 17 names the taxi chain of records 15 to 17, corners 0 to 3; corner 2 is written as the name
// PARK1, at the end of record 16 and the start of record 17, and is replaced by coordinates in
// both when moved.
constexpr t_objet_sol ligne_taxi{t_genre_sol::ligne_geo, 17};

const std::vector<t_cas_sol> cas_sol = {
    {"coin d'une region",
     t_deplacement_sommet{region_a, 1, {45.125f, 5.375f}},
     24,
     1,
     {"      N045.07.30.000 E005.22.30.000"},
     "déplacement sommet"_cp1252},
    {"coin nomme d'une region",
     t_deplacement_sommet{region_a, 2, {45.5f, 5.625f}},
     25,
     1,
     {"      N045.30.00.000 E005.37.30.000"},
     "déplacement sommet"_cp1252},
    {"coin de la ligne de couleur",
     t_deplacement_sommet{region_a, 0, {45.125f, 5.0f}},
     23,
     1,
     {"APRON N045.07.30.000 E005.00.00.000"},
     "déplacement sommet"_cp1252},
    {"region entiere",
     t_deplacement_region{23, 0.125, -0.25},
     23,
     5,
     {"APRON N045.07.30.000 E004.45.00.000", "      N045.07.30.000 E005.15.00.000",
      "      N045.37.30.000 E005.15.00.000", "; coin ouest", "      N045.37.30.000 E004.45.00.000"},
     "déplacement région"_cp1252},
    {"coin insere apres la couleur",
     t_insertion_sommet{region_a, 0, {45.0f, 5.25f}},
     24,
     0,
     {"      N045.00.00.000 E005.15.00.000"},
     "insertion sommet"_cp1252},
    {"coin insere sur l'arete qui ferme",
     t_insertion_sommet{region_a, 3, {45.25f, 5.0f}},
     28,
     0,
     {"      N045.15.00.000 E005.00.00.000"},
     "insertion sommet"_cp1252},
    {"coin insere sans retrait",
     t_insertion_sommet{region_b, 1, {46.125f, 6.25f}},
     31,
     0,
     {"N046.07.30.000 E006.15.00.000"},
     "insertion sommet"_cp1252},
    {"premier coin supprime",
     t_suppression_sommet{region_a, 0},
     23,
     2,
     {"APRON N045.00.00.000 E005.30.00.000"},
     "suppression sommet"_cp1252},
    {"coin nomme supprime", t_suppression_sommet{region_a, 2}, 25, 1, {}, "suppression sommet"_cp1252},
    {"region supprimee avec son nom", t_suppression_objet{region_a}, 22, 6, {}, "suppression région"_cp1252},
    {"region supprimee, le nom de la suivante garde",
     t_suppression_objet{region_b},
     29,
     3,
     {},
     "suppression région"_cp1252},
    {"etiquette deplacee",
     t_deplacement_label{36, {45.25f, 5.25f}},
     36,
     1,
     {"\"Tour de controle\"  N045.15.00.000  E005.15.00.000  APRON"},
     "déplacement étiquette"_cp1252},
    {"etiquette modifiee",
     t_modification_label{36, "Tour sud", "TAXI"},
     36,
     1,
     {"\"Tour sud\"  N045.07.30.000  E005.07.30.000  TAXI"},
     "modification étiquette"_cp1252},
    {"etiquette supprimee", t_suppression_objet{{t_genre_sol::label, 36}}, 36, 1, {}, "suppression étiquette"_cp1252},
    {"coin interieur d'une ligne GEO",
     t_deplacement_sommet{ligne_taxi, 1, {45.25f, 5.125f}},
     15,
     2,
     {"N045.00.00.000 E005.00.00.000 N045.15.00.000 E005.07.30.000 TAXI",
      "N045.15.00.000 E005.07.30.000 PARK1                         taxi"},
     "déplacement sommet"_cp1252},
    {"coin nomme d'une ligne GEO",
     t_deplacement_sommet{ligne_taxi, 2, {45.5f, 5.625f}},
     16,
     2,
     {"N045.15.00.000 E005.00.00.000 N045.30.00.000 E005.37.30.000 taxi",
      "N045.30.00.000 E005.37.30.000 N045.30.00.000 E005.15.00.000 TAXI"},
     "déplacement sommet"_cp1252},
    {"premier coin d'une ligne GEO",
     t_deplacement_sommet{ligne_taxi, 0, {44.875f, 5.0f}},
     15,
     1,
     {"N044.52.30.000 E005.00.00.000 N045.15.00.000 E005.00.00.000 TAXI"},
     "déplacement sommet"_cp1252},
    {"dernier coin d'une ligne GEO",
     t_deplacement_sommet{ligne_taxi, 3, {45.5f, 5.25f}},
     17,
     1,
     {"PARK1                         N045.30.00.000 E005.15.00.000 TAXI"},
     "déplacement sommet"_cp1252},
    {"coin insere dans une ligne GEO",
     t_insertion_sommet{ligne_taxi, 0, {45.125f, 5.0f}},
     15,
     1,
     {"N045.00.00.000 E005.00.00.000 N045.07.30.000 E005.00.00.000 TAXI",
      "N045.07.30.000 E005.00.00.000 N045.15.00.000 E005.00.00.000 TAXI"},
     "insertion sommet"_cp1252},
    {"coin interieur supprime d'une ligne GEO",
     t_suppression_sommet{ligne_taxi, 1},
     15,
     2,
     {"N045.00.00.000 E005.00.00.000 PARK1                         TAXI"},
     "suppression sommet"_cp1252},
    {"premier coin supprime d'une ligne GEO",
     t_suppression_sommet{ligne_taxi, 0},
     15,
     1,
     {},
     "suppression sommet"_cp1252},
    {"dernier coin supprime d'une ligne GEO",
     t_suppression_sommet{ligne_taxi, 3},
     17,
     1,
     {},
     "suppression sommet"_cp1252},
    {"ligne GEO supprimee",
     t_suppression_objet{{t_genre_sol::ligne_geo, 19}},
     18,
     2,
     {},
     "suppression ligne GEO"_cp1252},
    {"region ajoutee",
     t_nouvelle_region{{{46.5f, 6.5f}, {46.5f, 6.75f}, {46.75f, 6.75f}}, "APRON", "Parking"},
     35,
     0,
     {"REGIONNAME Parking", "APRON  N046.30.00.000 E006.30.00.000", "N046.30.00.000 E006.45.00.000",
      "N046.45.00.000 E006.45.00.000"},
     "ajout région"_cp1252},
    {"region ajoutee sans nom",
     t_nouvelle_region{{{46.5f, 6.5f}, {46.5f, 6.75f}, {46.75f, 6.75f}}, "255", ""},
     35,
     0,
     {"255  N046.30.00.000 E006.30.00.000", "N046.30.00.000 E006.45.00.000", "N046.45.00.000 E006.45.00.000"},
     "ajout région"_cp1252},
    {"etiquette ajoutee",
     t_nouveau_label{"Hangar 2", "taxi", {45.25f, 5.25f}},
     38,
     0,
     {"\"Hangar 2\"  N045.15.00.000  E005.15.00.000  taxi"},
     "ajout étiquette"_cp1252},
    {"ligne GEO ajoutee",
     t_nouvelle_ligne_geo{{{46.5f, 6.5f}, {46.5f, 6.75f}, {46.75f, 6.75f}}, "APRON"},
     21,
     0,
     {"N046.30.00.000 E006.30.00.000 N046.30.00.000 E006.45.00.000 APRON",
      "N046.30.00.000 E006.45.00.000 N046.45.00.000 E006.45.00.000 APRON"},
     "ajout ligne GEO"_cp1252},
};

} // namespace

TEST(CarteSol, EachChangeRewritesItsLinesInOneStepThatUndoesByteForByte)
{
    for (const t_cas_sol& c : cas_sol) {
        SCOPED_TRACE(c.nom);
        t_banc_sol b;
        t_document& d = b.document;
        // An insertion with index i puts the new corner after corner i: on region A, index 0 goes
        // to 24 after the colour line, and index 3 to 28, after its last corner, on the edge that
        // closes the polygon.
        EXPECT_EQ(d.editer_sol(c.edition), std::nullopt);
        EXPECT_EQ(b.lignes(), attendu(c));
        // Exactly one undoable step, however many lines the edit rewrote.
        EXPECT_EQ(d.historique().nombre_annulables(), 1u);
        EXPECT_EQ(d.historique().nom_annulation(), c.pas);
        ASSERT_TRUE(d.annuler());
        EXPECT_EQ(b.lignes(), secteur_sol);
        // Redo must write the same text again, line for line.
        ASSERT_TRUE(d.retablir());
        EXPECT_EQ(b.lignes(), attendu(c));
    }
}

// Seconds to the thousandth are finer than a position held in single
// precision: a region moved east only keeps its latitudes as written, and
// its longitudes move by exactly the shift.
TEST(CarteSol, ARegionMovedAlongOneAxisKeepsTheOtherAsWritten)
{
    const std::vector<std::string> lignes = avec_info({
        "#define APRON 8421504",                 // 10
        "[REGIONS]",                             // 11
        "APRON N045.30.20.123 E005.10.10.321",   // 12
        "      N045.31.41.007 E005.12.59.999",   // 13
        "      S012.05.07.451 W000.40.30.017",   // 14
    });
    t_banc_sol b(lignes);
    EXPECT_EQ(b.document.editer_sol(t_deplacement_region{12, 0.0, 0.25}), std::nullopt);
    EXPECT_EQ(b.lignes(), avec_lignes(lignes, 12, 3,
                                      {"APRON N045.30.20.123 E005.25.10.321", "      N045.31.41.007 E005.27.59.999",
                                       "      S012.05.07.451 W000.25.30.017"}));
}

TEST(CarteSol, RefusalsChangeNothing)
{
    const struct {
        // Index limits: region A has corners 0 to 3, so 4 is refused; the taxi chain, open, has no
        // edge after its last corner 3 to insert on; 24, a corner line of region A, is refused as
        // a region move just like the unreadable region at 32.
        t_edition_sol edition;
        const char* message;
    } refus[] = {
        {t_suppression_sommet{region_b, 0}, "une région garde au moins trois sommets"_cp1252},
        {t_suppression_sommet{{t_genre_sol::ligne_geo, 20}, 0}, "une ligne garde au moins deux sommets"_cp1252},
        {t_deplacement_sommet{{t_genre_sol::region, 32}, 0, {47.5f, 7.5f}},
         "cette région n'a pu être lue : elle n'est pas modifiée"_cp1252},
        {t_suppression_objet{{t_genre_sol::region, 32}},
         "cette région n'a pu être lue : elle n'est pas modifiée"_cp1252},
        {t_deplacement_region{24, 1, 1}, "cette région n'a pu être lue : elle n'est pas modifiée"_cp1252},
        {t_deplacement_label{37, {45.5f, 5.5f}}, "cette étiquette n'a pu être lue : elle n'est pas modifiée"_cp1252},
        {t_suppression_objet{{t_genre_sol::label, 37}},
         "cette étiquette n'a pu être lue : elle n'est pas modifiée"_cp1252},
        {t_modification_label{37, "Bad", "APRON"}, "cette étiquette n'a pu être lue : elle n'est pas modifiée"_cp1252},
        {t_modification_label{36, "Tour", "ROUGE"}, "couleur inconnue : ROUGE"},
        {t_deplacement_sommet{region_a, 4, {45.5f, 5.5f}}, "ce sommet n'existe pas"_cp1252},
        {t_insertion_sommet{ligne_taxi, 3, {45.5f, 5.5f}}, "ce sommet n'existe pas"_cp1252},
        {t_deplacement_sommet{{t_genre_sol::ligne_geo, 21}, 0, {45.5f, 5.5f}}, "cette ligne GEO n'existe pas"_cp1252},
        {t_deplacement_sommet{{t_genre_sol::label, 36}, 0, {45.5f, 5.5f}}, "une étiquette n'a pas de sommet"_cp1252},
        {t_nouvelle_region{{{46.5f, 6.5f}, {46.5f, 6.75f}}, "APRON", ""}, "une région a au moins trois sommets"_cp1252},
        {t_nouvelle_region{{{46.5f, 6.5f}, {46.5f, 6.75f}, {46.75f, 6.75f}}, "ROUGE", ""},
         "couleur inconnue : ROUGE"_cp1252},
        {t_nouveau_label{"Bad", "NOPE", {45.5f, 5.5f}}, "couleur inconnue : NOPE"_cp1252},
        {t_nouveau_label{"Porte \"A\"", "APRON", {45.5f, 5.5f}},
         "le texte d'une étiquette ne peut contenir de guillemet"_cp1252},
        {t_nouvelle_ligne_geo{{{46.5f, 6.5f}}, "APRON"}, "une ligne a au moins deux sommets"_cp1252},
    };
    for (const auto& r : refus) {
        SCOPED_TRACE(r.message);
        // A fresh bench each time, so any text a refusal changed would show against secteur_sol.
        t_banc_sol b;
        EXPECT_EQ(b.document.editer_sol(r.edition), r.message);
        EXPECT_EQ(b.lignes(), secteur_sol);
        // A refused edit leaves no undo step and does not mark the document modified.
        EXPECT_FALSE(b.document.historique().peut_annuler());
        EXPECT_FALSE(b.document.modifie());
    }
}
