// A free-form file edited in place: each kind of edit changes its own lines
// of the file and no other, the elements show their full names, and the
// lines named to the user are those of the file.

#include "editor/document.h"

#include "../sctfile/lecteur_client.h"
#include "editor/liste_elements.h"
#include "editor/selection.h"
#include "editor/suppression.h"
#include "model/chaines.h"
#include "model/fichier.h"
#include "sctfile/import_secteur.h"
#include "sctfile/noms_complets.h"
#include "sctfile/verification.h"
#include "secteur_edition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Lines of the file as the field writes them: tabs, comments, a long
// procedure name whose continuation starts with blanks, two fixes whose
// names the fixes' column cuts alike, LF line ends and none at the end.
const std::vector<std::string> lignes_source = {
    "; carte d'essai",                                                       // 1
    "#define COAST 255",                                                     // 2
    "[INFO]",                                                                // 3
    "SECTEUR LIBRE",                                                         // 4
    "LIB_CTR",                                                               // 5
    "LFXX",                                                                  // 6
    "N045.00.00.000",                                                        // 7
    "E005.00.00.000",                                                        // 8
    "60",                                                                    // 9
    "42",                                                                    // 10
    "2",                                                                     // 11
    "1",                                                                     // 12
    "",                                                                      // 13
    "[VOR]",                                                                 // 14
    "TOU\t117.700\tN045.10.00.000\tE005.10.00.000\t; Toulouse",              // 15
    "[FIXES]",                                                               // 16
    "YZIT23\tN045.20.00.000\tE005.20.00.000 ; entree nord",                  // 17
    "YZIT24L\tN045.21.00.000\tE005.21.00.000",                               // 18
    "ABD    N045.40.00.000 E005.40.00.000",                                  // 19
    "[SID]",                                                                 // 20
    "LFXX SID 04 LFAB6 DEPART EST    TOU TOU ABD ABD",                       // 21
    "                                ABD ABD N045.00.00.000 E005.00.00.000", // 22
    "[GEO]",                                                                 // 23
    "N045.00.00.000 E005.00.00.000 N045.01.00.000 E005.01.00.000 COAST",     // 24
};

std::string joindre(const std::vector<std::string>& lignes)
{
    std::string r;
    for (std::size_t i = 0; i < lignes.size(); ++i)
        r += lignes[i] + (i + 1 < lignes.size() ? "\n" : "");
    return r;
}

std::vector<std::string> couper(const std::string& octets)
{
    std::vector<std::string> r;
    std::size_t debut = 0;
    for (std::size_t fin = octets.find('\n'); fin != std::string::npos; fin = octets.find('\n', debut)) {
        r.push_back(octets.substr(debut, fin - debut));
        debut = fin + 1;
    }
    r.push_back(octets.substr(debut));
    return r;
}

// What a diff of the two files shows: the source lines gone (1-based) and
// the lines come, by the longest common run of lines.
struct t_ecart {
    std::vector<std::size_t> otees;
    std::vector<std::string> venues;
};

t_ecart ecart(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::vector<std::size_t>> l(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            l[i][j] = a[i] == b[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    t_ecart r;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i;
            ++j;
        } else if (j == b.size() || (i < a.size() && l[i + 1][j] >= l[i][j + 1])) {
            r.otees.push_back(++i);
        } else {
            r.venues.push_back(b[j++]);
        }
    }
    return r;
}

