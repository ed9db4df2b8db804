// The document: each command's change, its step, and what it announces.

#include "editor/document.h"

#include "editor/portees.h"
#include "editor/suppression.h"
#include "model/cp1252.h"
#include "model/fichier.h"
#include "secteur_edition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Fixture sector used by most tests: after a load, it holds four VORs, six sections from INFO to
// GEO, the caption "SECTEUR NORD" and the controller at N045 E005.
const std::string editeur = std::string(VELTARO_FIXTURES) + "/fenetres/editeur.sct";
// Sector merged into the first one: it adds the STAR section and one more VOR, and puts "SECTEUR
// SUD" before the loaded caption.
const std::string voisin = std::string(VELTARO_FIXTURES) + "/fenetres/voisin.sct";

// The signals a document sent, in order, each as a short text.
struct t_journal {
    // Each signal is stored as text in the order it was sent, so tests can compare the whole
    // sequence or only look for one entry.
    std::vector<std::string> signaux;

    // Connects to every signal the tests check on the document, so the journal only sees what is
    // emitted after it is built; tests build it after loading when the load's own signals should
    // not count.
    explicit t_journal(t_document& d)
    {
        // noter returns a slot that stores only the signal's name, for signals whose arguments the
        // tests never check.
        const auto noter = [this](const char* nom) { return [this, nom] { signaux.emplace_back(nom); }; };
        // Rewritten lines are stored with their first index and count, e.g. "lignes 7+1" for one
        // line at index 7.
        QObject::connect(&d, &t_document::lignes_changees, [this](std::size_t premiere, std::size_t nombre) {
            signaux.push_back("lignes " + std::to_string(premiere) + "+" + std::to_string(nombre));
        });
        QObject::connect(&d, &t_document::texte_recharge, noter("texte"));
        QObject::connect(&d, &t_document::secteur_relu, noter("relu"));
        QObject::connect(&d, &t_document::erreurs_changees, noter("erreurs"));
        QObject::connect(&d, &t_document::lecture_terminee, noter("lecture"));
        QObject::connect(&d, &t_document::titres_changes, noter("titres"));
        QObject::connect(&d, &t_document::sections_changees,
                         [this](std::size_t gardees) { signaux.push_back("sections " + std::to_string(gardees)); });
        QObject::connect(&d, &t_document::infos_changees, noter("infos"));
        QObject::connect(&d, &t_document::historique_change, noter("historique"));
        // Both states go to the log, so a test can tell a change ("modifie") from a save or an
        // undo back to the saved step ("enregistre").
        QObject::connect(&d, &t_document::etat_modifie,
                         [this](bool modifie) { signaux.emplace_back(modifie ? "modifie" : "enregistre"); });
        // The step may name the line it moved to; with no line the entry reads "pas -".
        QObject::connect(&d, &t_document::pas_applique, [this](std::optional<std::size_t> ligne) {
            signaux.push_back("pas " + (ligne ? std::to_string(*ligne) : std::string("-")));
        });
        QObject::connect(&d, &t_document::selection_changee, noter("selection"));
    }

    // Checks presence only, whatever the order or the number of times a signal was sent.
    bool a_recu(const std::string& signal) const { return std::ranges::find(signaux, signal) != signaux.end(); }
};

// Gathers a view, a document with undo turned on, and a silent progress object; the index mode can
// be chosen so both geo-index modes can be tested.
struct t_banc {
    // vue is declared before document, so it is built first and already exists when the document
    // receives it here.
    explicit t_banc(t_document::t_index index = t_document::t_index::pendant_la_lecture)
        : document(vue, t_document::t_annulation::avec, index)
    {
    }

    t_vue vue;
    t_document document;
    t_progression_muette progression;

    // A failed load stops this helper through ASSERT_TRUE; the test that called it goes on
    // running.
    void charger(const std::string& chemin = editeur) { ASSERT_TRUE(document.charger(chemin, progression).reussi); }
    // VALIDER in modify mode on VOR `i` with a new frequency.
    void changer_frequence(int i, const std::string& frequence)
    {
        const t_secteur& s = document.secteur();
        const t_selection etat = choix(s, 1, i);
        const VOR& v = s.liste_vor.at(static_cast<std::size_t>(i));
        const t_modification m = preparer_modification(
            s, etat, {.id1 = v.nom, .id2 = frequence, .lat1 = "N045.10.00.000", .long1 = "E005.10.00.000"});
        // A refused modification stops the helper before the document is changed.
        ASSERT_FALSE(m.refuse);
        document.modifier(etat, m);
    }
    // VALIDER in add mode: a VOR after VOR `i`.
    void ajouter_vor(int i)
    {
        const t_secteur& s = document.secteur();
        const t_selection etat = choix(s, 1, i);
        const t_ajout a = preparer_ajout(
            s, etat, {.id1 = "NEW", .id2 = "112.000", .lat1 = "N045.50.00.000", .long1 = "E005.50.00.000"}, {});
        ASSERT_FALSE(a.refuse);
        document.ajouter(a, 1);
    }
};

