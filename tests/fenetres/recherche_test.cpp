/*
 * Opens the name search window from the sector editor through its Ctrl+F shortcut, types into its
 * box and checks the listed names and the total label. It also checks what choosing an entry does
 * to the editor's selection. Every test loads editeur.sct into a fresh t_environnement. trouves
 * flattens each row of the result tree into one string, so whole lists compare at once.
 */
#include "environnement.h"
#include "fenetres/editeur/fenetre_recherche.h"
#include "fenetres/editeur/fenetre_secteur.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QShortcut>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The entries of the search's list, "section nom ligne" each.
QStringList trouves(const TForm_recherche& r)
{
    QStringList t;
    for (int i = 0; i < r.ListBox_trouves->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* entree = r.ListBox_trouves->topLevelItem(i);
        // Columns are section, name and line, joined by '|'; names keep their trailing blanks, as
        // in "abc ".
        t.push_back(entree->text(0) + QLatin1Char('|') + entree->text(1) + QLatin1Char('|') + entree->text(2));
    }
    return t;
}

// Ctrl+F in the editor: the search window, open.
TForm_recherche& ouvrir(TForm_secteur& e)
{
    auto* raccourci = e.findChild<QShortcut*>(QStringLiteral("raccourci_recherche_noms"));
    // The activation is emitted only when the shortcut found by object name is bound to Ctrl+F, so
    // a renamed or rebound shortcut leaves the window unopened.
    if (raccourci && raccourci->key() == QKeySequence(Qt::CTRL | Qt::Key_F))
        emit raccourci->activated();
    return *e.findChild<TForm_recherche*>();
}

} // namespace

class t_recherche_test : public QObject {
    Q_OBJECT
  private slots:
    void ctrl_f_liste_les_noms_de_toutes_les_sections();
    void entree_ou_clic_choisit_comme_la_liste_des_elements();
};

void t_recherche_test::ctrl_f_liste_les_noms_de_toutes_les_sections()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    TForm_recherche& r = ouvrir(e);
    QVERIFY(r.isVisible());
    QVERIFY(trouves(r).isEmpty());

    QTest::keyClicks(r.Edit_cherche, QStringLiteral("a"));
    // The match ignores case: "a" finds abc, ABD and ALPHA1.
    QCOMPARE(trouves(r), (QStringList{"VOR|abc |15", "VOR|ABD |17", "SID|ALPHA1                   |25"}));
    QCOMPARE(r.Label_total->text(), QStringLiteral("3 nom(s) trouvé(s)"));
    // Those that begin with the text first, then those that contain it.
    QTest::keyClick(r.Edit_cherche, Qt::Key_Backspace);
    QTest::keyClicks(r.Edit_cherche, QStringLiteral("1"));
    // None of these names begins with 1, so all three are containing matches, here in sector line
    // order 21, 24, 25.
    QCOMPARE(trouves(r), (QStringList{"RUNWAY|31 -13 |21", "SID|ZULU1                    |24",
                                      "SID|ALPHA1                   |25"}));
    // "1x" matches nothing, and the total says so.
    QTest::keyClicks(r.Edit_cherche, QStringLiteral("x"));
    QVERIFY(trouves(r).isEmpty());
    QCOMPARE(r.Label_total->text(), QStringLiteral("0 nom(s) trouvé(s)"));

    // Another sector loaded: its names are searched.
    env.charger(QStringLiteral("editeur.sct"));
    // Removing the x reruns the search on "1", now over the freshly loaded sector.
    QTest::keyClick(r.Edit_cherche, Qt::Key_Backspace);
    QCOMPARE(trouves(r).size(), 3);
}

void t_recherche_test::entree_ou_clic_choisit_comme_la_liste_des_elements()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    TForm_recherche& r = ouvrir(e);
    QTest::keyClicks(r.Edit_cherche, QStringLiteral("1"));
    // The arrows move in the list while the box keeps the focus; Entrée
    // chooses.
    QTest::keyClick(r.Edit_cherche, Qt::Key_Down);
    QTest::keyClick(r.Edit_cherche, Qt::Key_Down);
    QTest::keyClick(r.Edit_cherche, Qt::Key_Return);
    QCOMPARE(env.selection().section_courante, t_section::sid);
    QCOMPARE(liste(e, "ListBox1")->currentItem()->text(), QStringLiteral("ALPHA1                   "));
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 24);
    QVERIFY(env.selection().element_choisi);
    QCOMPARE(env.programme.document.secteur().liste_sid[1].nom, std::string("ALPHA1                   "));
    QCOMPARE(env.selection().element_courant, 1);

    // A click on a runway: listed in table order, chosen by its row.
    cliquer_rang(r.ListBox_trouves, 0);
    QCOMPARE(env.selection().section_courante, t_section::runway);
    QCOMPARE(liste(e, "ListBox1")->currentRow(), 0);
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 20);

    // A VOR: the same fields as a click on its entry shows.
    QTest::keyClick(r.Edit_cherche, Qt::Key_Backspace);
    QTest::keyClicks(r.Edit_cherche, QStringLiteral("abd"));
    QTest::keyClick(r.Edit_cherche, Qt::Key_Enter);
    QCOMPARE(env.selection().section_courante, t_section::vor);
    QCOMPARE(liste(e, "ListBox1")->currentItem()->text(), QStringLiteral("ABD "));
    QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("ABD "));
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 16);
    QVERIFY(env.interactions.imprevus.isEmpty());
}

QTEST_MAIN(t_recherche_test)
#include "recherche_test.moc"
