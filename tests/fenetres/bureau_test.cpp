// The editor as a desktop editor: reports that fit the screen, side windows
// beside it, shortcuts, search, tooltips, recent files, the file named on
// the command line, section headers at the top of the text.

#include "app/fenetres.h"
#include "environnement.h"
#include "fenetres/communes/fenetre_rapport.h"
#include "fenetres/editeur/fenetre_differences.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/editeur/fenetre_verification.h"
#include "reglages/texte_qt.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QtTest>

namespace {

// Collects the texts of the items that are not hidden, in list order. Filtered items stay in the
// list, so this is what the user actually sees.
QStringList visibles(const QListWidget* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        if (!liste->item(i)->isHidden())
            textes.push_back(liste->item(i)->text());
    return textes;
}

// A window beside the editor, right of its left edge, inside the screen,
// leaves the editor's menus free; what is wrong otherwise.
QString hors_de_cote(const QWidget& fenetre, const TForm_secteur& e)
{
    const QWidget* menus = e.menuBar();
    // mapToGlobal(QPoint()) gives the menu bar's top-left corner in screen coordinates, the same
    // space as frameGeometry.
    const QRect rect_menus(menus->mapToGlobal(QPoint()), menus->size());
    const QRect cadre = fenetre.frameGeometry();
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // An empty result means success, so QCOMPARE against QString() prints all four rectangles when
    // the check fails.
    if (!cadre.intersects(rect_menus) && cadre.left() > e.frameGeometry().left() && ecran.contains(cadre))
        return {};
    // Formats a rectangle as "x,y wxh", for example "10,20 300x400".
    const auto texte = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("fenêtre %1, menus %2, éditeur %3, écran %4")
        .arg(texte(cadre), texte(rect_menus), texte(e.frameGeometry()), texte(ecran));
}

// Menu texts keep their "&1 " accelerator prefix, so comparisons must include it.
QStringList textes_recents(const TForm_secteur& e)
{
    QStringList textes;
    for (const QAction* a : menu(e, "recents1")->actions())
        textes.push_back(a->text());
    return textes;
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies rows to the slot of the
// same name without the suffix.
class t_bureau_test : public QObject {
    Q_OBJECT
  private slots:
    void un_long_rapport_tient_dans_l_ecran_et_se_copie();
    void la_verification_s_ouvre_a_cote_et_se_ferme();
    void les_differences_s_ouvrent_a_cote();
    void les_raccourcis_des_commandes_data();
    void les_raccourcis_des_commandes();
    void ctrl_maj_f_filtre_la_liste_des_elements();
    void les_boutons_et_les_boites_disent_ce_qu_ils_font();
    void les_secteurs_recents_se_rouvrent();
    void le_fichier_de_la_ligne_de_commande_s_ouvre_data();
    void le_fichier_de_la_ligne_de_commande_s_ouvre();
    void une_section_montre_son_entete_en_haut();
    void la_fenetre_se_dispose_a_toute_taille_data();
    void la_fenetre_se_dispose_a_toute_taille();
};

void t_bureau_test::un_long_rapport_tient_dans_l_ecran_et_se_copie()
{
    QStringList lignes;
    // 400 numbered lines plus one line of 500 characters make the report larger than the screen in
    // both directions.
    for (int i = 1; i <= 400; ++i)
        lignes.push_back(QStringLiteral("%1: coordonnée hors limites").arg(i));
    lignes.push_back(QString(500, QLatin1Char('x')));
    const QString texte = lignes.join(QLatin1Char('\n'));
    TForm_rapport rapport;
    rapport.preparer(QStringLiteral("rapport d'import"), texte);
    rapport.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rapport));
    const QRect ecran = rapport.screen()->availableGeometry();
    QVERIFY(ecran.contains(rapport.frameGeometry()));
    // Every button inside the screen.
    for (const QPushButton* b : {rapport.Button_copier, rapport.Button_fermer})
        QVERIFY(ecran.contains(QRect(b->mapToGlobal(QPoint()), b->size())));
    QCOMPARE(rapport.Memo_rapport->toPlainText(), texte);

