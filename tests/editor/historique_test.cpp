#include "editor/historique.h"
#include "editor/tables_secteur.h"

#include "au_hasard.h"

#include "model/progression.h"
#include "sctfile/chargement.h"
#include "sctfile/ecrivain.h"
#include "sctfile/fusion.h"
#include "sctfile/lecteur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string fixture = std::string(VELTARO_FIXTURES) + "/fenetres/editeur.sct";
const std::string voisin = std::string(VELTARO_FIXTURES) + "/fenetres/voisin.sct";

t_secteur secteur_charge()
{
    t_secteur s;
    t_progression_muette p;
    EXPECT_TRUE(charger_secteur(s, fixture, p).reussi);
    return s;
}

// The edits the tests make, each as a command makes it: what it may change
// taken first, then the change, then the step.

// Line `i` rewritten alone.
t_pas remplacer_ligne(t_secteur& s, std::size_t i, const std::string& ligne)
{
    t_avant avant(s, {i, 1, false, std::nullopt});
    s.texte_secteur.remplacer(i, ligne);
    return std::move(avant).pas(s, "modification");
}

// A VOR's frequency changed in its line and its record, as a modification
// patches one record in place.
t_pas changer_frequence(t_secteur& s, std::size_t vor, const std::string& frequence)
{
    VOR& v = s.liste_vor.at(vor);
    const auto i = static_cast<std::size_t>(v.ligne - 1);
    t_avant avant(s, {i, 1, false, std::pair{t_section::vor, vor}});
    std::string ligne(s.texte_secteur[i]);
    ligne.replace(5, 7, frequence);
    s.texte_secteur.remplacer(i, ligne);
    v.frequence = frequence;
    return std::move(avant).pas(s, "modification VOR");
}

// Lines inserted or removed, then the text read again, as an addition or a
// deletion does.
t_pas inserer_et_relire(t_secteur& s, std::size_t i, const std::string& ligne)
{
    t_avant avant(s, {i, 0, true, std::nullopt});
    s.texte_secteur.inserer(i, ligne);
    t_progression_muette p;
    lire_secteur(s, p);
    return std::move(avant).pas(s, "ajout");
}

t_pas supprimer_et_relire(t_secteur& s, std::size_t i)
{
    t_avant avant(s, {i, 1, true, std::nullopt});
    s.texte_secteur.supprimer(i);
    t_progression_muette p;
    lire_secteur(s, p);
    return std::move(avant).pas(s, "suppression");
}

// The sector without the path of its last file, which a step leaves alone.
void attendre_egaux(const t_secteur& a, const t_secteur& b)
{
    EXPECT_EQ(a.texte_secteur.en_chaines(), b.texte_secteur.en_chaines());
    t_secteur x = a, y = b;
    x.fichier_secteur.clear();
    y.fichier_secteur.clear();
    EXPECT_TRUE(x == y);
}

// The history's last step undone, redone and undone again.
void annuler_retablir_annuler(t_historique& h, t_secteur& s, const t_secteur& avant, const t_secteur& apres)
{
    h.annuler(s);
    attendre_egaux(s, avant);
    h.retablir(s);
    attendre_egaux(s, apres);
    h.annuler(s);
    attendre_egaux(s, avant);
}

// c: a change; u: undo; r: redo; s: save. After each letter, whether the
// sector is modified.
struct t_sequence {
    const char* actions;
    const char* modifie;
};