// Returns a copy of the sector's line at index i, so callers can use string methods such as substr
// on it.
std::string ligne(const t_document& d, std::size_t i)
{
    return std::string(d.secteur().texte_secteur[i]);
}

// Loading sets the captions, sections, info values and view, leaves nothing modified and nothing
// to undo, and sends each listed signal.
TEST(Document, LoadingShowsTheSectorAsReadWithNothingToUndo)
{
    t_banc b;
    t_journal j(b.document);
    b.charger();
    const t_document& d = b.document;
    EXPECT_EQ(d.titres().secteur, "SECTEUR NORD");
    EXPECT_NE(d.titres().radar.find("NORD_CTR"), std::string::npos);
    EXPECT_EQ(d.sections(), (std::vector<std::string>{"INFO", "VOR", "NDB", "RUNWAY", "SID", "GEO"}));
    EXPECT_EQ(d.textes_info()[0], "SECTEUR NORD");
    // textes_info holds the info values in file order; entry 0 is the sector name.
    EXPECT_EQ(d.textes_info()[8], "1");
    EXPECT_FALSE(d.modifie());
    EXPECT_FALSE(d.historique().peut_annuler());
    // The view is centred on the controller.
    EXPECT_EQ(b.vue.centre_vue, (t_coord{45.0f, 5.0f}));
    // Only presence is checked here, not order; "sections 0" means no earlier section names were
    // kept.
    for (const char* signal : {"texte", "sections 0", "erreurs", "titres", "infos", "historique", "relu", "lecture"})
        EXPECT_TRUE(j.a_recu(signal)) << signal;
}

// The failed load must leave the sector equal to the loaded one, keep its caption and send no
// signal at all.
TEST(Document, AFileThatCannotBeReadChangesNothing)
{
    t_banc b;
    b.charger();
    const t_secteur avant = b.document.secteur();
    t_journal j(b.document);
    // Adding ".absent" to the fixture's path gives a file that does not exist.
    const t_resultat_chargement r = b.document.charger(editeur + ".absent", b.progression);
    EXPECT_FALSE(r.reussi);
    EXPECT_FALSE(r.erreur.empty());
    EXPECT_TRUE(b.document.secteur() == avant);
    EXPECT_EQ(b.document.titres().secteur, "SECTEUR NORD");
    EXPECT_TRUE(j.signaux.empty());
}

// A modification rewrites one line in place and makes one undo step, which restores both the text
// and the VOR record.
TEST(Document, AModificationRewritesItsLineAndUndoesItsLineAndRecord)
{
    t_banc b;
    b.charger();
    const t_secteur charge = b.document.secteur();
    t_journal j(b.document);
    b.changer_frequence(0, "118.000");
    // The VOR's line number counts from one, so one is subtracted to get its index in
    // texte_secteur.
    const std::size_t i = static_cast<std::size_t>(charge.liste_vor[0].ligne - 1);
    // The first twelve characters are the name, padded with spaces to five columns ("TOU" plus two
    // spaces), followed by the seven-character frequency.
    EXPECT_EQ(ligne(b.document, i).substr(0, 12), "TOU  118.000");
    EXPECT_EQ(b.document.secteur().liste_vor[0].frequence, "118.000");
    // One line rewritten in place: no read, the captions stay.
    EXPECT_EQ(j.signaux, (std::vector<std::string>{"lignes " + std::to_string(i) + "+1", "historique", "modifie"}));
    EXPECT_EQ(b.document.historique().nom_annulation(), "modification VOR");

    // The log is cleared so the checks below only see what the undo sends.
    j.signaux.clear();
    EXPECT_TRUE(b.document.annuler());
    EXPECT_EQ(b.document.secteur().texte_secteur.en_chaines(), charge.texte_secteur.en_chaines());
    EXPECT_EQ(b.document.secteur().liste_vor[0].frequence, charge.liste_vor[0].frequence);
    EXPECT_FALSE(b.document.modifie());
    EXPECT_TRUE(j.a_recu("enregistre"));
    // Undo reports the step at the line it rewrote, the same index i.
    EXPECT_TRUE(j.a_recu("pas " + std::to_string(i)));
    EXPECT_FALSE(j.a_recu("titres"));
    // There was only one step, so a second undo has nothing left and returns false.
    EXPECT_FALSE(b.document.annuler());
}