    // The clipboard is cleared first, so leftover content cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(rapport.Button_copier, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), texte);
    QTest::mouseClick(rapport.Button_fermer, Qt::LeftButton);
    QVERIFY(!rapport.isVisible());

    // A short report keeps a small window.
    rapport.preparer(QStringLiteral("erreurs de lecture"), QStringLiteral("16: position"));
    QVERIFY(rapport.height() < ecran.height() / 2);
}

void t_bureau_test::la_verification_s_ouvre_a_cote_et_se_ferme()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    action(e, "verifiersecteur1")->trigger();
    // The verification window is found as a child of the editor. The same object is checked after
    // every later trigger.
    TForm_verification& v = *e.findChild<TForm_verification*>();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(hors_de_cote(v, e), QString());

    QTest::mouseClick(v.Button_fermer, Qt::LeftButton);
    QVERIFY(!v.isVisible());
    action(e, "verifiersecteur1")->trigger();
    // The same window object becomes visible again, so closing only hides it.
    QVERIFY(v.isVisible());
    // Key events reach only the active window, so the window is activated before Escape is sent.
    v.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    v.ListBox_constats->setFocus();
    QTest::keyClick(v.ListBox_constats, Qt::Key_Escape);
    QVERIFY(!v.isVisible());

    // The chosen finding in full in the line under the list, however long.
    action(e, "verifiersecteur1")->trigger();
    // Row 2 is clicked, and its full text must appear in Label_detail with word wrap on.
    cliquer_rang(v.ListBox_constats, 2);
    const QString choisi = v.ListBox_constats->model()->index(2, 0).data().toString();
    QCOMPARE(v.Label_detail->text(), choisi);
    QVERIFY(v.Label_detail->wordWrap());
}

void t_bureau_test::les_differences_s_ouvrent_a_cote()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // The file is queued before the trigger, ready for when the comparison asks for one.
    env.interactions.fichiers.push_back(fixture(QStringLiteral("voisin.sct")));
    action(e, "comparer1")->trigger();
    QVERIFY(e.findChild<TForm_differences*>());
    QVERIFY(QTest::qWaitForWindowExposed(e.findChild<TForm_differences*>()));
    QCOMPARE(hors_de_cote(*e.findChild<TForm_differences*>(), e), QString());
}

void t_bureau_test::les_raccourcis_des_commandes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("touches");
    // Each row pairs an action's object name with its expected shortcut.
    QTest::newRow("charger") << QStringLiteral("chargersecteur1") << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("enregistrer") << QStringLiteral("enregistrersecteur1") << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("exit") << QStringLiteral("exit1") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("annuler") << QStringLiteral("annuler1") << QKeySequence(Qt::CTRL | Qt::Key_Z);
}

// The keys run the command as the menu item does: Ctrl+O opens the chooser.
void t_bureau_test::les_raccourcis_des_commandes()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, touches);
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    const QAction* a = e.findChild<QAction*>(action);
    QVERIFY(a);
    QCOMPARE(a->shortcut(), touches);
    // Only the load row goes on to press the keys; the other rows check only the shortcut
    // property.
    if (action != QStringLiteral("chargersecteur1"))
        return;
    e.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    // The file that the chooser opened by Ctrl+O will receive.
    env.interactions.fichiers.push_back(fixture(QStringLiteral("editeur.sct")));
    QTest::keyClick(&e, Qt::Key_O, Qt::ControlModifier);
    // secteur_charge shows that the key press reached the load command.
    QVERIFY(env.programme.document.secteur().secteur_charge);
}