TEST(Historique, ModifiedIsWhereTheHistoryStandsAgainstWhereItWasSaved)
{
    const t_sequence sequences[] = {
        {"c", "1"},
        {"cu", "10"},
        {"cur", "101"},
        {"curu", "1010"},
        {"uurr", "0000"}, // nothing to undo or redo
        {"cs", "10"},
        {"csu", "101"},
        {"csur", "1010"},
        {"ccsuu", "11011"},
        {"ccsuur", "110111"},
        {"ccsuurr", "1101110"},
        {"csc", "101"},
        {"cscu", "1010"},
        // The saved state was among the steps a new change drops: no
        // undo or redo leads back to it.
        {"csuc", "1011"},
        {"csucu", "10111"},
        {"csucur", "101111"},
        {"csucus", "101110"},
        {"cuc", "101"},
        {"cucu", "1010"},
    };
    for (const t_sequence& seq : sequences) {
        SCOPED_TRACE(seq.actions);
        t_secteur s = secteur_charge();
        const std::string ligne_avant(s.texte_secteur[0]);
        t_historique h;
        std::string obtenu;
        int n = 0;
        for (const char* a = seq.actions; *a != '\0'; ++a) {
            switch (*a) {
            case 'c': h.ajouter(remplacer_ligne(s, 0, "; changement " + std::to_string(++n))); break;
            case 'u': h.annuler(s); break;
            case 'r': h.retablir(s); break;
            case 's': h.noter_enregistre(); break;
            }
            obtenu += h.modifie() ? '1' : '0';
        }
        EXPECT_EQ(obtenu, seq.modifie);
        if (std::string(seq.actions) == "cu") {
            EXPECT_EQ(s.texte_secteur[0], ligne_avant);
        }
    }
}

TEST(Historique, TheMenuTextsNameTheStepsAndAnUnchangedCommandMakesNone)
{
    t_secteur s = secteur_charge();
    t_historique h;
    EXPECT_FALSE(h.peut_annuler());
    EXPECT_EQ(h.nom_annulation(), "");
    h.ajouter(remplacer_ligne(s, 3, std::string(s.texte_secteur[3])));
    EXPECT_FALSE(h.peut_annuler());
    EXPECT_FALSE(h.modifie());

    h.ajouter(changer_frequence(s, 0, "118.000"));
    h.ajouter(inserer_et_relire(s, 14, "NEW  115.000 N045.50.00.000 E005.50.00.000"));
    EXPECT_EQ(h.nom_annulation(), "ajout");
    EXPECT_FALSE(h.peut_retablir());
    h.annuler(s);
    EXPECT_EQ(h.nom_annulation(), "modification VOR");
    EXPECT_EQ(h.nom_retablissement(), "ajout");
    h.annuler(s);
    EXPECT_FALSE(h.peut_annuler());
    EXPECT_EQ(h.nom_retablissement(), "modification VOR");
}

TEST(Historique, AnUndoRestoresWhatARereadCannotGiveBackAndNamesItsFirstLine)
{
    t_secteur s = secteur_charge();
    // A colour the display settings gave, which no read of the text gives.
    s.liste_geo[2].couleur = 0x123456;
    s.noms_secteurs.push_back("AUTRE");
    const t_secteur avant = s;

    t_historique h;
    h.ajouter(supprimer_et_relire(s, 14));
    ASSERT_EQ(s.liste_vor.size(), avant.liste_vor.size() - 1);
    EXPECT_NE(s.liste_geo[2].couleur, 0x123456);

    const std::uint64_t generation = s.generation.valeur;
    const t_pas* pas = h.annuler(s);
    ASSERT_NE(pas, nullptr);
    EXPECT_EQ(pas->premiere_ligne(), 14u);
    attendre_egaux(s, avant);
    // The radar's index is built again after an undo.
    EXPECT_NE(s.generation.valeur, generation);

    pas = h.retablir(s);
    EXPECT_EQ(pas->premiere_ligne(), 14u);
    EXPECT_EQ(s.liste_vor.size(), avant.liste_vor.size() - 1);
}

// An undo that fails after its lines were put back (here the record it
// restores is gone from its table) takes the lines back: the text and the
// tables stay as they were, and the step can still be undone.
TEST(Historique, AnUndoThatFailsHalfwayLeavesTheTextAsItWas)
{
    t_secteur s = secteur_charge();
    t_historique h;
    h.ajouter(changer_frequence(s, 0, "999.999"));
    s.liste_vor.clear();
    const std::vector<std::string> texte = s.texte_secteur.en_chaines();

    EXPECT_THROW(h.annuler(s), std::out_of_range);
    EXPECT_EQ(s.texte_secteur.en_chaines(), texte);
    EXPECT_TRUE(s.liste_vor.empty());
    EXPECT_TRUE(h.peut_annuler());
}