// An addition reads the whole text again, which changes the sector caption; undo brings back both
// captions, and redo brings back the addition.
TEST(Document, AnAdditionReadsTheTextAgainAndItsUndoGivesBackTheCaptions)
{
    t_banc b;
    b.charger();
    const t_titres charges = b.document.titres();
    const std::size_t lignes = b.document.secteur().texte_secteur.size();
    t_journal j(b.document);
    b.ajouter_vor(0);
    // One VOR added means one more line: the fixture's four VORs become five.
    EXPECT_EQ(b.document.secteur().texte_secteur.size(), lignes + 1);
    EXPECT_EQ(b.document.secteur().liste_vor.size(), 5u);
    EXPECT_TRUE(j.a_recu("relu"));
    EXPECT_TRUE(j.a_recu("texte"));
    // The read names the sector with the long caption.
    EXPECT_NE(b.document.titres().secteur, charges.secteur);

    EXPECT_TRUE(b.document.annuler());
    EXPECT_EQ(b.document.titres().secteur, charges.secteur);
    EXPECT_EQ(b.document.titres().radar, charges.radar);
    EXPECT_EQ(b.document.secteur().liste_vor.size(), 4u);
    EXPECT_TRUE(b.document.retablir());
    EXPECT_NE(b.document.titres().secteur, charges.secteur);
    EXPECT_EQ(b.document.secteur().liste_vor.size(), 5u);
}

// The user works away from the controller's position: an edit that reads
// the text again leaves the radar there; a load centres it.
TEST(Document, OnlyALoadCentresTheView)
{
    t_banc b;
    b.charger();
    const t_coord ailleurs{44.25f, 3.75f};
    // Deletes the line of VOR 1, found the same way as in the test above: its line number minus
    // one.
    const auto supprimer_vor = [&b] {
        const std::size_t i = static_cast<std::size_t>(b.document.secteur().liste_vor.at(1).ligne - 1);
        b.document.supprimer(preparer_suppression(b.document.secteur().texte_secteur, 1, i, false), 1);
    };
    // The order matters: the undo reverses the deletion, the redo applies it again, and the
    // modification then runs on the resulting sector.
    const std::pair<const char*, std::function<void()>> commandes[] = {
        {"ajout", [&b] { b.ajouter_vor(0); }},
        {"suppression", supprimer_vor},
        {"annulation", [&b] { ASSERT_TRUE(b.document.annuler()); }},
        {"rétablissement", [&b] { ASSERT_TRUE(b.document.retablir()); }},
        {"modification", [&b] { b.changer_frequence(0, "113.000"); }},
    };
    for (const auto& [nom, commande] : commandes) {
        // The view is moved away again before each command, so each command is checked on its own.
        b.vue.centre_vue = ailleurs;
        commande();
        EXPECT_EQ(b.vue.centre_vue, ailleurs) << nom;
    }
    // The load at the end is the one call that must bring the view back to the controller at N045
    // E005.
    b.charger();
    EXPECT_EQ(b.vue.centre_vue, (t_coord{45.0f, 5.0f}));
}

// A merge joins the neighbouring sector's captions and sections to the loaded ones as one step;
// undo restores the loaded text, caption and six sections, and redo restores all of them.
TEST(Document, AMergeAddsTheNewSectionsAndIsUndoneWithThemAndTheCaption)
{
    t_banc b;
    b.charger();
    const t_texte charge = b.document.secteur().texte_secteur;
    t_journal j(b.document);
    const t_resultat_fusion r = b.document.fusionner(voisin, b.progression);
    ASSERT_TRUE(r.reussi);
    EXPECT_EQ(b.document.titres().secteur, "SECTEUR SUD, SECTEUR NORD, ");
    EXPECT_EQ(b.document.sections(), (std::vector<std::string>{"INFO", "VOR", "NDB", "RUNWAY", "SID", "GEO", "STAR"}));
    EXPECT_EQ(b.document.historique().nom_annulation(), "fusion");
    // The names are added after those listed; the radar picture waits for
    // its next drawing.
    EXPECT_TRUE(j.a_recu("sections 6"));
    EXPECT_FALSE(j.a_recu("relu"));
    EXPECT_TRUE(j.a_recu("texte"));

    ASSERT_TRUE(b.document.annuler());
    EXPECT_TRUE(b.document.secteur().texte_secteur == charge);
    EXPECT_EQ(b.document.titres().secteur, "SECTEUR NORD");
    EXPECT_EQ(b.document.sections().size(), 6u);
    ASSERT_TRUE(b.document.retablir());
    EXPECT_EQ(b.document.titres().secteur, "SECTEUR SUD, SECTEUR NORD, ");
    EXPECT_EQ(b.document.sections().back(), "STAR");
}