void t_bureau_test::ctrl_maj_f_filtre_la_liste_des_elements()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.choisir_section(1);
    const QStringList toutes = visibles(liste(e, "ListBox1"));
    // Section 1 lists four elements. "b" keeps the three whose names contain it in either case,
    // and "bo" keeps only "BOR ". The trailing space is part of each listed text.
    QCOMPARE(toutes.size(), 4);

    auto* raccourci = e.findChild<QShortcut*>(QStringLiteral("raccourci_recherche"));
    QVERIFY(raccourci);
    QCOMPARE(raccourci->key(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    // The signal is emitted directly, so no window focus is needed.
    emit raccourci->activated();
    QVERIFY(boite(e, "Edit_recherche")->isVisible());
    QTest::keyClicks(boite(e, "Edit_recherche"), QStringLiteral("b"));
    QCOMPARE(visibles(liste(e, "ListBox1")), (QStringList{"abc ", "ABD ", "BOR "}));
    QTest::keyClicks(boite(e, "Edit_recherche"), QStringLiteral("o"));
    QCOMPARE(visibles(liste(e, "ListBox1")), QStringList{"BOR "});
    // Another section listed keeps the search: no NDB named so.
    e.choisir_section(2);
    QVERIFY(visibles(liste(e, "ListBox1")).isEmpty());
    e.choisir_section(1);
    // Escape hides the box and clears the filter, bringing back the full list.
    QTest::keyClick(boite(e, "Edit_recherche"), Qt::Key_Escape);
    QVERIFY(!boite(e, "Edit_recherche")->isVisible());
    QCOMPARE(visibles(liste(e, "ListBox1")), toutes);
}

void t_bureau_test::les_boutons_et_les_boites_disent_ce_qu_ils_font()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    // Only the direct children of the central widget are checked.
    const QList<QWidget*> controles = e.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int avec_bulle = 0;
    for (const QWidget* w : controles) {
        // Buttons, boxes and lists say what they do; labels only name.
        if (qobject_cast<const QLabel*>(w))
            continue;
        QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName()));
        ++avec_bulle;
    }
    // Guards against an empty layout, where the loop would pass without checking anything.
    QVERIFY(avec_bulle > 0);
}

void t_bureau_test::les_secteurs_recents_se_rouvrent()
{
    // An older params.ini, without the section: it loads as before.
    t_environnement env(QByteArray("[caract]\r\nfont=Courier New\r\n"));
    TForm_secteur& e = *env.fenetres.form_secteur;
    QVERIFY(env.interactions.messages.isEmpty());
    QVERIFY(!menu(e, "recents1")->isEnabled());

    env.charger(QStringLiteral("editeur.sct"));
    env.charger(QStringLiteral("voisin.sct"));
    // Messages from the two loads are cleared so later checks start empty.
    env.interactions.messages.clear();
    const QString editeur = QDir::toNativeSeparators(fixture(QStringLiteral("editeur.sct")));
    const QString voisin = QDir::toNativeSeparators(fixture(QStringLiteral("voisin.sct")));
    // The file loaded last comes first. Paths use native separators, as the menu shows them.
    QCOMPARE(textes_recents(e), (QStringList{QStringLiteral("&1 ") + voisin, QStringLiteral("&2 ") + editeur}));

    // Reopening entry 2 moves editeur to the top, so the two entries swap places.
    menu(e, "recents1")->actions().at(1)->trigger();
    QCOMPARE(env.programme.document.secteur().fichier_secteur, vers_chemin(editeur));
    QCOMPARE(textes_recents(e), (QStringList{QStringLiteral("&1 ") + editeur, QStringLiteral("&2 ") + voisin}));

    // Kept in params.ini at exit.
    action(e, "exit1")->trigger();
    const QByteArray params = env.lire(QStringLiteral("params.ini"));
    // At exit the list is written as its own CRLF section, with keys numbered in menu order.
    QVERIFY(params.contains(("[secteurs recents]\r\n1=" + editeur + "\r\n2=" + voisin + "\r\n").toUtf8()));
    QVERIFY(env.interactions.imprevus.isEmpty());
}

void t_bureau_test::le_fichier_de_la_ligne_de_commande_s_ouvre_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("charge");
    // One existing fixture and one path that cannot exist.
    QTest::newRow("présent") << fixture(QStringLiteral("editeur.sct")) << true;
    QTest::newRow("absent") << QStringLiteral("/nulle/part/absent.sct") << false;
}

