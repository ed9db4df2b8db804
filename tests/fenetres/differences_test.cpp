/*
 * Exercises the window that compares the editor's sector with another .sct file. Each test loads
 * the editor.sct fixture, or regions.sct, through the environment. It then writes a modified copy
 * into the working folder, queues that path as the dialog's answer and triggers the comparer1 menu
 * action, which opens a TForm_differences as a child of the editor. The tests check the listed
 * entries and their line numbers, how a click moves the editor to the line, the differences shared
 * with the radar and the pixels it draws for them, a re-comparison after an edit, the failure
 * case, and the window's placement and colour legend.
 */
#include "acces_document.h"
#include "environnement.h"
#include "fenetres/communes/couleur_qt.h"
#include "fenetres/editeur/fenetre_differences.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"
#include "model/progression.h"
#include "sctfile/lecteur.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

class t_differences_test : public QObject {
    Q_OBJECT
  private slots:
    void le_menu_compare_avec_le_fichier_choisi();
    void un_fichier_au_format_libre_est_lu_a_travers_l_import();
    void un_clic_sur_une_entree_montre_sa_ligne();
    void la_fenetre_fermee_le_radar_ne_montre_plus_les_differences();
    void comparer_a_nouveau_suit_les_modifications();
    void un_fichier_illisible_laisse_le_secteur_sans_comparaison();
    void une_region_et_un_label_changes_sont_listes();
    void la_fenetre_couvre_les_listes_et_donne_la_legende();
};

namespace {

// Reads the text of row rang in column 0 of the list's model, with no bounds check.
QString entree(const QListView* liste, int rang)
{
    return liste->model()->index(rang, 0).data().toString();
}

// The window fixture with ABD (line 17) moved one minute north and the NDB
// (line 19) emptied, written in the working folder.
QString fichier_modifie(const t_environnement& env)
{
    // On any read or write failure the helper returns an empty path, which then reaches the dialog
    // queue as an empty answer.
    QFile source(fixture(QStringLiteral("editeur.sct")));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray texte = source.readAll();
    // One minute of latitude further north for ABD.
    texte.replace("ABD  112.000 N045.40.00.000", "ABD  112.000 N045.41.00.000");
    // Only the NDB line's content is removed, its line break stays, so every later line keeps its
    // number and both files report the same line numbers.
    texte.replace("NB    350.000 N045.05.00.000 E005.05.00.000", "");
    const QString chemin = env.chemin(QStringLiteral("autre.sct"));
    QFile sortie(chemin);
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(texte) != texte.size())
        return {};
    return chemin;
}

// The same file in the free form: its VOR lines separated by tabs.
QString fichier_modifie_libre(const t_environnement& env)
{
    const QString chemin = fichier_modifie(env);
    QFile f(chemin);
    if (chemin.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    QByteArray texte = f.readAll();
    f.close();
    // QByteArray::replace returns the array, so the two replacements chain. Each swaps the run of
    // blanks after the name and after the frequency for tabs.
    texte.replace("TOU  117.700 ", "TOU\t117.700\t").replace("ABD  112.000 ", "ABD\t112.000\t");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texte) != texte.size())
        return {};
    return chemin;
}

// The editor's sector compared with the modified file through the menu.
TForm_differences& comparer(t_environnement& env, bool libre = false)
{
    env.charger(QStringLiteral("editeur.sct"));
    // The queued path answers the file dialog that comparer1 opens; the first test checks that it
    // was consumed.
    env.interactions.fichiers.push_back(libre ? fichier_modifie_libre(env) : fichier_modifie(env));
    action(*env.fenetres.form_secteur, "comparer1")->trigger();
    // Dereferences the first TForm_differences child found, so callers rely on the comparison
    // having opened it.
    return *env.fenetres.form_secteur->findChild<TForm_differences*>();
}

// The pixels of the radar picture in the colour the removals are drawn in.
int pixels_rouges(const t_environnement& env)
{
    // Compares every pixel of the radar's back buffer against the removal colour converted to a
    // pixel value, so the count is exact, not approximate.
    const QRgb rouge = pixel_de_couleur(env.programme.partage.couleurs_differences.suppressions);
    int n = 0;
    const QImage& image = env.fenetres.form1->tampon_radar;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == rouge ? 1 : 0;
    return n;
}

} // namespace