// An info value typed before a merge is written on the sector's line for that value in the merged
// text.
TEST(Document, AMergeWritesTheInfoValuesAsTyped)
{
    t_banc b;
    b.charger();
    b.document.ecrire_info(0, "SECTEUR NORD 2");
    ASSERT_TRUE(b.document.fusionner(voisin, b.progression).reussi);
    const t_secteur& s = b.document.secteur();
    EXPECT_EQ(ligne(b.document, static_cast<std::size_t>(s.info_lignes[0] - 1)), "SECTEUR NORD 2");
}

// A merge of a missing file fails, adds no undo step and leaves the six sections as they were.
TEST(Document, AFailedMergeKeepsNoStep)
{
    t_banc b;
    b.charger();
    const t_resultat_fusion r = b.document.fusionner(voisin + ".absent", b.progression);
    EXPECT_FALSE(r.reussi);
    EXPECT_FALSE(b.document.historique().peut_annuler());
    EXPECT_EQ(b.document.sections().size(), 6u);
}

// Writes to the same info value one after another join into a single step; a write to another
// value starts a new one.
TEST(Document, KeysTypedInOneInfoValueUndoAsOneStep)
{
    t_banc b;
    b.charger();
    const t_texte charge = b.document.secteur().texte_secteur;
    const auto i = static_cast<std::size_t>(b.document.secteur().info_lignes[0] - 1);
    // Three keystroke-like writes, each extending the one before.
    for (const char* texte : {"SECTEUR NORD ", "SECTEUR NORD 2", "SECTEUR NORD 22"})
        b.document.ecrire_info(0, texte);
    EXPECT_EQ(ligne(b.document, i), "SECTEUR NORD 22");
    EXPECT_EQ(b.document.textes_info()[0], "SECTEUR NORD 22");
    // The sector's value is its line's, as the next read finds it.
    EXPECT_EQ(b.document.secteur().info[0], "SECTEUR NORD 22");
    // A different info value, so this write makes a second step.
    b.document.ecrire_info(2, "LFZZ");

    // The first undo only reverts value 2 to "LFXX"; value 0 keeps all three keystrokes.
    ASSERT_TRUE(b.document.annuler());
    EXPECT_EQ(b.document.textes_info()[2], "LFXX");
    EXPECT_EQ(b.document.textes_info()[0], "SECTEUR NORD 22");
    // The second undo takes back the three keystrokes together, which leaves the loaded text and
    // no step.
    ASSERT_TRUE(b.document.annuler());
    EXPECT_TRUE(b.document.secteur().texte_secteur == charge);
    EXPECT_EQ(b.document.textes_info()[0], "SECTEUR NORD");
    EXPECT_EQ(b.document.secteur().info[0], "SECTEUR NORD");
    EXPECT_FALSE(b.document.historique().peut_annuler());
}

// With nothing loaded there is no line to write to: the value is kept for display, the text stays
// empty, no step is made and only "infos" is sent.
TEST(Document, AnInfoValueWithoutALineIsKeptButMakesNoStep)
{
    t_banc b;
    t_journal j(b.document);
    b.document.ecrire_info(0, "RIEN");
    EXPECT_EQ(b.document.textes_info()[0], "RIEN");
    EXPECT_TRUE(b.document.secteur().texte_secteur.empty());
    EXPECT_FALSE(b.document.historique().peut_annuler());
    EXPECT_EQ(j.signaux, std::vector<std::string>{"infos"});
}

// Moving the controller rewrites info values 3 and 4, latitude and longitude, as one named step,
// and one undo restores both lines.
TEST(Document, TheControllerPositionIsOneStepOverItsTwoLines)
{
    t_banc b;
    b.charger();
    const t_texte charge = b.document.secteur().texte_secteur;
    b.document.placer_controleur({"N046.00.00.000", "E006.00.00.000"});
    const t_secteur& s = b.document.secteur();
    EXPECT_EQ(ligne(b.document, static_cast<std::size_t>(s.info_lignes[3] - 1)), "N046.00.00.000");
    EXPECT_EQ(ligne(b.document, static_cast<std::size_t>(s.info_lignes[4] - 1)), "E006.00.00.000");
    EXPECT_EQ(b.document.textes_info()[4], "E006.00.00.000");
    // The step name is compared in Windows-1252 bytes through the _cp1252 literal.
    EXPECT_EQ(b.document.historique().nom_annulation(), std::string("position du contrôle"_cp1252));
    ASSERT_TRUE(b.document.annuler());
    EXPECT_TRUE(b.document.secteur().texte_secteur == charge);
    EXPECT_EQ(b.document.textes_info()[3], "N045.00.00.000");
    EXPECT_FALSE(b.document.historique().peut_annuler());
}