void t_bureau_test::le_fichier_de_la_ligne_de_commande_s_ouvre()
{
    QFETCH(QString, fichier);
    QFETCH(bool, charge);
    t_environnement env;
    // The list follows argv: the program name first, then the file.
    ouvrir_arguments(env.fenetres, {QStringLiteral("veltaro"), fichier});
    const t_secteur& s = env.programme.document.secteur();
    QCOMPARE(s.secteur_charge, charge);
    if (charge) {
        QCOMPARE(s.fichier_secteur, vers_chemin(fichier));
        return;
    }
    // The usual message, and the editor stays open and empty.
    QCOMPARE(env.interactions.messages.size(), 1);
    QVERIFY(env.interactions.messages.front().contains(QStringLiteral("absent.sct")));
    QVERIFY(env.fenetres.form_secteur->isVisible());
}

void t_bureau_test::une_section_montre_son_entete_en_haut()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // A text list shorter than the text, as with any real sector.
    vue(e, "ListBox3")->setFixedHeight(90);
    cliquer_rang(liste(e, "ListBox4"), rang_de(liste(e, "ListBox4"), QStringLiteral("VOR")));
    // Choosing VOR makes row 12 current, and a top of 0 means that row was scrolled to the top
    // edge.
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 12);
    QCOMPARE(vue(e, "ListBox3")->visualRect(vue(e, "ListBox3")->currentIndex()).top(), 0);

    // The "éléments" menu too.
    vue(e, "ListBox3")->scrollToTop();
    action(e, "elements_6")->trigger();
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 22);
    QCOMPARE(vue(e, "ListBox3")->visualRect(vue(e, "ListBox3")->currentIndex()).top(), 0);
}

void t_bureau_test::la_fenetre_se_dispose_a_toute_taille_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QSize>("taille");
    // The start width, then larger windows up to a whole screen; the routes'
    // layout shows the segment list, the runways' the most boxes.
    for (const int code : {code_runway, premier_code_route})
        for (const QSize& taille : {QSize(560, 700), QSize(1000, 700), QSize(1600, 1000)})
            QTest::addRow("%d %dx%d", code, taille.width(), taille.height()) << code << taille;
}

// At every size every control the section shows lies whole inside the
// window, none over another; the text list takes the height it is given.
void t_bureau_test::la_fenetre_se_dispose_a_toute_taille()
{
    QFETCH(int, code);
    QFETCH(QSize, taille);
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.choisir_section(code);
    cliquer_rang(liste(e, "ListBox1"), 0);
    e.resize(taille);
    // Posted resize events and the layout are processed now, so the geometries are final before
    // they are measured.
    QCoreApplication::sendPostedEvents();
    e.centralWidget()->layout()->activate();
    // The window takes the requested size exactly, so its minimum size must fit within 560x700.
    QCOMPARE(e.size(), taille);

    QWidget* zone = e.centralWidget();
    QList<const QWidget*> montres;
    for (const QWidget* w : zone->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(zone))
            montres.push_back(w);
    // More than 20 controls shows that a real layout was measured.
    QVERIFY(montres.size() > 20);
    // Each pair is compared once, because j starts after i.
    for (qsizetype i = 0; i < montres.size(); ++i) {
        const QWidget* w = montres[i];
        QVERIFY2(zone->rect().contains(w->geometry()), qPrintable(w->objectName()));
        // Not narrower than it can be shown: its own minimum when it has one.
        const int minimum = w->minimumWidth() > 0 ? w->minimumWidth() : w->minimumSizeHint().width();
        QVERIFY2(w->width() >= minimum, qPrintable(w->objectName()));
        for (qsizetype j = i + 1; j < montres.size(); ++j)
            QVERIFY2(!w->geometry().intersects(montres[j]->geometry()),
                     qPrintable(w->objectName() + QLatin1Char(' ') + montres[j]->objectName()));
    }
    const QWidget* texte = vue(e, "ListBox3");
    QVERIFY(texte->height() > zone->height() / 3);
}

QTEST_MAIN(t_bureau_test)
#include "bureau_test.moc"