void t_differences_test::le_menu_compare_avec_le_fichier_choisi()
{
    t_environnement env;
    TForm_differences& f = comparer(env);
    QVERIFY(env.interactions.fichiers.empty());
    QVERIFY(f.isVisible());
    QVERIFY(f.windowTitle().startsWith(QStringLiteral("différences")));
    QVERIFY(f.windowTitle().contains(QStringLiteral("autre.sct")));
    QListView* liste = f.ListBox_differences;
    // Two differences: the moved ABD and the emptied NB.
    QCOMPARE(liste->model()->rowCount(), 2);
    const QString deplace = entree(liste, 0);
    QVERIFY2(deplace.startsWith(QStringLiteral("[VOR] ABD : déplacé de ")), qPrintable(deplace));
    QVERIFY2(deplace.endsWith(QStringLiteral(" m (ligne 17 de A, ligne 17 de B)")), qPrintable(deplace));
    // One minute of latitude, about a nautical mile.
    const double metres = deplace.section(QLatin1Char(' '), 5, 5).toDouble();
    QVERIFY2(metres > 1840 && metres < 1860, qPrintable(deplace));
    QCOMPARE(entree(liste, 1), QStringLiteral("[NDB] NB : supprimé (ligne 19 de A)"));
    // The document is left as it was.
    QVERIFY(!env.fenetres.form_secteur->secteur_modifie());
    // The 29 lines of the loaded text are unchanged by the comparison.
    QCOMPARE(env.programme.document.secteur().texte_secteur.size(), std::size_t{29});
}

// A free-form file is read as a load reads it, through the import: the
// same two differences, not one per line misread as columns.
void t_differences_test::un_fichier_au_format_libre_est_lu_a_travers_l_import()
{
    t_environnement env;
    QListView* liste = comparer(env, true).ListBox_differences;
    QStringList entrees;
    for (int i = 0; i < liste->model()->rowCount(); ++i)
        entrees << entree(liste, i);
    // Besides, the import leaves out BOR, whose position cannot be read.
    QCOMPARE(entrees.size(), 3);
    // filter keeps the entries containing the text, so the distance need not be known.
    QVERIFY2(entrees.filter(QStringLiteral("[VOR] ABD : déplacé de ")).size() == 1, qPrintable(entrees.join('\n')));
    QVERIFY2(entrees.contains(QStringLiteral("[NDB] NB : supprimé (ligne 19 de A)")), qPrintable(entrees.join('\n')));
    QVERIFY2(entrees.filter(QStringLiteral("[VOR] BOR : supprimé")).size() == 1, qPrintable(entrees.join('\n')));
}

void t_differences_test::un_clic_sur_une_entree_montre_sa_ligne()
{
    t_environnement env;
    TForm_differences& f = comparer(env);
    TForm_secteur& e = *env.fenetres.form_secteur;
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QListView* liste = f.ListBox_differences;
    // Filling the list shows no line.
    QVERIFY(!vue(e, "ListBox3")->currentIndex().isValid());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(1, 0)).center());
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 18);
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne 19"));
    QCOMPARE(env.selection().section_courante, t_section::ndb);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 16);
    QCOMPARE(env.selection().section_courante, t_section::vor);
}

void t_differences_test::la_fenetre_fermee_le_radar_ne_montre_plus_les_differences()
{
    t_environnement env;
    env.charger(QStringLiteral("editeur.sct"));
    TForm_differences& f = comparer(env);
    // The comparison's results are shared with the radar through programme.partage.
    QCOMPARE(env.programme.partage.differences.size(), std::size_t{2});
    // Lets the radar repaint before its buffer is counted; the same is done after closing.
    QCoreApplication::processEvents();
    const int pendant = pixels_rouges(env);
    QVERIFY(f.close());
    QCoreApplication::processEvents();
    const int sans_comparaison = pixels_rouges(env);
    QVERIFY2(pendant > sans_comparaison, qPrintable(QStringLiteral("%1 %2").arg(pendant).arg(sans_comparaison)));
    QVERIFY(env.programme.partage.differences.empty());
    // Once closed, no pixel of the removal colour remains, which also shows that the sector's own
    // drawing never uses it.
    QCOMPARE(sans_comparaison, 0);
}

void t_differences_test::comparer_a_nouveau_suit_les_modifications()
{
    t_environnement env;
    TForm_differences& f = comparer(env);
    // An edit that rereads the text, as an addition or a deletion does:
    // TOU (line 14) moved away from where the other file has it.
    t_secteur& s = t_acces_document::secteur(env.programme.document);
    s.texte_secteur.remplacer(13, "TOU  117.700 N045.11.00.000 E005.10.00.000 ;");
    t_progression_muette progression;
    lire_secteur(s, progression);
    // Until asked, the list stays as it was.
    QCOMPARE(f.ListBox_differences->model()->rowCount(), 2);
    QTest::mouseClick(f.Button_comparer, Qt::LeftButton);
    // After Button_comparer, TOU's new place counts as a third difference and is listed first.
    QCOMPARE(f.ListBox_differences->model()->rowCount(), 3);
    QVERIFY2(entree(f.ListBox_differences, 0).startsWith(QStringLiteral("[VOR] TOU : déplacé de ")),
             qPrintable(entree(f.ListBox_differences, 0)));
    QCOMPARE(env.programme.partage.differences.size(), std::size_t{3});
}