// A nature change may rewrite any number of lines, but it always makes exactly one step, and
// undoing it restores a sector equal to the loaded one.
TEST(Document, TheNatureChangeIsOneStepWhateverItsLines)
{
    t_banc b;
    b.charger();
    const t_secteur charge = b.document.secteur();
    const auto changees = b.document.changer_nature("COTE", {"RIVIERE", 0, -1}, b.progression);
    // "COTE" and "cote" both name the define "COTE".
    ASSERT_TRUE(changees);
    // Two lines changed here, one written "COTE" and one "cote".
    EXPECT_EQ(*changees, 2u);
    EXPECT_EQ(b.document.secteur().liste_geo[1].nom_couleur, "RIVIERE");
    EXPECT_EQ(b.document.historique().nombre_pas(), 1u);
    ASSERT_TRUE(b.document.annuler());
    EXPECT_TRUE(b.document.secteur() == charge);
}

// Checks that after every change, and after every undo, the text's unused bytes never exceed the
// bytes of its lines; this holds with and without undo.
TEST(Document, AfterEachCommandAndEachUndoAtMostHalfOfTheTextBufferIsDead)
{
    for (const auto annulation : {t_document::t_annulation::avec, t_document::t_annulation::sans}) {
        t_vue vue;
        t_document d(vue, annulation);
        t_progression_muette p;
        ASSERT_TRUE(d.charger(editeur, p).reussi);
        const std::vector<std::string> charge = d.secteur().texte_secteur.en_chaines();
        const auto verifier = [&] {
            const t_texte& t = d.secteur().texte_secteur;
            std::size_t vivants = 0;
            // vivants is the total size of every current line.
            for (std::size_t i = 0; i < t.size(); ++i)
                vivants += t[i].size();
            EXPECT_LE(t.octets_morts(), vivants);
        };
        // Each change rewrites the map lines of one colour: in some thirty of
        // them the rewritten lines outweigh the file. There and back, "cote"
        // is written "COTE".
        std::vector<std::string> aller_retour;
        // Forty changes go back and forth between the two natures; with 40, an even number, the
        // last change lands back on "COTE".
        for (int n = 0; n < 40; ++n) {
            const bool aller = n % 2 == 0;
            ASSERT_TRUE(d.changer_nature(aller ? "COTE" : "RIVIERE", {aller ? "RIVIERE" : "COTE", 0, -1}, p));
            verifier();
            // After n == 1 one full round trip is done; every later even count must give exactly
            // this text.
            if (n == 1)
                aller_retour = d.secteur().texte_secteur.en_chaines();
        }
        EXPECT_EQ(d.secteur().texte_secteur.en_chaines(), aller_retour);
        // The round trip does not give back the loaded text, because "cote" comes back written
        // "COTE".
        EXPECT_NE(aller_retour, charge);
        // Without undo there are no steps to walk back, so only the forward checks apply.
        if (annulation == t_document::t_annulation::sans)
            continue;
        // Undoes all forty steps, checking the buffer after each one, until the loaded text is
        // back.
        while (d.annuler())
            verifier();
        EXPECT_EQ(d.secteur().texte_secteur.en_chaines(), charge);
    }
}