class DocumentLibre : public ::testing::Test {
  protected:
    void SetUp() override
    {
        dossier_ = std::filesystem::temp_directory_path() /
                   ("veltaro-libre-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dossier_);
        chemin_ = (dossier_ / "libre.sct").string();
        ASSERT_FALSE(enregistrer_octets(joindre(lignes_source), chemin_));
        ASSERT_TRUE(document_.ouvrir_libre(chemin_, progression_).reussi);
    }
    void TearDown() override { std::filesystem::remove_all(dossier_); }

    const t_secteur& s() const { return document_.secteur(); }
    std::string enregistre()
    {
        EXPECT_FALSE(document_.enregistrer_libre(chemin_));
        return lire_octets_fichier(chemin_).octets;
    }
    std::string fichier(const std::string& nom, const std::vector<std::string>& lignes)
    {
        const std::string chemin = (dossier_ / nom).string();
        EXPECT_FALSE(enregistrer_octets(joindre(lignes), chemin));
        return chemin;
    }
    std::int32_t index_fixe(std::string_view complet)
    {
        for (std::size_t i = 0; i < s().liste_fixes.size(); ++i)
            if (rogner(nom_montre(s().liste_fixes[i], t_section::fixes)) == complet)
                return static_cast<std::int32_t>(i);
        ADD_FAILURE() << complet;
        return -1;
    }
    // VALIDER in modify mode on a fix, its boxes as shown but `changer`.
    void modifier_fixe(std::string_view complet, const std::function<void(t_champs_edition&)>& changer)
    {
        const std::int32_t i = index_fixe(complet);
        const t_selection etat = choix(s(), 3, i);
        const t_champs m = element_montre(s(), 3, i)->champs;
        t_champs_edition c{.id1 = *m.id1, .lat1 = *m.lat1, .long1 = *m.long1, .commentaire = *m.commentaire};
        changer(c);
        const t_modification modif = preparer_modification(s(), etat, c);
        ASSERT_FALSE(modif.refuse);
        if (const auto r = renommage_de(s(), etat, modif))
            document_.modifier_et_renommer(etat, modif, *r);
        else
            document_.modifier(etat, modif);
    }

    std::filesystem::path dossier_;
    std::string chemin_;
    t_vue vue_;
    t_document document_{vue_};
    t_progression_muette progression_;
};

// The lists, the boxes and the radar labels read the full names; the
// comment box the user's comment alone.
TEST_F(DocumentLibre, ElementsShowTheirFullNamesAndTheUsersComment)
{
    t_parametres parametres;
    t_selection sel;
    entrer_section(s(), parametres, sel, 3);
    // The column as it stands when the import kept no longer name.
    EXPECT_EQ(entrees_liste(sel), (std::vector<std::string>{"ABD  ", "YZIT23", "YZIT24L"}));
    quitter_section(sel);
    entrer_section(s(), parametres, sel, code_de(t_section::sid));
    EXPECT_EQ(sel.liste_affichage, (std::vector<std::string>{"LFXX SID 04 LFAB6 DEPART EST"}));

    const std::int32_t i = index_fixe("YZIT23");
    const auto m = element_montre(s(), 3, i);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->entree, "YZIT23");
    EXPECT_EQ(m->champs.id1, "YZIT23");
    EXPECT_EQ(m->champs.commentaire, " entree nord");
    // The reader's look-ups still compare the column.
    EXPECT_EQ(rogner(s().liste_fixes[static_cast<std::size_t>(i)].nom), "YZIT2");
}

// A box validated as shown keeps the full name; a comment typed keeps what
// the import noted beside it; a new name typed whole is written whole.
TEST_F(DocumentLibre, TheFullNameAndTheCommentSurviveAnEdit)
{
    modifier_fixe("YZIT23", [](t_champs_edition& c) {
        c.lat1 = "N045.22.00.000";
        c.commentaire = " entree sud";
    });
    const t_ecart e = ecart(lignes_source, couper(enregistre()));
    EXPECT_EQ(e.otees, (std::vector<std::size_t>{17}));
    ASSERT_EQ(e.venues.size(), 1u);
    EXPECT_TRUE(e.venues[0].starts_with("YZIT23 N045.22.00.000")) << e.venues[0];
    EXPECT_TRUE(e.venues[0].ends_with("; entree sud")) << e.venues[0];
    EXPECT_EQ(element_montre(s(), 3, index_fixe("YZIT23"))->champs.commentaire, " entree sud");

    modifier_fixe("YZIT24L", [](t_champs_edition& c) { c.id1 = "YZIT24R"; });
    const t_ecart r = ecart(lignes_source, couper(enregistre()));
    EXPECT_EQ(r.otees, (std::vector<std::size_t>{17, 18}));
    ASSERT_EQ(r.venues.size(), 2u);
    EXPECT_TRUE(r.venues[1].starts_with("YZIT24R N045.21.00.000")) << r.venues[1];
}

// Each edit, saved in place, changes its own lines of the file; undone, the
// file comes back byte for byte; redone, the same lines change again.
TEST_F(DocumentLibre, EachEditChangesItsOwnLinesOnly)
{
    struct t_cas {
        const char* nom;
        std::function<void()> editer;
        std::vector<std::size_t> otees;
        std::size_t venues;
    };
    const std::string autre = fichier("autre.sct", {"[FIXES]", "ABD N045.40.00.000 E005.40.00.000",
                                                    "NEWFX\tN045.50.00.000\tE005.50.00.000 ; venu", "[VOR]",
                                                    "TOU 117.700 N045.10.00.000 E005.10.00.000"});
    const std::vector<t_cas> cas = {
        {"modification",
         [&] { modifier_fixe("ABD", [](t_champs_edition& c) { c.long1 = "E005.41.00.000"; }); },
         {19},
         1},
        {"ajout",
         [&] {
             const t_ajout a = preparer_ajout(s(), choix(s(), 3, index_fixe("ABD")),
                                              {.id1 = "NEW", .lat1 = "N045.50.00.000", .long1 = "E005.50.00.000"}, {});
             ASSERT_FALSE(a.refuse);
             document_.ajouter(a, 3);
         },
         {},
         1},
        {"suppression",
         [&] {
             const auto ligne = static_cast<std::size_t>(
                 s().liste_fixes.at(static_cast<std::size_t>(index_fixe("YZIT24L"))).ligne - 1);
             document_.supprimer(preparer_suppression(s().texte_secteur, 3, ligne, false), 3);
         },
         {18},
         0},
        // The fix and the two procedure lines that name it.
        {"renommage", [&] { modifier_fixe("ABD", [](t_champs_edition& c) { c.id1 = "ABE"; }); }, {19, 21, 22}, 3},
        {"nature",
         [&] {
             ASSERT_TRUE(document_.changer_nature("COAST", {"RIVIERE", 0, -1}, progression_));
         },
         {24},
         1},
        {"fusion", [&] { ASSERT_TRUE(document_.fusionner(autre, progression_).reussi); }, {}, 1},
    };
    for (const t_cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.editer();
        ASSERT_TRUE(document_.modifie());
        const std::string apres = enregistre();
        const t_ecart e = ecart(lignes_source, couper(apres));
        EXPECT_EQ(e.otees, c.otees);
        EXPECT_EQ(e.venues.size(), c.venues);
        // A client still reads the procedure whole.
        EXPECT_EQ(segments_par_route(lire_comme_un_client(apres)).at("SID|LFXX SID 04 LFAB6 DEPART EST"), 2u);
        ASSERT_TRUE(document_.annuler());
        EXPECT_EQ(enregistre(), joindre(lignes_source));
        ASSERT_TRUE(document_.retablir());
        EXPECT_EQ(enregistre(), apres);
        ASSERT_TRUE(document_.annuler());
        EXPECT_EQ(enregistre(), joindre(lignes_source));
    }
}

