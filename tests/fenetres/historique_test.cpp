/*
 * Checks the sector editor's undo and redo through its "édition" menu: the items' texts, shortcuts
 * and enabled state. It also checks that undoing a merge, an INFO edit or a VOR/NDB modification,
 * addition or deletion restores the text, the parsed tables and what the window shows. Each slot
 * starts a fresh t_environnement, loads editeur.sct, and drives the window by clicks, key presses
 * and scripted dialog answers. Loads and imports are shown to empty the history. Where the radar
 * matters, centre_vue is set by hand and checked after an undo or a load.
 */
#include "environnement.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"
#include "model/cp1252.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Section `code` chosen in the "éléments" menu and its entry `entree`
// clicked, then VALIDER in the mode of `mode` with the boxes as `remplir`
// leaves them.
template <typename F>
void valider(t_environnement& env, int code, const QString& entree, QAbstractButton* mode, F remplir)
{
    TForm_secteur& e = *env.fenetres.form_secteur;
    // Choosing the section fills ListBox1 with its entries. `entree` must match an entry's text
    // exactly, trailing spaces included, as in "abc " or "NB   ".
    e.choisir_section(code);
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), entree));
    // `mode` is the add, modify or delete button. Boxes that `remplir` leaves alone keep what the
    // chosen entry put in them: modifying "abc " by its frequency alone keeps its name and
    // coordinates.
    QTest::mouseClick(mode, Qt::LeftButton);
    // Runs after the mode is chosen and before VALIDER, so it can also move the view, as the view
    // test does.
    remplir(e);
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
}

} // namespace

class t_historique_test : public QObject {
    Q_OBJECT
  private slots:
    void le_menu_nomme_les_pas_et_s_eteint_sans_rien_a_faire();
    void annuler_une_fusion_rend_le_secteur_et_la_fenetre();
    void annuler_montre_la_premiere_ligne_sans_bouger_la_vue();
    void charger_sur_un_secteur_modifie_demande_et_vide_l_historique();
    void chaque_commande_d_edition_s_annule_et_se_retablit();
    void ajouter_ou_supprimer_garde_la_vue_et_charger_la_centre();
    void les_touches_d_une_boite_info_s_annulent_ensemble();
};