// A save clears the modified state and moves the sector to the new path; an undo past the save
// marks it modified again, and a failed save keeps both state and path.
TEST(Document, ASaveMakesTheSectorUnmodifiedUntilTheNextChange)
{
    t_banc b;
    b.charger();
    b.changer_frequence(1, "118.000");
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "veltaro-document-test";
    std::filesystem::create_directories(dossier);
    const std::string copie = (dossier / "copie.sct").string();
    // The journal starts after the modification, so the exact list below holds only the save's
    // signals.
    t_journal j(b.document);
    // enregistrer gives a value that tests false when the write succeeds.
    EXPECT_FALSE(b.document.enregistrer(copie));
    EXPECT_FALSE(b.document.modifie());
    EXPECT_EQ(j.signaux, (std::vector<std::string>{"historique", "enregistre"}));
    EXPECT_EQ(b.document.secteur().fichier_secteur, copie);
    // The written file, read back, has the same lines as the sector.
    EXPECT_EQ(lire_fichier(copie).lignes.en_chaines(), b.document.secteur().texte_secteur.en_chaines());
    // Undone past the save, the sector differs from the file.
    ASSERT_TRUE(b.document.annuler());
    EXPECT_TRUE(b.document.modifie());

    // A folder where the file should be: nothing is written and the sector
    // stays modified.
    std::filesystem::create_directories(dossier / "dossier.sct");
    // A directory with the target's name makes the write fail, and the result then tests true.
    EXPECT_TRUE(b.document.enregistrer((dossier / "dossier.sct").string()));
    EXPECT_TRUE(b.document.modifie());
    EXPECT_EQ(b.document.secteur().fichier_secteur, copie);
    std::filesystem::remove_all(dossier);
}

// A file that opens with UTF-8's byte-order mark: its first line "[INFO]"
// is a header, and saving writes the mark back before the text as it was
// read, its Windows-1252 bytes kept.
TEST(Document, AFileOpenedWithTheUtf8MarkIsSavedWithIt)
{
    // Builds a file with CRLF line ends whose header and trailing comment contain bytes above
    // 0x7F, then checks the mark and those bytes survive a load and two saves.
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "veltaro-document-marque";
    std::filesystem::create_directories(dossier);
    const std::string source = (dossier / "marque.sct").string();
    const std::string octets = "\xEF\xBB\xBF[INFO]\r\nSECTEUR \xC9T\xC9\r\nSUD_CTR\r\nLFXX\r\nN045.00.00.000\r\n"
                               "E005.00.00.000\r\n60\r\n42\r\n2\r\n1\r\n[VOR]\r\n"
                               "TOU  117.700 N045.10.00.000 E005.10.00.000 ;\xE9t\xE9\r\n";
    // enregistrer_octets also tests false on success.
    ASSERT_FALSE(enregistrer_octets(octets, source));
    t_banc b;
    b.charger(source);
    const t_secteur& s = b.document.secteur();
    EXPECT_EQ(s.info[0], "SECTEUR \xC9T\xC9");
    // The mark does not turn the first line into an error: no error message is produced.
    EXPECT_EQ(s.message_erreurs, "");
    ASSERT_EQ(s.liste_vor.size(), 1u);

    const std::string copie = (dossier / "copie.sct").string();
    ASSERT_FALSE(b.document.enregistrer(copie));
    // Saved without changes, the copy equals the source byte for byte, mark included.
    EXPECT_EQ(lire_octets_fichier(copie).octets, octets);
    b.changer_frequence(0, "118.000");
    ASSERT_FALSE(b.document.enregistrer(copie));
    const std::string modifie = lire_octets_fichier(copie).octets;
    // After a change the start of the file, mark and header lines, is still written as it was
    // read.
    EXPECT_TRUE(modifie.starts_with("\xEF\xBB\xBF[INFO]\r\nSECTEUR \xC9T\xC9\r\n")) << modifie;
    EXPECT_NE(modifie.find("118.000"), std::string::npos);

    // A file without the mark is saved without it.
    b.charger();
    ASSERT_FALSE(b.document.enregistrer(copie));
    EXPECT_FALSE(lire_octets_fichier(copie).octets.starts_with("\xEF"));
    std::filesystem::remove_all(dossier);
}

// An import counts as modified but has no step to undo; its caption names the source file, and the
// proposed name adds "-veltaro" before the extension in the source's folder.
TEST(Document, AnImportIsModifiedUntilSavedAndProposesANameBesideItsSource)
{
    t_banc b;
    const std::string source = "/tmp/essais/libre.txt";
    ASSERT_TRUE(b.document.importer(source, t_texte::depuis_chaines(lignes_essai), b.progression).reussi);
    EXPECT_EQ(b.document.titres().secteur, std::string("SECTEUR ESSAI (importé de libre.txt)"_cp1252));
    EXPECT_EQ(b.document.nom_propose(), "/tmp/essais/libre-veltaro.txt");
    EXPECT_TRUE(b.document.modifie());
    EXPECT_FALSE(b.document.historique().peut_annuler());
    // A later load proposes nothing, even when it fails.
    EXPECT_FALSE(b.document.charger(editeur + ".absent", b.progression).reussi);
    EXPECT_EQ(b.document.nom_propose(), "");
}

