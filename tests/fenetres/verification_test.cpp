#include "acces_document.h"
#include "environnement.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/editeur/fenetre_verification.h"
#include "model/progression.h"
#include "sctfile/lecteur.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QtTest>

class t_verification_test : public QObject {
    Q_OBJECT
  private slots:
    void sans_secteur_la_fenetre_le_dit();
    void les_constats_par_ligne_et_un_clic_montre_la_ligne();
    void la_fenetre_suit_le_secteur();
    void cent_mille_constats_remplissent_la_liste();
    void filtrer_par_gravite_et_par_regle();
    void trier_par_ligne_et_par_regle();
};

namespace {

QString entree(const QListView* liste, int rang)
{
    return liste->model()->index(rang, 0).data().toString();
}

// The lines of the list's entries, in order.
QList<int> lignes_montrees(const QListView* liste)
{
    QList<int> lignes;
    for (int k = 0; k < liste->model()->rowCount(); ++k)
        lignes.push_back(entree(liste, k).section(' ', 1, 1).toInt());
    return lignes;
}

// Findings as the check lists them: errors, warnings, information, each by line.
std::vector<t_constat> constats_melanges()
{
    return {
        {40, "point-non-defini", t_gravite::erreur, "point 1", {}, {}},
        {50, "couleur-inconnue", t_gravite::erreur, "couleur", {}, {}},
        {10, "trou", t_gravite::avertissement, "trou", {}, {}},
        {30, "piste", t_gravite::avertissement, "cap", {}, {}},
        {20, "segment-nul", t_gravite::info, "nul", {}, {}},
    };
}

} // namespace

void t_verification_test::sans_secteur_la_fenetre_le_dit()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    action(e, "verifiersecteur1")->trigger();
    QVERIFY(e.findChild<TForm_verification*>()->isVisible());
    QCOMPARE(e.findChild<TForm_verification*>()->windowTitle(), QStringLiteral("vérification"));
    QCOMPARE(e.findChild<TForm_verification*>()->Label_resume->text(), QStringLiteral("aucun secteur chargé"));
    QCOMPARE(e.findChild<TForm_verification*>()->ListBox_constats->model()->rowCount(), 0);
}

void t_verification_test::les_constats_par_ligne_et_un_clic_montre_la_ligne()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    action(e, "verifiersecteur1")->trigger();
    TForm_verification& v = *e.findChild<TForm_verification*>();
    QCOMPARE(v.Label_resume->text(), QStringLiteral("2 erreurs, 1 avertissements"));
    QListView* liste = v.ListBox_constats;
    // Errors first.
    QCOMPARE(lignes_montrees(liste), (QList<int>{16, 29, 21}));
    v.ComboBox_tri->setCurrentText(QStringLiteral("par ligne"));
    QCOMPARE(liste->model()->rowCount(), 3);
    QVERIFY(entree(liste, 0).startsWith(QStringLiteral("ligne 16  erreur [coord-illisible] : position ")));
    QVERIFY(entree(liste, 1).startsWith(QStringLiteral("ligne 21  avertissement [piste] : cap 310")));
    QCOMPARE(entree(liste, 2), QStringLiteral("ligne 29  erreur [couleur-inconnue] : couleur « RIVIERE » absente des "
                                              "détails et des #define : tracée en noir"));
    // Opening the window shows no line of the text.
    QVERIFY(!vue(e, "ListBox3")->currentIndex().isValid());

    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    // Nor does the list taking the focus, though Qt then makes its first
    // entry the current one.
    v.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    liste->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(liste->hasFocus());
    QVERIFY(!vue(e, "ListBox3")->currentIndex().isValid());
    const QRect rect = liste->visualRect(liste->model()->index(2, 0));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 28);
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne 29"));
    QCOMPARE(v.Label_detail->text(), entree(liste, 2));
    // The keyboard moves the choice as a click does.
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Up);
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 20);
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne 21"));
    // And the editor shows the element of that line, the runway.
    QCOMPARE(env.selection().section_courante, t_section::runway);
    QCOMPARE(env.selection().element_courant, 0);
}

void t_verification_test::la_fenetre_suit_le_secteur()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    action(e, "verifiersecteur1")->trigger();
    QCOMPARE(e.findChild<TForm_verification*>()->ListBox_constats->model()->rowCount(), 3);

    // An edit that rereads the text, as an addition or a deletion does.
    t_secteur& s = t_acces_document::secteur(env.programme.document);
    const std::string ligne(s.texte_secteur[28]);
    s.texte_secteur.remplacer(28, ligne.substr(0, ligne.find("RIVIERE")) + "COTE");
    t_progression_muette progression;
    lire_secteur(s, progression);
    action(e, "verifiersecteur1")->trigger();
    QCOMPARE(e.findChild<TForm_verification*>()->ListBox_constats->model()->rowCount(), 2);
    QCOMPARE(e.findChild<TForm_verification*>()->Label_resume->text(), QStringLiteral("1 erreurs, 1 avertissements"));
}