void t_historique_test::le_menu_nomme_les_pas_et_s_eteint_sans_rien_a_faire()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    QCOMPARE(menu(e, "edition1")->title(), QStringLiteral("édition"));
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z; undo answers Ctrl+Z.
    QVERIFY(action(e, "annuler1")->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Z"))));
    QVERIFY(action(e, "retablir1")->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
    QVERIFY(action(e, "retablir1")->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
    env.charger(QStringLiteral("editeur.sct"));
    // A fresh load leaves nothing to undo or redo, and the bare item texts name no step.
    QVERIFY(!action(e, "annuler1")->isEnabled());
    QVERIFY(!action(e, "retablir1")->isEnabled());
    QCOMPARE(action(e, "annuler1")->text(), QStringLiteral("annuler"));
    QCOMPARE(action(e, "retablir1")->text(), QStringLiteral("rétablir"));

    env.interactions.fichiers.push_back(fixture(QStringLiteral("voisin.sct")));
    // The merge of voisin.sct is one undoable step, named "fusion" in the item text.
    action(e, "ajoutersecteur1")->trigger();
    QVERIFY(action(e, "annuler1")->isEnabled());
    QCOMPARE(action(e, "annuler1")->text(), QStringLiteral("annuler fusion"));
    QVERIFY(!action(e, "retablir1")->isEnabled());

    // Undo moves the step to the redo side: undo turns off, redo turns on and is named after it.
    action(e, "annuler1")->trigger();
    QVERIFY(!action(e, "annuler1")->isEnabled());
    QVERIFY(action(e, "retablir1")->isEnabled());
    QCOMPARE(action(e, "retablir1")->text(), QStringLiteral("rétablir fusion"));
    // A shortcut does what its item does.
    action(e, "retablir1")->trigger();
    QCOMPARE(action(e, "annuler1")->text(), QStringLiteral("annuler fusion"));
    QVERIFY(!action(e, "retablir1")->isEnabled());
}

void t_historique_test::annuler_une_fusion_rend_le_secteur_et_la_fenetre()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // Snapshots of the text, the section list and the radar caption, taken before the merge, to
    // compare after the undo.
    const t_texte avant = env.programme.document.secteur().texte_secteur;
    const QStringList sections = entrees(liste(e, "ListBox4"));
    const QString titre_radar = env.fenetres.form1->windowTitle();

    env.interactions.fichiers.push_back(fixture(QStringLiteral("voisin.sct")));
    action(e, "ajoutersecteur1")->trigger();
    QVERIFY(e.secteur_modifie());
    const t_texte fusionne = env.programme.document.secteur().texte_secteur;
    const QStringList sections_fusion = entrees(liste(e, "ListBox4"));
    const QString titre_fusion = e.windowTitle();

    // The undo must restore the text, the number of rows in ListBox3, the section list and both
    // captions, and count the sector as saved again.
    e.annuler();
    QVERIFY(env.programme.document.secteur().texte_secteur == avant);
    QCOMPARE(vue(e, "ListBox3")->model()->rowCount(), static_cast<int>(avant.size()));
    QCOMPARE(entrees(liste(e, "ListBox4")), sections);
    // The caption is back to editeur.sct's sector name.
    QCOMPARE(e.windowTitle(), QStringLiteral("SECTEUR NORD"));
    QCOMPARE(env.fenetres.form1->windowTitle(), titre_radar);
    // The VOR table is rebuilt from the restored text: four records.
    QCOMPARE(env.programme.document.secteur().liste_vor.size(), std::size_t{4});
    QVERIFY(!e.secteur_modifie());

    // Redo brings back the merged text and its window state, and marks the sector modified again.
    e.retablir();
    QVERIFY(env.programme.document.secteur().texte_secteur == fusionne);
    QCOMPARE(vue(e, "ListBox3")->model()->rowCount(), static_cast<int>(fusionne.size()));
    QCOMPARE(entrees(liste(e, "ListBox4")), sections_fusion);
    QCOMPARE(e.windowTitle(), titre_fusion);
    QVERIFY(e.secteur_modifie());
    QVERIFY(env.interactions.imprevus.isEmpty());
}

void t_historique_test::annuler_montre_la_premiere_ligne_sans_bouger_la_vue()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // Line 15, the VOR "abc", given another frequency.
    valider(env, 1, QStringLiteral("abc "), bouton(e, "SpeedButton1"),
            [](TForm_secteur& f) { boite(f, "Edit_id2")->setText(QStringLiteral("114.500")); });
    QCOMPARE(env.programme.document.secteur().texte_secteur[14], "abc  114.500 N045.20.00.000 E005.20.00.000");
    // Another section is chosen, so the undo has to switch back to VOR by itself.
    e.choisir_section(2); // NDB
    const t_coord centre{44.0f, 4.0f};
    // A centre set by hand, which the undo must leave as it is.
    env.programme.vue.centre_vue = centre;

    e.annuler();
    // The undo selects the changed line and shows its old text, trailing ";" included.
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 14);
    QCOMPARE(vue(e, "ListBox3")->currentIndex().data().toString(),
             QStringLiteral("abc  114.000 N045.20.00.000 E005.20.00.000 ;"));
    // The section and entry chosen return to the VOR "abc ".
    QCOMPARE(env.selection().section_courante, t_section::vor);
    QCOMPARE(liste(e, "ListBox1")->currentItem()->text(), QStringLiteral("abc "));
    QCOMPARE(env.programme.vue.centre_vue, centre);
    QVERIFY(!e.secteur_modifie());
}

void t_historique_test::charger_sur_un_secteur_modifie_demande_et_vide_l_historique()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // One INFO step, so the sector is modified.
    env.modifier_nom(QStringLiteral("SECTEUR MODIFIÉ"));

    // The user stays: nothing is loaded.
    env.interactions.reponses.push_back(t_reponse::annuler);
    e.charger_secteur();
    // The unsaved-changes question is asked. Annuler keeps the edited name in the text's fourth
    // line.
    QCOMPARE(env.interactions.questions,
             QStringList{QStringLiteral("Le secteur a été modifié. Voulez vous l'enregistrer ?")});
    QCOMPARE(env.programme.document.secteur().texte_secteur[3], "SECTEUR MODIFIÉ"_cp1252);
    QVERIFY(e.secteur_modifie());

    // NON discards the edits; the queued path then answers the file dialog.
    env.interactions.reponses.push_back(t_reponse::non);
    env.interactions.fichiers.push_back(fixture(QStringLiteral("voisin.sct")));
    e.charger_secteur();
    // info[0] is now voisin.sct's sector name.
    QCOMPARE(env.programme.document.secteur().info[0], "SECTEUR SUD");
    QVERIFY(!e.secteur_modifie());
    // A load clears the history, so undo turns off.
    QVERIFY(!env.programme.document.historique().peut_annuler());
    QVERIFY(!action(e, "annuler1")->isEnabled());

    // An import empties it too, and its sector, in no file yet, is modified.
    env.modifier_nom(QStringLiteral("SECTEUR MODIFIÉ"));
    env.interactions.reponses.push_back(t_reponse::non);
    env.interactions.fichiers.push_back(QStringLiteral(VELTARO_FIXTURES "/import/libre_lf.sct"));
    // The edit again, then NON to the question, then the import's file.
    action(e, "importersecteur1")->trigger();
    QCOMPARE(env.interactions.questions.back(),
             QStringLiteral("Le secteur a été modifié. Voulez vous l'enregistrer ?"));
    // The queued NON was used up by that question.
    QVERIFY(env.interactions.reponses.empty());
    QVERIFY(!env.programme.document.historique().peut_annuler());
    QVERIFY(!action(e, "annuler1")->isEnabled());
    // The imported sector belongs to no file, so it starts modified even with an empty history.
    QVERIFY(e.secteur_modifie());
    QVERIFY(env.interactions.imprevus.isEmpty());
}