// Setting the display range changes only the controller's range and the radar caption, and sends
// just "titres".
TEST(Document, TheRangeNamesItselfInTheRadarCaption)
{
    t_banc b;
    b.charger();
    t_journal j(b.document);
    b.document.regler_distance_visu(250);
    EXPECT_EQ(b.document.secteur().controleur.distance_visu, 250);
    EXPECT_NE(b.document.titres().radar.find("250"), std::string::npos);
    EXPECT_EQ(j.signaux, std::vector<std::string>{"titres"});
}

// With undo turned off, a load, a merge and an info write still change the sector, but no step is
// kept and undo returns false.
TEST(Document, WithoutUndoTheCommandsKeepNoStep)
{
    t_vue vue;
    t_document d(vue, t_document::t_annulation::sans);
    t_progression_muette p;
    ASSERT_TRUE(d.charger(editeur, p).reussi);
    ASSERT_TRUE(d.fusionner(voisin, p).reussi);
    d.ecrire_info(0, "AUTRE");
    // The merge adds the neighbour's VOR to the fixture's four.
    EXPECT_EQ(d.secteur().liste_vor.size(), 5u);
    EXPECT_EQ(d.titres().secteur, "SECTEUR SUD, SECTEUR NORD, ");
    EXPECT_EQ(d.historique().nombre_pas(), 0u);
    EXPECT_FALSE(d.annuler());
}

} // namespace

// The geo index is up to date after each read in pendant_la_lecture mode, and only then; it is
// checked after a load, after an addition that reads the text again, and after an import.
TEST(Document, EveryReadBuildsTheGeoIndexWhenAskedAndOnlyThen)
{
    for (const auto index : {t_document::t_index::pendant_la_lecture, t_document::t_index::a_la_demande}) {
        const bool pendant = index == t_document::t_index::pendant_la_lecture;
        SCOPED_TRACE(pendant ? "pendant la lecture" : "à la demande");
        t_banc b(index);
        b.charger();
        const t_secteur& s = b.document.secteur();
        ASSERT_FALSE(s.liste_geo.empty());
        EXPECT_EQ(b.document.index_geo().a_jour(s), pendant);

        // A search on the index built during the read keeps what one on a
        // fresh index keeps.
        const t_coord p = s.liste_geo.front().point1;
        // A box 0.01 wide on each side of the first GEO line's first point, so at least that line
        // lies inside it.
        const t_bords bords{.haut = p.lat + 0.01f, .bas = p.lat - 0.01f, .est = p.lon + 0.01f, .ouest = p.lon - 0.01f};
        // A new, empty index gives the result to compare against, whether the document's index was
        // built during the read or not.
        t_index_geo neuf;
        const auto attendues = neuf.lignes_en_vue(s, bords);
        const auto trouvees = b.document.index_geo().lignes_en_vue(s, bords);
        // Either both searches return lines or neither does; the lines are compared only when they
        // exist.
        ASSERT_EQ(trouvees.has_value(), attendues.has_value());
        if (trouvees) {
            EXPECT_TRUE(std::ranges::equal(*trouvees, *attendues));
        }

        // An addition reads the text again, and an import is a read.
        b.ajouter_vor(0);
        EXPECT_EQ(b.document.index_geo().a_jour(s), pendant);
        ASSERT_TRUE(
            b.document.importer("/tmp/essais/libre.txt", t_texte::depuis_chaines(lignes_essai), b.progression).reussi);
        EXPECT_EQ(b.document.index_geo().a_jour(s), pendant);
    }
}