void t_verification_test::cent_mille_constats_remplissent_la_liste()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    t_secteur& s = t_acces_document::secteur(env.programme.document);
    // 100,000 [GEO] lines of unknown colours over the same ends: each one is
    // told twice but the first, whose ends are not drawn before.
    for (int i = 0; i < 100000; ++i)
        s.texte_secteur.push_back("N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 RIVIERE" +
                                  std::to_string(i));
    t_progression_muette progression;
    lire_secteur(s, progression);
    action(e, "verifiersecteur1")->trigger();
    // The colours are all different: one error each. The doubles, all in
    // one diagram, are one warning.
    QListView* liste = e.findChild<TForm_verification*>()->ListBox_constats;
    QCOMPARE(liste->model()->rowCount(), 3 + 100000 + 1);
    QVERIFY(entree(liste, 100001).startsWith(QStringLiteral("ligne 100029  erreur [couleur-inconnue]")));
    QVERIFY(entree(liste, 100003)
                .startsWith(QStringLiteral(
                    "ligne 31  avertissement [ligne-double] : le diagramme [GEO] de la ligne 27, 99999 lignes")));
}

void t_verification_test::filtrer_par_gravite_et_par_regle()
{
    t_environnement env;
    TForm_verification v;
    QSignalSpy choix(&v, &TForm_verification::ligne_choisie);
    v.montrer(constats_melanges());
    QCOMPARE(v.Label_resume->text(), QStringLiteral("2 erreurs, 2 avertissements, 1 infos"));
    QListView* liste = v.ListBox_constats;
    // Information stays hidden until asked for.
    QCOMPARE(lignes_montrees(liste), (QList<int>{40, 50, 10, 30}));
    const std::vector<std::pair<QString, QList<int>>> par_gravite = {
        {QStringLiteral("erreurs"), {40, 50}},
        {QStringLiteral("avertissements"), {10, 30}},
        {QStringLiteral("infos"), {20}},
        {QStringLiteral("tout"), {40, 50, 10, 30, 20}},
    };
    for (const auto& [texte, lignes] : par_gravite) {
        v.ComboBox_gravite->setCurrentText(texte);
        QCOMPARE(v.ComboBox_gravite->currentText(), texte);
        QCOMPARE(lignes_montrees(liste), lignes);
    }
    // The rules found are offered in the order of the help.
    QStringList regles;
    for (int k = 0; k < v.ComboBox_regle->count(); ++k)
        regles.push_back(v.ComboBox_regle->itemText(k));
    QCOMPARE(regles, (QStringList{"toutes les règles", "point-non-defini", "couleur-inconnue", "piste", "trou",
                                  "segment-nul"}));
    v.ComboBox_regle->setCurrentText(QStringLiteral("piste"));
    QCOMPARE(lignes_montrees(liste), QList<int>{30});
    // The chosen entry tells its own line, whatever the filter hid.
    liste->setCurrentIndex(liste->model()->index(0, 0));
    QCOMPARE(choix.size(), 1);
    QCOMPARE(choix.front().front().toInt(), 30);
    // A new check keeps the rule chosen while it is found, and drops it after.
    v.montrer(constats_melanges());
    QCOMPARE(v.ComboBox_regle->currentText(), QStringLiteral("piste"));
    QCOMPARE(lignes_montrees(liste), QList<int>{30});
    std::vector<t_constat> sans_piste = constats_melanges();
    sans_piste.erase(sans_piste.begin() + 3);
    v.montrer(sans_piste);
    QCOMPARE(v.ComboBox_regle->currentIndex(), 0);
    QCOMPARE(lignes_montrees(liste), (QList<int>{40, 50, 10, 20}));
}

void t_verification_test::trier_par_ligne_et_par_regle()
{
    t_environnement env;
    TForm_verification v;
    v.montrer(constats_melanges());
    v.ComboBox_gravite->setCurrentText(QStringLiteral("tout"));
    QListView* liste = v.ListBox_constats;
    const std::vector<std::pair<QString, QList<int>>> tris = {
        {QStringLiteral("par ligne"), {10, 20, 30, 40, 50}},
        {QStringLiteral("par règle"), {40, 50, 30, 10, 20}},
        {QStringLiteral("par gravité"), {40, 50, 10, 30, 20}},
    };
    for (const auto& [texte, lignes] : tris) {
        v.ComboBox_tri->setCurrentText(texte);
        QCOMPARE(v.ComboBox_tri->currentText(), texte);
        QCOMPARE(lignes_montrees(liste), lignes);
    }
    // The filters and the order are found by name, as the other controls are.
    for (const char* nom : {"ComboBox_gravite", "ComboBox_regle", "ComboBox_tri"})
        QVERIFY(v.findChild<QComboBox*>(QString::fromLatin1(nom)) != nullptr);
}

QTEST_MAIN(t_verification_test)
#include "verification_test.moc"