void t_historique_test::chaque_commande_d_edition_s_annule_et_se_retablit()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // A copy, whereas `s` is a reference that follows every later change.
    const t_secteur charge = env.programme.document.secteur();
    const t_secteur& s = env.programme.document.secteur();

    // A modification: the line and the record.
    valider(env, 1, QStringLiteral("TOU "), bouton(e, "SpeedButton1"), [](TForm_secteur& f) {
        boite(f, "Edit_lat1")->setText(QStringLiteral("N045.11.00.000"));
        boite(f, "Edit_long1")->setText(QStringLiteral("E005.10.00.000"));
    });
    // The undo text names the kind of the last step and its section.
    QCOMPARE(action(e, "annuler1")->text(), QStringLiteral("annuler modification VOR"));
    const t_secteur modifie = s;
    // "TOU " is the first VOR, record 0.
    QVERIFY(s.liste_vor[0].position != charge.liste_vor[0].position);

    // An addition after the NDB, with the read of the whole text.
    valider(env, 2, QStringLiteral("NB   "), bouton(e, "SpeedButton2"), [](TForm_secteur& f) {
        boite(f, "Edit_id1")->setText(QStringLiteral("NN"));
        boite(f, "Edit_id2")->setText(QStringLiteral("351.000"));
        boite(f, "Edit_lat1")->setText(QStringLiteral("N045.06.00.000"));
        boite(f, "Edit_long1")->setText(QStringLiteral("E005.06.00.000"));
    });
    // The addition is named after its section, and the NDB table now holds two records.
    QCOMPARE(action(e, "annuler1")->text(), QStringLiteral("annuler ajout NDB"));
    QCOMPARE(s.liste_ndb.size(), std::size_t{2});
    const t_secteur ajoute = s;

    // A deletion: the selected line of the text.
    cliquer_rang(vue(e, "ListBox3"), 19); // the new NDB
    // SpeedButton3 is the delete mode; VALIDER then removes the line clicked in ListBox3.
    QTest::mouseClick(bouton(e, "SpeedButton3"), Qt::LeftButton);
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
    QCOMPARE(action(e, "annuler1")->text(), QStringLiteral("annuler suppression NDB"));
    QCOMPARE(s.liste_ndb.size(), std::size_t{1});

    // Undoing the deletion gives back the whole sector as it stood after the addition, compared
    // with ==.
    e.annuler();
    QVERIFY(s == ajoute);
    QCOMPARE(vue(e, "ListBox3")->model()->rowCount(), static_cast<int>(s.texte_secteur.size()));
    // The undone addition's tables come back as they stood before it, the
    // user's choice of the NDB among them; the undo then shows line 20.
    e.annuler();
    QVERIFY(s.texte_secteur == modifie.texte_secteur);
    QCOMPARE(s.liste_vor[0].position, modifie.liste_vor[0].position);
    QCOMPARE(s.liste_ndb.size(), std::size_t{1});
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 19);
    // The history moves one step: the modification is next to undo, and the addition is next to
    // redo.
    QCOMPARE(action(e, "annuler1")->text(), QStringLiteral("annuler modification VOR"));
    QCOMPARE(action(e, "retablir1")->text(), QStringLiteral("rétablir ajout NDB"));
    e.annuler();
    QVERIFY(s.texte_secteur == charge.texte_secteur);
    QCOMPARE(s.liste_vor[0].position, charge.liste_vor[0].position);
    // Back at the loaded text, the sector is unmodified.
    QVERIFY(!e.secteur_modifie());
    // Two redos reapply the modification and then the addition. The deletion, undone first, would
    // be the third redo, so it is not reached.
    e.retablir();
    e.retablir();
    QVERIFY(s.texte_secteur == ajoute.texte_secteur);
    QCOMPARE(s.liste_ndb.size(), std::size_t{2});
    QVERIFY(env.interactions.imprevus.isEmpty());
}