// The ground maps read beside the [GEO] index name navaids, which the read
// fills before it: what the document holds after the read is what a read
// of the finished sector gives.
TEST(Document, EveryReadWithTheGeoIndexReadsTheGroundMapsToo)
{
    // Minimal sector with one VOR, one GEO line, one region whose second vertex is given by the
    // navaid name TOU, and one label.
    const std::vector<std::string> lignes = {"[INFO]",
                                             "SECTEUR",
                                             "CTR",
                                             "LFXX",
                                             "N045.00.00.000",
                                             "E005.00.00.000",
                                             "60",
                                             "42",
                                             "2",
                                             "1",
                                             "[VOR]",
                                             "TOU  117.700 N045.10.00.000 E005.10.00.000",
                                             "[GEO]",
                                             "N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 255",
                                             "[REGIONS]",
                                             "REGIONNAME PARKING",
                                             "255 N044.40.00.000 E004.40.00.000",
                                             "TOU TOU",
                                             "N044.55.00.000 E004.55.00.000",
                                             "[LABELS]",
                                             "\"TOUR\" N044.52.00.000 E004.42.00.000 255"};
    for (const auto index : {t_document::t_index::pendant_la_lecture, t_document::t_index::a_la_demande}) {
        const bool pendant = index == t_document::t_index::pendant_la_lecture;
        SCOPED_TRACE(pendant ? "pendant la lecture" : "à la demande");
        t_banc b(index);
        ASSERT_TRUE(b.document.importer("/tmp/essais/sol.txt", t_texte::depuis_chaines(lignes), b.progression).reussi);
        const t_secteur& s = b.document.secteur();
        // The regions cache is up to date after the import only when the index was built during
        // the read.
        EXPECT_EQ(b.document.regions().a_jour(s), pendant);
        // lire_regions on the finished sector gives the reference the document's regions must
        // match.
        const t_regions attendues = lire_regions(s);
        const t_regions& lues = b.document.regions().regions(s);
        ASSERT_EQ(lues.polygones.size(), 1u);
        EXPECT_EQ(lues.sommets, attendues.sommets);
        // The vertex named TOU takes the position of the VOR read earlier in the same pass.
        EXPECT_EQ(lues.sommets.at(1), s.liste_vor.at(0).position);
        ASSERT_EQ(lues.labels.size(), 1u);
        EXPECT_EQ(lues.labels[0].texte, "TOUR");
    }
}

// A free-form file opened for editing: unmodified and saved back byte for
// byte; a modification changes its own line only, in the file's line ends;
// undone and saved, the file is as it was; saved in Veltaro's columns, the
// sector is no longer free-form.
TEST(Document, AFreeFormFileIsEditedInPlaceLineForLine)
{
    // Builds a file with tab-separated fields, a comment, CRLF line ends, one LF-only line (ABD)
    // and no final line end, all of which a save must keep.
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "veltaro-document-libre";
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "libre.sct").string();
    const std::string debut = "; essai\r\n[INFO]\r\nSECTEUR LIBRE\r\nLIB_CTR\r\nLFXX\r\nN045.00.00.000\r\n"
                              "E005.00.00.000\r\n60\r\n42\r\n2\r\n1\r\n[VOR]\r\n"
                              "TOU\t117.700\tN045.10.00.000\tE005.10.00.000\t; Toulouse\r\n";
    // This line ends with LF alone, while the lines around it end with CRLF.
    const std::string abd = "ABD\t112.000\tN045.40.00.000\tE005.40.00.000\n";
    const std::string fin = "[SID]\r\nLFXX SID 1   TOU TOU ABD ABD\r\n        ABD ABD N045.00.00.000 E005.00.00.000";
    const std::string source = debut + abd + fin;
    ASSERT_FALSE(enregistrer_octets(source, chemin));
    const auto contenu = [&] { return lire_octets_fichier(chemin).octets; };

    t_banc b;
    ASSERT_TRUE(b.document.ouvrir_libre(chemin, b.progression).reussi);
    EXPECT_TRUE(b.document.format_libre());
    EXPECT_FALSE(b.document.modifie());
    EXPECT_EQ(b.document.titres().secteur, "SECTEUR LIBRE (format libre)");
    // Saved with no change, the file comes back exactly as it was.
    EXPECT_FALSE(b.document.enregistrer_libre(chemin));
    EXPECT_EQ(contenu(), source);

    // VOR 1 is ABD; the helper also gives it the coordinates N045.10 E005.10.
    b.changer_frequence(1, "118.000");
    EXPECT_TRUE(b.document.modifie());
    EXPECT_FALSE(b.document.enregistrer_libre(chemin));
    EXPECT_FALSE(b.document.modifie());
    // Only ABD's line is rewritten, with single spaces between fields, and it keeps its LF ending;
    // every other byte stays the same.
    EXPECT_EQ(contenu(), debut + "ABD 118.000 N045.10.00.000 E005.10.00.000\n" + fin);

    // Undone and saved again, ABD's original tab-separated line comes back and the file equals the
    // source.
    ASSERT_TRUE(b.document.annuler());
    EXPECT_FALSE(b.document.enregistrer_libre(chemin));
    EXPECT_EQ(contenu(), source);

    const std::string colonnes = (dossier / "colonnes.sct").string();
    // A column-format save ends free-form editing and removes "(format libre)" from the caption.
    EXPECT_FALSE(b.document.enregistrer(colonnes));
    EXPECT_FALSE(b.document.format_libre());
    EXPECT_EQ(b.document.titres().secteur, "SECTEUR LIBRE");
    std::filesystem::remove_all(dossier);
}