void t_differences_test::un_fichier_illisible_laisse_le_secteur_sans_comparaison()
{
    t_environnement env;
    env.charger(QStringLiteral("editeur.sct"));
    const qsizetype avant = env.interactions.messages.size();
    env.interactions.fichiers.push_back(env.chemin(QStringLiteral("absent.sct")));
    action(*env.fenetres.form_secteur, "comparer1")->trigger();
    // A missing file adds exactly one message, naming it.
    QCOMPARE(env.interactions.messages.size(), avant + 1);
    QVERIFY(env.interactions.messages.back().contains(QStringLiteral("absent.sct")));
    // No window is created and no differences are shared when the file cannot be read.
    QVERIFY(env.fenetres.form_secteur->findChild<TForm_differences*>() == nullptr);
    QVERIFY(env.programme.partage.differences.empty());
}

// The ground map's fixture with the apron's third corner (line 34) one
// minute north and the label TOUR (line 37) renamed.
void t_differences_test::une_region_et_un_label_changes_sont_listes()
{
    t_environnement env;
    env.charger(QStringLiteral("regions.sct"));
    QFile source(fixture(QStringLiteral("regions.sct")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray texte = source.readAll();
    // Only the corner with this exact coordinate pair moves, one minute north.
    texte.replace("N044.55.00.000 E004.55.00.000", "N044.56.00.000 E004.55.00.000");
    texte.replace("\"TOUR\"", "\"VIGIE\"");
    const QString chemin = env.chemin(QStringLiteral("autre.sct"));
    QFile sortie(chemin);
    QVERIFY(sortie.open(QIODevice::WriteOnly) && sortie.write(texte) == texte.size());
    sortie.close();
    env.interactions.fichiers.push_back(chemin);
    action(*env.fenetres.form_secteur, "comparer1")->trigger();
    TForm_differences& f = *env.fenetres.form_secteur->findChild<TForm_differences*>();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    QListView* liste = f.ListBox_differences;
    QCOMPARE(liste->model()->rowCount(), 2);
    const QString region = entree(liste, 0);
    QVERIFY2(region.startsWith(QStringLiteral("[REGIONS] PARKING : déplacé de ")), qPrintable(region));
    QVERIFY2(region.endsWith(QStringLiteral(" m (ligne 32 de A, ligne 32 de B)")), qPrintable(region));
    QCOMPARE(entree(liste, 1), QStringLiteral("[LABELS] TOUR : renommé en VIGIE (ligne 37 de A, ligne 37 de B)"));
    // Chosen, the region's entry shows its first line in the text.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
    QCOMPARE(vue(*env.fenetres.form_secteur, "ListBox3")->currentIndex().row(), 31);
    QCOMPARE(env.programme.partage.differences.size(), std::size_t{2});
}

// The window opens over the editor's lower lists, not over the radar, and
// names the two colours the radar draws the changes in, which no colour of
// the sector's picture is.
void t_differences_test::la_fenetre_couvre_les_listes_et_donne_la_legende()
{
    t_environnement env;
    TForm_differences& f = comparer(env);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const TForm_secteur& e = *env.fenetres.form_secteur;
    // The text list's rectangle in global coordinates, comparable with the window's frame
    // geometry.
    const QRect listes(vue(e, "ListBox3")->mapToGlobal(QPoint()), vue(e, "ListBox3")->size());
    QVERIFY2(f.frameGeometry().intersects(listes),
             qPrintable(QStringLiteral("%1 %2").arg(f.frameGeometry().top()).arg(listes.top())));
    // The window's top edge is at or below the list's top, and its left edge lies within the
    // editor, so it does not cover the radar.
    QVERIFY(f.frameGeometry().top() >= listes.top());
    QVERIFY(f.frameGeometry().left() < e.frameGeometry().right());

    const t_couleurs_differences& c = env.programme.partage.couleurs_differences;
    const std::vector<std::int32_t> table =
        couleurs_du_dessin(env.programme.parametres, env.programme.document.secteur());
    // Neither comparison colour may appear in the table of colours used to draw the sector, so
    // changes stand out on the radar.
    for (const std::int32_t couleur : {c.ajouts, c.suppressions})
        QVERIFY(std::find(table.begin(), table.end(), couleur) == table.end());
    // The legend shows each colour by its name as QColor gives it, next to the meaning of A and B.
    QVERIFY(f.Label_ajouts->text().contains(couleur_qt(c.ajouts).name()));
    QVERIFY(f.Label_ajouts->text().contains(QStringLiteral("ajouté ou déplacé (B)")));
    QVERIFY(f.Label_suppressions->text().contains(couleur_qt(c.suppressions).name()));
    QVERIFY(f.Label_suppressions->text().contains(QStringLiteral("supprimé ou ancienne place (A)")));
}

QTEST_MAIN(t_differences_test)
#include "differences_test.moc"