// The user works on a place away from the controller's position: an
// addition, a deletion and their undo read the text again and leave the
// radar there; a load centres it.
void t_historique_test::ajouter_ou_supprimer_garde_la_vue_et_charger_la_centre()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // The centre set by the load, which the final reload must restore.
    const t_coord controleur = env.programme.vue.centre_vue;
    const t_coord ailleurs{44.5f, 4.25f};
    // Guards the test: if the two were equal, a kept view and a reset one would look the same.
    QVERIFY(controleur != ailleurs);
    const t_secteur& s = env.programme.document.secteur();

    // The click in the list centres the radar on the NDB; the user then
    // moves it before VALIDER.
    valider(env, 2, QStringLiteral("NB   "), bouton(e, "SpeedButton2"), [&](TForm_secteur& f) {
        boite(f, "Edit_id1")->setText(QStringLiteral("NN"));
        boite(f, "Edit_id2")->setText(QStringLiteral("351.000"));
        boite(f, "Edit_lat1")->setText(QStringLiteral("N045.06.00.000"));
        boite(f, "Edit_long1")->setText(QStringLiteral("E005.06.00.000"));
        env.programme.vue.centre_vue = ailleurs;
    });
    QCOMPARE(s.liste_ndb.size(), std::size_t{2});
    // VALIDER for an addition leaves the moved view where the user put it.
    QCOMPARE(env.programme.vue.centre_vue, ailleurs);

    cliquer_rang(vue(e, "ListBox3"), 19); // the new NDB
    QTest::mouseClick(bouton(e, "SpeedButton3"), Qt::LeftButton);
    // Set again after the line click and the delete mode, so only VALIDER's effect on the view is
    // checked.
    env.programme.vue.centre_vue = ailleurs;
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
    QCOMPARE(s.liste_ndb.size(), std::size_t{1});
    // The deletion also keeps the view.
    QCOMPARE(env.programme.vue.centre_vue, ailleurs);

    e.annuler();
    QCOMPARE(s.liste_ndb.size(), std::size_t{2});
    // So does its undo, which puts back two NDB records.
    QCOMPARE(env.programme.vue.centre_vue, ailleurs);

    env.interactions.reponses.push_back(t_reponse::non); // the changes are not saved
    // The reload over the modified sector asks first; the queued NON discards the changes.
    env.charger(QStringLiteral("editeur.sct"));
    // Unlike the edits, the load centres the radar on the controller's position again.
    QCOMPARE(env.programme.vue.centre_vue, controleur);
}

void t_historique_test::les_touches_d_une_boite_info_s_annulent_ensemble()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    const t_texte charge = env.programme.document.secteur().texte_secteur;

    // Focus and caret at the end, then real key presses: " 2" is two keystrokes, each one editing
    // the text's fourth line.
    boite(e, "Edit_NOM")->setFocus();
    boite(e, "Edit_NOM")->end(false);
    QTest::keyClicks(boite(e, "Edit_NOM"), QStringLiteral(" 2"));
    QCOMPARE(env.programme.document.secteur().texte_secteur[3], "SECTEUR NORD 2");
    // The two keystrokes make one INFO step.
    QCOMPARE(action(e, "annuler1")->text(), QStringLiteral("annuler modification INFO"));
    // setText on another box is a step of its own.
    boite(e, "Edit_ICAO")->setText(QStringLiteral("LFYY"));

    // The first undo reverts only the ICAO box, back to LFXX in the text's sixth line and in the
    // box.
    e.annuler();
    QCOMPARE(env.programme.document.secteur().texte_secteur[5], "LFXX");
    QCOMPARE(boite(e, "Edit_ICAO")->text(), QStringLiteral("LFXX"));
    // The second undo takes back both keystrokes at once.
    e.annuler();
    QVERIFY(env.programme.document.secteur().texte_secteur == charge);
    QCOMPARE(boite(e, "Edit_NOM")->text(), QStringLiteral("SECTEUR NORD"));
    QVERIFY(!e.secteur_modifie());
    e.retablir();
    // Redo puts both keystrokes back, in the box and in the text.
    QCOMPARE(boite(e, "Edit_NOM")->text(), QStringLiteral("SECTEUR NORD 2"));
    QCOMPARE(env.programme.document.secteur().texte_secteur[3], "SECTEUR NORD 2");
    QVERIFY(!action(e, "annuler1")->text().isEmpty());
}

// Expands to a main that creates the application object and runs the slots in declaration order.
QTEST_MAIN(t_historique_test)
#include "historique_test.moc"