// Lines changed, then the text read again, the tables either copied before
// the change or taken as the read starts: the two steps undo and redo alike.
TEST(Historique, TablesTakenAtTheReadUndoAsTablesCopiedBeforeTheChange)
{
    for (const bool cedees : {false, true}) {
        SCOPED_TRACE(cedees);
        t_secteur s = secteur_charge();
        // A colour the display settings gave, which no read gives, and what
        // the read keeps.
        s.liste_geo[2].couleur = 0x123456;
        s.noms_secteurs.push_back("AUTRE");
        s.controleur.distance_visu = 250;
        const t_secteur charge = s;

        t_avant avant(s, {14, 0, true, std::nullopt, cedees});
        s.texte_secteur.inserer(14, "NEW  115.000 N045.50.00.000 E005.50.00.000");
        if (cedees)
            avant.ceder_tables(s);
        // What the read keeps stays in the sector when the tables go.
        EXPECT_EQ(s.noms_secteurs, charge.noms_secteurs);
        EXPECT_EQ(s.controleur.distance_visu, 250);
        t_progression_muette p;
        lire_secteur(s, p);
        const t_secteur lu = s;
        ASSERT_EQ(lu.liste_vor.size(), charge.liste_vor.size() + 1);

        t_historique h;
        h.ajouter(std::move(avant).pas(s, "ajout"));
        ASSERT_NE(h.annuler(s), nullptr);
        attendre_egaux(s, charge);
        ASSERT_NE(h.retablir(s), nullptr);
        attendre_egaux(s, lu);
    }
}

TEST(Historique, AStepWhoseTablesWereNotTakenBeforeTheReadIsRefused)
{
    t_secteur s = secteur_charge();
    t_avant avant(s, {14, 0, true, std::nullopt, true});
    s.texte_secteur.inserer(14, "NEW  115.000 N045.50.00.000 E005.50.00.000");
    EXPECT_THROW(std::move(avant).pas(s, "ajout"), std::logic_error);
    t_avant copie(s, {14, 0, true, std::nullopt});
    EXPECT_THROW(copie.ceder_tables(s), std::logic_error);
}

TEST(Historique, UndoingAMergeRestoresTheSectorByteForByteAndTableForTable)
{
    t_secteur s = secteur_charge();
    s.liste_geo[1].couleur = 0x123456;
    const t_secteur avant = s;
    t_progression_muette p;
    t_textes_info boites{};
    for (std::size_t k = 0; k < boites.size(); ++k)
        boites[k] = s.info[k];

    t_historique h;
    t_avant prise(s, {0, t_portee::tout, true, std::nullopt});
    const t_resultat_fusion r = fusionner_secteur(s, boites, voisin, {"INFO", "VOR"}, p);
    ASSERT_TRUE(r.reussi);
    h.ajouter(std::move(prise).pas(s, "fusion"));
    const t_secteur fusionne = s;
    ASSERT_FALSE(fusionne.texte_secteur == avant.texte_secteur);
    ASSERT_GT(fusionne.fichiers_sources.size(), avant.fichiers_sources.size());

    annuler_retablir_annuler(h, s, avant, fusionne);
    EXPECT_FALSE(h.modifie());
}

