// The ground map of sectors in the field's free form: tabs, names with
// blanks, colour names of any case. A change rewrites its own tokens and
// nothing else, and a free-form file edited in place is saved back with
// that line alone changed.
#include "carte_sol_essai.h"
#include "model/fichier.h"
#include "secteur_edition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The number beside each line is its index in the vector avec_info returns, the index premiere
// counts below. The text mixes tabs, a region name with blanks, a comment after a corner, a quoted
// label and a colour defined as Apron_Grey but written apron_grey on the label, so each case also
// checks the tokens it leaves alone.
const std::vector<std::string> secteur_libre = avec_info({
    "#define Apron_Grey 8421504",                        // 10
    "[REGIONS]",                                         // 11
    "REGIONNAME\tLFXX Apron 1",                          // 12
    "Apron_Grey\tN45.00.00.0\tE5.00.00.0",               // 13
    "\tN45.00.00.0\tE5.30.00.0\t; bord est",             // 14
    "\tN45.30.00.0\tE5.30.00.0",                         // 15
    "[LABELS]",                                          // 16
    "\"Stand 12\"\tN45.07.30.0\tE5.07.30.0\tapron_grey", // 17
});

} // namespace

TEST(CarteSol, AFreeFormSectorKeepsItsTabsAndOnlyTheEditedTokensChange)
{
    // Each case gives an edit and what it does to secteur_libre: nombre lines from premiere
    // replaced by lignes, so a nombre of 0 inserts before premiere.
    const struct {
        const char* nom;
        t_edition_sol edition;
        std::size_t premiere;
        // A corner inserted with index 2 lands at 16, after corner 2 and before [LABELS]; a new
        // region also goes at 16, closing [REGIONS], and a new label at 18, past the last line.
        std::size_t nombre;
        std::vector<std::string> lignes;
    } cas[] = {
        {"coin deplace, commentaire garde",
         t_deplacement_sommet{{t_genre_sol::region, 13}, 1, {45.125f, 5.375f}},
         14,
         1,
         {"\tN045.07.30.000\tE005.22.30.000\t; bord est"}},
        {"coin de la couleur",
         t_deplacement_sommet{{t_genre_sol::region, 13}, 0, {45.0f, 5.125f}},
         13,
         1,
         {"Apron_Grey\tN045.00.00.000\tE005.07.30.000"}},
        {"coin insere",
         t_insertion_sommet{{t_genre_sol::region, 13}, 2, {45.25f, 5.0f}},
         16,
         0,
         {"\tN045.15.00.000\tE005.00.00.000"}},
        {"etiquette deplacee",
         t_deplacement_label{17, {45.25f, 5.25f}},
         17,
         1,
         {"\"Stand 12\"\tN045.15.00.000\tE005.15.00.000\tapron_grey"}},
        {"etiquette renommee, ses coordonnees telles quelles",
         t_modification_label{17, "Stand 14", "Apron_Grey"},
         17,
         1,
         {"\"Stand 14\"\tN45.07.30.0\tE5.07.30.0\tApron_Grey"}},
        {"region ajoutee",
         t_nouvelle_region{{{46.0f, 6.0f}, {46.0f, 6.5f}, {46.5f, 6.5f}}, "APRON_GREY", "Parking"},
         16,
         0,
         {"REGIONNAME\tParking", "APRON_GREY\tN046.00.00.000\tE006.00.00.000", "\tN046.00.00.000\tE006.30.00.000",
          "\tN046.30.00.000\tE006.30.00.000"}},
        {"etiquette ajoutee",
         t_nouveau_label{"Porte B", "Apron_Grey", {45.5f, 5.5f}},
         18,
         0,
         {"\"Porte B\"\tN045.30.00.000\tE005.30.00.000\tApron_Grey"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        t_banc_sol b(secteur_libre);
        // The tab-separated region must be read as one polygon before its edits can be judged.
        ASSERT_EQ(b.document.regions().regions(b.document.secteur()).polygones.size(), 1u);
        EXPECT_EQ(b.document.editer_sol(c.edition), std::nullopt);
        EXPECT_EQ(b.lignes(), avec_lignes(secteur_libre, c.premiere, c.nombre, c.lignes));
        // One undo must give back every line, tabs and letter case included.
        ASSERT_TRUE(b.document.annuler());
        EXPECT_EQ(b.lignes(), secteur_libre);
    }
}

// A sector without ground map gets its [REGIONS] and [LABELS] sections at
// the end of its text, a new region's corners aligned under its colour line.
TEST(CarteSol, ASectorWithoutGroundMapGetsItsSectionsAtTheEnd)
{
    // The first 21 lines of secteur_sol stop before its ground-map sections: [GEO] records but no
    // [REGIONS] or [LABELS].
    const std::vector<std::string> debut(secteur_sol.begin(), secteur_sol.begin() + 21);
    t_banc_sol b(debut);
    t_document& d = b.document;
    // An empty name writes no REGIONNAME line, and the corners after the colour line are indented
    // by five blanks, the width of TAXI and its separator.
    ASSERT_EQ(d.editer_sol(t_nouvelle_region{{{46.0f, 6.0f}, {46.0f, 6.5f}, {46.5f, 6.5f}}, "TAXI", ""}), std::nullopt);
    ASSERT_EQ(d.editer_sol(t_nouveau_label{"Tour", "APRON", {45.5f, 5.5f}}), std::nullopt);
    std::vector<std::string> attendu = debut;
    attendu.insert(attendu.end(),
                   {"[REGIONS]", "TAXI N046.00.00.000 E006.00.00.000", "     N046.00.00.000 E006.30.00.000",
                    "     N046.30.00.000 E006.30.00.000", "[LABELS]", "\"Tour\" N045.30.00.000 E005.30.00.000 APRON"});
    EXPECT_EQ(b.lignes(), attendu);
    const t_regions& r = d.regions().regions(d.secteur());
    EXPECT_EQ(r.polygones.size(), 1u);
    EXPECT_EQ(r.labels.size(), 1u);
    ASSERT_TRUE(d.annuler());
    ASSERT_TRUE(d.annuler());
    EXPECT_EQ(b.lignes(), debut);
}

// Opened in place and saved, a free-form file changes on the edited line
// only, in its own line ends.
TEST(CarteSol, AFreeFormFileEditedInPlaceIsSavedWithTheEditedLineAlone)
{
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "veltaro-carte-sol-libre";
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "libre.sct").string();
    std::string avant;
    std::string apres;
    // The file uses CRLF ends; the expected save differs only at index 14, the corner moved below,
    // and keeps CRLF there too.
    for (std::size_t i = 0; i < secteur_libre.size(); ++i) {
        avant += secteur_libre[i] + "\r\n";
        apres += (i == 14 ? std::string("\tN045.07.30.000\tE005.22.30.000\t; bord est") : secteur_libre[i]) + "\r\n";
    }
    // A false return from enregistrer_octets and enregistrer_libre is treated as success
    // throughout these tests.
    ASSERT_FALSE(enregistrer_octets(avant, chemin));
    t_vue vue;
    t_document d(vue);
    t_progression_muette progression;
    ASSERT_TRUE(d.ouvrir_libre(chemin, progression).reussi);
    ASSERT_TRUE(d.format_libre());
    // The region is named by the line the reader recorded for it, not by a fixed index.
    const auto region = d.regions().regions(d.secteur()).polygones.at(0).ligne;
    ASSERT_EQ(d.editer_sol(t_deplacement_sommet{{t_genre_sol::region, region}, 1, {45.125f, 5.375f}}), std::nullopt);
    EXPECT_FALSE(d.enregistrer_libre(chemin));
    EXPECT_EQ(lire_octets_fichier(chemin).octets, apres);
    ASSERT_TRUE(d.annuler());
    EXPECT_FALSE(d.enregistrer_libre(chemin));
    EXPECT_EQ(lire_octets_fichier(chemin).octets, avant);
    std::filesystem::remove_all(dossier);
}

// The corner two [GEO] records of a free-form file share, moved: those two
// lines are written anew, every other line comes back as it stood.
TEST(CarteSol, AFreeFormGeoLineEditedInPlaceChangesItsTwoRecordsAlone)
{
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "veltaro-carte-sol-geo-libre";
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "libre.sct").string();
    std::string source;
    // The source has LF ends, tabs and two-digit degrees; with the #define at index 10 and [GEO]
    // at 11, the records sit at 12, 13 and 14.
    for (const std::string& l :
         avec_info({"#define Taxi_Line 65535", "[GEO]", "N45.00.00.0\tE5.00.00.0\tN45.15.00.0\tE5.00.00.0\tTaxi_Line",
                    "N45.15.00.0\tE5.00.00.0\tN45.30.00.0\tE5.00.00.0\tTaxi_Line",
                    "N45.30.00.0\tE5.00.00.0\tN45.30.00.0\tE5.15.00.0\tTaxi_Line"}))
        source += l + "\n";
    ASSERT_FALSE(enregistrer_octets(source, chemin));
    t_vue vue;
    t_document d(vue);
    t_progression_muette progression;
    ASSERT_TRUE(d.ouvrir_libre(chemin, progression).reussi);
    const t_secteur& s = d.secteur();
    ASSERT_EQ(s.liste_geo.size(), 3u);
    // The edit takes the 0-based line, one less than the record's ligne.
    const auto ligne = static_cast<std::size_t>(s.liste_geo[0].ligne - 1);
    ASSERT_EQ(d.editer_sol(t_deplacement_sommet{{t_genre_sol::ligne_geo, ligne}, 1, {45.25f, 5.125f}}), std::nullopt);
    EXPECT_EQ(s.liste_geo[0].point2, (t_coord{45.25f, 5.125f}));
    EXPECT_EQ(s.liste_geo[1].point1, (t_coord{45.25f, 5.125f}));
    EXPECT_FALSE(d.enregistrer_libre(chemin));
    const t_texte enregistre = t_texte::depuis_octets(lire_octets_fichier(chemin).octets);
    const t_texte original = t_texte::depuis_octets(source);
    // Only the two records sharing the moved corner differ; record 2 at index 14 comes back as
    // read.
    EXPECT_EQ(lignes_differentes(original, enregistre), (std::set<std::size_t>{12, 13}));
    // The rewritten records put a blank, not a tab, between latitude and longitude; the new corner
    // is record 0's end and record 1's very start.
    EXPECT_NE(enregistre[12].find("N045.15.00.000 E005.07.30.000"), std::string_view::npos) << enregistre[12];
    EXPECT_EQ(enregistre[13].find("N045.15.00.000 E005.07.30.000"), 0u) << enregistre[13];
    ASSERT_TRUE(d.annuler());
    EXPECT_FALSE(d.enregistrer_libre(chemin));
    // Undone and saved, the file is the source again, LF ends included.
    EXPECT_EQ(lire_octets_fichier(chemin).octets, source);
    std::filesystem::remove_all(dossier);
}