// The merged file's new elements go at the end of their sections, in the
// file's form; the elements the sector has already are left out.
TEST_F(DocumentLibre, AMergeAddsTheNewElementsInTheirSections)
{
    const std::string autre =
        fichier("autre.sct", {"[FIXES]", "ABD N045.40.00.000 E005.40.00.000", "NEWFX\tN045.50.00.000\tE005.50.00.000",
                              "[NDB]", "XY 345.0 N044.00.00.000 E004.00.00.000"});
    ASSERT_TRUE(document_.fusionner(autre, progression_).reussi);
    const std::vector<std::string> apres = couper(enregistre());
    std::vector<std::string> attendu = lignes_source;
    ASSERT_EQ(apres.size(), attendu.size() + 3);
    EXPECT_TRUE(apres[19].starts_with("NEWFX")) << apres[19];
    EXPECT_EQ(apres.at(apres.size() - 2), "[NDB]");
    EXPECT_TRUE(apres.back().starts_with("XY")) << apres.back();
    const t_ecart e = ecart(lignes_source, apres);
    EXPECT_TRUE(e.otees.empty());
    EXPECT_EQ(s().liste_fixes.size(), 4u);
    EXPECT_EQ(s().liste_ndb.size(), 1u);
}

// The check and the line list number the lines as the file saved would:
// after a line added above, each fix's line is the saved file's.
TEST_F(DocumentLibre, LineNumbersAreThoseOfTheUsersFile)
{
    const std::vector<std::int32_t> avant = document_.lignes_du_fichier();
    for (const FIXE& f : s().liste_fixes)
        EXPECT_EQ(lignes_source.at(static_cast<std::size_t>(ligne_de_la_source(avant, f.ligne) - 1))
                      .starts_with(nom_montre(f, t_section::fixes)),
                  true);
    const t_ajout a =
        preparer_ajout(s(), choix(s(), 1, 0),
                       {.id1 = "NEW", .id2 = "112.000", .lat1 = "N045.50.00.000", .long1 = "E005.50.00.000"}, {});
    ASSERT_FALSE(a.refuse);
    document_.ajouter(a, 1);
    const std::vector<std::int32_t> lignes = document_.lignes_du_fichier();
    const std::vector<std::string> apres = couper(enregistre());
    for (const FIXE& f : s().liste_fixes) {
        const std::int32_t n = ligne_de_la_source(lignes, f.ligne);
        EXPECT_TRUE(apres.at(static_cast<std::size_t>(n - 1)).starts_with(nom_montre(f, t_section::fixes))) << n;
        EXPECT_EQ(ligne_du_texte(lignes, n), f.ligne);
    }
    // A fix given twice: the finding and its message name the lines of the file.
    const t_ajout double_abd = preparer_ajout(s(), choix(s(), 3, index_fixe("YZIT24L")),
                                              {.id1 = "ABD", .lat1 = "N045.40.00.000", .long1 = "E005.40.00.000"}, {});
    ASSERT_FALSE(double_abd.refuse);
    document_.ajouter(double_abd, 3);
    std::vector<t_constat> constats = verifier_secteur(s());
    vers_lignes_du_fichier(constats, document_.lignes_du_fichier());
    const std::vector<std::string> fichier_final = couper(enregistre());
    const auto c =
        std::ranges::find_if(constats, [](const t_constat& k) { return k.message.find("ABD") != std::string::npos; });
    ASSERT_NE(c, constats.end());
    // The new line comes first in the file: the old one is told as given again.
    EXPECT_EQ(c->ligne, 21);
    EXPECT_TRUE(fichier_final.at(19).starts_with("ABD")) << fichier_final.at(19);
    EXPECT_TRUE(fichier_final.at(20).starts_with("ABD")) << fichier_final.at(20);
    EXPECT_NE(c->message.find("ligne 20"), std::string::npos) << c->message;
}

} // namespace