TEST(Historique, TheOldestStepsGoWhenTheBoundIsReachedAndTheTextStaysWhole)
{
    t_secteur s = secteur_charge();
    const auto lignes = s.texte_secteur.size();
    t_historique petit(4096);
    for (int n = 0; n < 200; ++n)
        petit.ajouter(remplacer_ligne(s, 0, "; changement " + std::to_string(n) + std::string(100, 'x')));
    EXPECT_LE(petit.taille(), 4096u);
    EXPECT_LT(petit.nombre_pas(), 200u);
    EXPECT_GT(petit.nombre_pas(), 1u);
    const t_secteur apres = s;
    std::size_t annules = 0;
    while (petit.annuler(s) != nullptr)
        ++annules;
    EXPECT_EQ(annules, petit.nombre_pas());
    EXPECT_EQ(s.texte_secteur.size(), lignes);
    EXPECT_EQ(s.texte_secteur[0], "; changement " + std::to_string(200 - annules - 1) + std::string(100, 'x'));
    // The loaded state is gone: nothing leads back to it.
    EXPECT_TRUE(petit.modifie());
    while (petit.retablir(s) != nullptr) {
    }
    attendre_egaux(s, apres);

    // A step larger than the bound alone stays, so that it can be undone.
    t_historique minuscule(16);
    minuscule.ajouter(remplacer_ligne(s, 0, "; seul"));
    minuscule.ajouter(remplacer_ligne(s, 0, "; dernier"));
    EXPECT_EQ(minuscule.nombre_pas(), 1u);
    minuscule.annuler(s);
    EXPECT_EQ(s.texte_secteur[0], "; seul");
}

// The test sector with `n` more GEO lines at its end, each its own segment:
// a table much larger than the records an edit changes.
t_secteur secteur_etendu(std::size_t n)
{
    t_secteur s = secteur_charge();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string minutes = std::to_string(10 + i % 50);
        const std::string degre = std::to_string(100 + i / 50).substr(1);
        s.texte_secteur.push_back("N046." + minutes + ".00.000 E0" + degre + ".00.00.000 N046." + minutes +
                                  ".30.000 E0" + degre + ".00.30.000 COTE");
    }
    t_progression_muette p;
    lire_secteur(s, p);
    return s;
}

// The memory of the tables a step used to copy whole.
std::size_t octets_tables(const t_secteur& s)
{
    return octets_table(s.liste_geo) + s.lignes_secteur.capacity() * sizeof(t_lignesecteur);
}

// A step that rebuilds the tables holds what changed in them, and undoes and
// redoes exactly: the records after the change moved by one line, the
// entries of the line index moved by one record.
TEST(Historique, AStepThatRebuildsTheTablesHoldsWhatChangedNotTheTables)
{
    struct t_cas {
        const char* nom;
        t_pas (*faire)(t_secteur&);
    };
    const t_cas cas[] = {
        {"VOR added",
         [](t_secteur& s) { return inserer_et_relire(s, 14, "NEW  115.000 N045.50.00.000 E005.50.00.000"); }},
        {"middle GEO line removed",
         [](t_secteur& s) { return supprimer_et_relire(s, static_cast<std::size_t>(s.liste_geo[1500].ligne - 1)); }},
        {"GEO line added in the middle",
         [](t_secteur& s) {
             return inserer_et_relire(s, static_cast<std::size_t>(s.liste_geo[700].ligne - 1),
                                      "N047.00.00.000 E006.00.00.000 N047.10.00.000 E006.10.00.000 COTE");
         }},
        {"comment added before every table", [](t_secteur& s) { return inserer_et_relire(s, 1, "; une remarque"); }},
    };
    for (const t_cas& c : cas) {
        SCOPED_TRACE(c.nom);
        t_secteur s = secteur_etendu(3000);
        s.liste_geo[2000].couleur = 0x123456;
        const t_secteur avant = s;
        t_historique h;
        h.ajouter(c.faire(s));
        const t_secteur apres = s;
        ASSERT_TRUE(h.peut_annuler());
        EXPECT_LT(h.taille(), octets_tables(avant) / 20);
        h.annuler(s);
        attendre_egaux(s, avant);
        EXPECT_LT(h.taille(), octets_tables(avant) / 20);
        h.retablir(s);
        attendre_egaux(s, apres);
    }
}

