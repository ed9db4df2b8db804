#include "environnement.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/editeur/fenetre_verification.h"
#include "model/progression.h"
#include "sctfile/lecteur.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QtTest>

class t_verification_test : public QObject {
    Q_OBJECT
  private slots:
    void sans_secteur_la_fenetre_le_dit();
    void les_constats_par_ligne_et_un_clic_montre_la_ligne();
    void la_fenetre_suit_le_secteur();
    void cent_mille_constats_remplissent_la_liste();
};

namespace {

QString entree(const QListView* liste, int rang)
{
    return liste->model()->index(rang, 0).data().toString();
}

} // namespace

void t_verification_test::sans_secteur_la_fenetre_le_dit()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    e.verifiersecteur1->trigger();
    QVERIFY(e.form_verification->isVisible());
    QCOMPARE(e.form_verification->windowTitle(), QStringLiteral("vérification"));
    QCOMPARE(e.form_verification->Label_resume->text(), QStringLiteral("aucun secteur chargé"));
    QCOMPARE(e.form_verification->ListBox_constats->model()->rowCount(), 0);
}

void t_verification_test::les_constats_par_ligne_et_un_clic_montre_la_ligne()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.verifiersecteur1->trigger();
    TForm_verification& v = *e.form_verification;
    QCOMPARE(v.Label_resume->text(), QStringLiteral("2 erreurs, 1 avertissements"));
    QListView* liste = v.ListBox_constats;
    QCOMPARE(liste->model()->rowCount(), 3);
    QVERIFY(entree(liste, 0).startsWith(QStringLiteral("ligne 16  erreur [coord-illisible] : position ")));
    QVERIFY(entree(liste, 1).startsWith(QStringLiteral("ligne 21  avertissement [piste] : cap 310")));
    QCOMPARE(entree(liste, 2), QStringLiteral("ligne 29  erreur [couleur-inconnue] : couleur « RIVIERE » absente des "
                                              "détails et des #define : tracée en noir"));
    // Opening the window shows no line of the text.
    QVERIFY(!e.ListBox3->currentIndex().isValid());

    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    // Nor does the list taking the focus, though Qt then makes its first
    // entry the current one.
    v.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    liste->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(liste->hasFocus());
    QVERIFY(!e.ListBox3->currentIndex().isValid());
    const QRect rect = liste->visualRect(liste->model()->index(2, 0));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(e.ListBox3->currentIndex().row(), 28);
    QCOMPARE(e.Label_lignesecteur->text(), QStringLiteral("ligne 29"));
    QCOMPARE(v.Label_detail->text(), entree(liste, 2));
    // The keyboard moves the choice as a click does.
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Up);
    QCOMPARE(e.ListBox3->currentIndex().row(), 20);
    QCOMPARE(e.Label_lignesecteur->text(), QStringLiteral("ligne 21"));
    // And the editor shows the element of that line, the runway.
    QCOMPARE(e.etat.section_courante, code_runway);
    QCOMPARE(e.etat.element_courant, 0);
}

void t_verification_test::la_fenetre_suit_le_secteur()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.verifiersecteur1->trigger();
    QCOMPARE(e.form_verification->ListBox_constats->model()->rowCount(), 3);

    // An edit that rereads the text, as an addition or a deletion does.
    t_secteur& s = env.programme.document.secteur();
    const std::string ligne(s.texte_secteur[28]);
    s.texte_secteur.remplacer(28, ligne.substr(0, ligne.find("RIVIERE")) + "COTE");
    t_progression_muette progression;
    lire_secteur(s, progression);
    e.verifiersecteur1->trigger();
    QCOMPARE(e.form_verification->ListBox_constats->model()->rowCount(), 2);
    QCOMPARE(e.form_verification->Label_resume->text(), QStringLiteral("1 erreurs, 1 avertissements"));
}

void t_verification_test::cent_mille_constats_remplissent_la_liste()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    t_secteur& s = env.programme.document.secteur();
    // 100,000 [GEO] lines of unknown colours over the same ends: each one is
    // told twice but the first, whose ends are not drawn before.
    for (int i = 0; i < 100000; ++i)
        s.texte_secteur.push_back("N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 RIVIERE" +
                                  std::to_string(i));
    t_progression_muette progression;
    lire_secteur(s, progression);
    e.verifiersecteur1->trigger();
    QListView* liste = e.form_verification->ListBox_constats;
    QCOMPARE(liste->model()->rowCount(), 3 + 100000 + 99999);
    QVERIFY(entree(liste, 200000).startsWith(QStringLiteral("ligne 100029  erreur [couleur-inconnue]")));
    QVERIFY(entree(liste, 200001).startsWith(QStringLiteral("ligne 100029  avertissement [ligne-double]")));
}

QTEST_MAIN(t_verification_test)
#include "verification_test.moc"