// A merge into a sector the program wrote adds lines at the end of several
// sections: its step holds no copy of the lines kept between them.
TEST(Historique, AMergeIntoAWrittenSectorHoldsWhatItAdded)
{
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "veltaro-historique-test";
    std::filesystem::create_directories(dossier);
    const std::string ajout = (dossier / "ajout.sct").string();
    std::ofstream(ajout) << "[INFO]\nAJOUT\nAJ_CTR\nLFZZ\nN044.00.00.000\nE005.00.00.000\n60\n42\n2\n1\n"
                            "[VOR]\nNVX  116.000 N044.20.00.000 E005.20.00.000\n"
                            "[GEO]\nN044.00.00.000 E004.00.00.000 N044.10.00.000 E004.10.00.000 COTE\n";
    t_secteur s = secteur_etendu(3000);
    t_progression_muette p;
    t_textes_info boites{};
    std::copy_n(s.info.begin(), boites.size(), boites.begin());
    // Written once by the program, as a saved sector is.
    ecrire_secteur(s, boites, p);
    lire_secteur(s, p);
    const t_secteur avant = s;

    t_historique h;
    t_avant prise(s, {0, t_portee::tout, true, std::nullopt});
    ASSERT_TRUE(fusionner_secteur(s, boites, ajout, {"INFO", "VOR", "GEO"}, p).reussi);
    h.ajouter(std::move(prise).pas(s, "fusion"));
    const t_secteur fusionne = s;
    ASSERT_EQ(fusionne.liste_vor.size(), avant.liste_vor.size() + 1);
    ASSERT_EQ(fusionne.liste_geo.size(), avant.liste_geo.size() + 1);
    EXPECT_LT(h.taille(), octets_tables(avant) / 20);
    annuler_retablir_annuler(h, s, avant, fusionne);
}

TEST(Historique, StepsOfOneCommandUndoAsOne)
{
    t_secteur s = secteur_charge();
    const t_secteur avant = s;
    t_pas pas = changer_frequence(s, 0, "118.000");
    pas.regrouper(inserer_et_relire(s, 14, "NEW  115.000 N045.50.00.000 E005.50.00.000"));
    pas.regrouper(remplacer_ligne(s, 0, "; fin"));
    const t_secteur apres = s;
    t_historique h;
    h.ajouter(std::move(pas));
    h.annuler(s);
    attendre_egaux(s, avant);
    h.retablir(s);
    attendre_egaux(s, apres);
}

// Random edits, undos and redos end with the sector that replaying only the
// edits still in the history gives.
TEST(Historique, RandomEditsUndosAndRedosEndWhereTheSurvivingEditsLead)
{
    // Keeps the sector from running out of VORs and lines.
    const auto sorte = [](const t_secteur& s, int tiree) {
        if (tiree == 3 && s.texte_secteur.size() < 20)
            return 2;
        if (tiree == 1 && s.liste_vor.empty())
            return 0;
        return tiree;
    };
    const auto faire = [](t_secteur& s, const t_edition_tiree& e) {
        const std::size_t n = s.texte_secteur.size();
        switch (e.sorte) {
        case 0: return remplacer_ligne(s, e.position % n, "; ligne " + std::to_string(e.valeur));
        case 1:
            return changer_frequence(s, e.position % s.liste_vor.size(), std::to_string(100 + e.valeur % 900) + ".000");
        case 2:
            return inserer_et_relire(s, e.position % (n + 1),
                                     "NEW" + std::to_string(e.valeur % 10) + " 115.000 N045.50.00.000 E005.50.00.000");
        default: return supprimer_et_relire(s, e.position % n);
        }
    };
    verifier_au_hasard(
        [] {
            auto depart = std::make_unique<t_secteur_historique>();
            depart->s = secteur_charge();
            return depart;
        },
        4, sorte,
        [&](t_secteur_historique& x, const t_edition_tiree& e) {
            t_pas pas = faire(x.s, e);
            if (pas.vide())
                return false;
            x.h.ajouter(std::move(pas));
            return true;
        });
}

} // namespace
