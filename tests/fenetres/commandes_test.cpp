/*
 * Drives the sector editor window through a test environment, as a user would. Each test loads
 * editeur.sct, picks a section and a row in ListBox1, presses the MODIFIER or AJOUTER buttons and
 * clicks boxes. The handler in env.interactions.dialogue plays the user's part: it receives each
 * modal dialog, may fill and click it, and returns the result the editor then sees. After each
 * command the tests read the document's sector text and GEO list, the radar picture and the undo
 * actions. They also read env.interactions.imprevus, which names the dialogs that opened with no
 * one to answer them.
 */
#include "environnement.h"
#include "fenetres/communes/fenetre_choix.h"
#include "fenetres/communes/fenetre_message.h"
#include "fenetres/communes/fenetre_message2.h"
#include "fenetres/communes/groupe_radio.h"
#include "fenetres/editeur/fenetre_coord.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"
#include "reglages/texte_qt.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Colour details of the settings file, offered in the left list.
const QByteArray params_details = "[detail]\r\nROUTE=$00123456\r\nLAC=clBlue\r\n";

// Counts the pixels of exactly this colour. QColor::rgb() makes alpha opaque on both sides, so
// only red, green and blue are compared; it tells whether a colour is drawn at all in the radar
// picture.
int pixels_de(const QImage& image, const QColor& couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).rgb() == couleur.rgb();
    return n;
}

// Section GEO listed with the nature COTE chosen, in modify mode.
void choisir_nature_cote(t_environnement& env)
{
    // Shared set-up for the nature tests. A QVERIFY failure here returns only from this helper, so
    // the calling test keeps running after it.
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.choisir_section(13);
    // The row is looked up by its text "COTE" instead of by a fixed number.
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("COTE")));
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton); // MODIFIER
    QVERIFY(env.selection().mode_modification);
}

} // namespace

// Each private slot is one test case, run by QTEST_MAIN in the order declared.
class t_commandes_test : public QObject {
    Q_OBJECT
  private slots:
    void les_boutons_de_position_ouvrent_la_saisie();
    void la_nature_des_geo_change_avec_sa_couleur();
    void repondre_non_ne_change_que_la_boite();
    void la_nature_ne_change_qu_en_edition();
    void la_couleur_d_un_define_vient_du_selecteur();
    void afficher_tout_bascule();
};

void t_commandes_test::les_boutons_de_position_ouvrent_la_saisie()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // Section 5 holds the position rows; Edit_lat1 shows the first position of the row chosen.
    e.choisir_section(5);
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("31 -13 ")));
    QCOMPARE(boite(e, "Edit_lat1")->text(), QStringLiteral("N045.00.00.000"));
    int ouvertures = 0;
    // Counts the openings so the second position can be answered differently; any dialog other
    // than TForm_coord is cancelled.
    env.interactions.dialogue = [&](QDialog& d) {
        ++ouvertures;
        auto* coord = qobject_cast<TForm_coord*>(&d);
        if (!coord)
            return resultat_annuler;
        if (ouvertures == 2) // the second position: cancelled
            return resultat_annuler;
        // QCOMPARE returns from the function it sits in, and the handler must return a result, so
        // the checks go in a lambda called at once.
        [&] {
            QCOMPARE(coord->MaskEdit_deglat->text(), QStringLiteral("045"));
            QCOMPARE(coord->MaskEdit_minlat->text(), QStringLiteral("00"));
            QCOMPARE(coord->MaskEdit_deglong->text(), QStringLiteral("005"));
        }();
        coord->MaskEdit_seclat->setText(QStringLiteral("15"));
        coord->RadioGroup2->choisir(1);
        QTest::mouseClick(coord->Button1, Qt::LeftButton);
        // Button1 closes the dialog with its own result, which is what the editor reads.
        return coord->result();
    };
    QTest::mouseClick(bouton(e, "Button1"), Qt::LeftButton);
    QCOMPARE(boite(e, "Edit_lat1")->text(), QStringLiteral("N045.00.15.000"));
    QCOMPARE(boite(e, "Edit_long1")->text(), QStringLiteral("W005.00.00.000"));

    // Only the start of the second latitude is fixed, so the test checks a prefix and then that
    // cancelling leaves the whole text as it was.
    const QString lat2 = boite(e, "Edit_lat2")->text();
    QVERIFY(lat2.startsWith(QStringLiteral("N045.0")));
    QTest::mouseClick(bouton(e, "Button2"), Qt::LeftButton);
    QCOMPARE(ouvertures, 2);
    QCOMPARE(boite(e, "Edit_lat2")->text(), lat2);
    QVERIFY(env.interactions.imprevus.isEmpty());
}

void t_commandes_test::la_nature_des_geo_change_avec_sa_couleur()
{
    // The two details of params_details give the two entries of the standard list in the choice.
    t_environnement env(params_details);
    TForm_secteur& e = *env.fenetres.form_secteur;
    choisir_nature_cote(env);
    TForm1& radar = *env.fenetres.form1;
    // Drawn once before the change: COTE lines show in pure green.
    radar.dessiner_radar();
    const QColor vert(0, 255, 0);
    // g.couleur becomes 0x123456 while the picture shows red 0x56 and blue 0x12, so the colour
    // value's low byte is red.
    const QColor route(0x56, 0x34, 0x12);
    QVERIFY(pixels_de(radar.tampon_radar, vert) > 0);

    // s is a reference, so later reads see the document after each command; avant and geo_avant
    // are copies kept for the undo check.
    const t_secteur& s = env.programme.document.secteur();
    const std::vector<std::string> avant = s.texte_secteur.en_chaines();
    const std::vector<GEO> geo_avant = s.liste_geo;
    QStringList etapes;
    // Records each dialog's object name, so the order choice then confirmation can be compared.
    env.interactions.dialogue = [&](QDialog& d) {
        etapes.push_back(d.objectName());
        if (auto* choix = qobject_cast<TForm_choix*>(&d)) {
            [&] {
                QCOMPARE(choix->windowTitle(), QStringLiteral("nature des GEO"));
                QCOMPARE(choix->Label1->text(), QStringLiteral("définition standart"));
                QCOMPARE(choix->Label2->text(), QStringLiteral("définition locale"));
                QCOMPARE(choix->ComboBox1->count(), 2);
                QCOMPARE(choix->ComboBox1->itemText(0), QStringLiteral("ROUTE"));
                QCOMPARE(choix->ComboBox2->itemText(0), QStringLiteral("COTE"));
                // VALIDER stays disabled until an entry is picked.
                QVERIFY(!choix->Button1->isEnabled());
            }();
            choix->ComboBox1->setCurrentIndex(0);
            // setCurrentIndex does not emit activated, which only follows user interaction, so the
            // signal is emitted by hand to enable Button1.
            emit choix->ComboBox1->activated(0);
            QTest::mouseClick(choix->Button1, Qt::LeftButton);
            return choix->result();
        }
        // The confirmation asking to change every COTE GEO is answered yes.
        auto* question = qobject_cast<TForm_message2*>(&d);
        if (!question)
            return resultat_annuler;
        [&] {
            QCOMPARE(question->Label1->text(), QStringLiteral("voulez vous modifier la nature de tous les GEO COTE?"));
        }();
        return resultat_ok;
    };
    QTest::mouseClick(boite(e, "Edit_id1"), Qt::LeftButton);
    QCOMPARE(etapes, (QStringList{"TForm_choix", "TForm_message2"}));
    // The progress window carries its title but is hidden again once the change is done.
    QVERIFY(!env.fenetres.form_message->isVisible());
    QCOMPARE(env.fenetres.form_message->windowTitle(), QStringLiteral("modification GEO en cours"));

    // "COTE" and "cote" both named the define COTE: both lines change, each
    // from column 61; nothing else in the text does.
    const std::vector<std::string> apres = s.texte_secteur.en_chaines();
    QCOMPARE(apres.size(), avant.size());
    int changees = 0;
    for (std::size_t i = 0; i < avant.size(); ++i) {
        if (apres[i] == avant[i])
            continue;
        ++changees;
        // Every changed line keeps its first 59 characters, a space at column 60, then ROUTE from
        // column 61.
        QCOMPARE(QString::fromStdString(apres[i]), QString::fromStdString(avant[i].substr(0, 59) + " ROUTE"));
    }
    QCOMPARE(changees, 2);
    for (const GEO& g : s.liste_geo)
        if (g.nom_couleur == "ROUTE") {
            QCOMPARE(g.couleur, 0x123456);
            // index_detail 0 is ROUTE's place among the details.
            QCOMPARE(g.index_detail, 0);
        }
    QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("ROUTE"));

    // The picture shows the new colour at the next turn of the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(pixels_de(radar.tampon_radar, vert), 0);
    QVERIFY(pixels_de(radar.tampon_radar, route) > 0);

    // A modification of one of its lines that follows keeps the new name.
    cliquer_rang(liste(e, "ListBox2"), 0);
    // segment_courant indexes liste_geo for the row chosen in ListBox2.
    const GEO ligne = s.liste_geo[static_cast<std::size_t>(env.selection().segment_courant)];
    QCOMPARE(ligne.nom_couleur, std::string("ROUTE"));
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
    QVERIFY(!env.selection().mode_modification);
    // ligne is counted from 1, the text from 0.
    QVERIFY(s.texte_secteur[static_cast<std::size_t>(ligne.ligne - 1)].ends_with(" ROUTE"));
    QCOMPARE(s.liste_geo[static_cast<std::size_t>(env.selection().segment_courant)].nom_couleur, std::string("ROUTE"));

    // That VALIDER wrote the line back as it stood, which makes no step; the
    // nature change over all its lines undoes as one step.
    QCOMPARE(action(e, "annuler1")->text(), QStringLiteral("annuler nature GEO"));
    e.annuler();
    QVERIFY(s.texte_secteur.en_chaines() == avant);
    QCOMPARE(s.liste_geo.size(), geo_avant.size());
    for (std::size_t i = 0; i < geo_avant.size(); ++i) {
        QCOMPARE(s.liste_geo[i].nom_couleur, geo_avant[i].nom_couleur);
        QCOMPARE(s.liste_geo[i].couleur, geo_avant[i].couleur);
        QCOMPARE(s.liste_geo[i].index_detail, geo_avant[i].index_detail);
    }
    // Undoing back to the loaded text leaves the sector unmodified.
    QVERIFY(!e.secteur_modifie());
    e.retablir();
    QCOMPARE(s.liste_geo[0].nom_couleur, std::string("ROUTE"));
    // Only the one step was undone, so after redoing it nothing is left to redo.
    QVERIFY(!action(e, "retablir1")->isEnabled());
    QVERIFY(env.interactions.imprevus.isEmpty());
}

// The handler picks COTE from the local list and accepts the choice; the confirmation that follows
// gets cancel.
void t_commandes_test::repondre_non_ne_change_que_la_boite()
{
    t_environnement env(params_details);
    TForm_secteur& e = *env.fenetres.form_secteur;
    choisir_nature_cote(env);
    const std::vector<std::string> avant = env.programme.document.secteur().texte_secteur.en_chaines();
    const std::vector<GEO> geo = env.programme.document.secteur().liste_geo;
    env.interactions.dialogue = [&](QDialog& d) {
        if (auto* choix = qobject_cast<TForm_choix*>(&d)) {
            emit choix->ComboBox2->activated(0);
            return resultat_ok;
        }
        return resultat_annuler;
    };
    QTest::mouseClick(boite(e, "Edit_id1"), Qt::LeftButton);
    QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("COTE"));
    // Answering no writes only the name into the box: text and GEO list compare equal to before.
    QVERIFY(env.programme.document.secteur().texte_secteur.en_chaines() == avant);
    QVERIFY(env.programme.document.secteur().liste_geo == geo);

    // Cancelled in the choice: not even the box.
    boite(e, "Edit_id1")->setText(QStringLiteral("AUTRE"));
    // Cancelling the choice itself does not touch the box.
    env.interactions.dialogue = [](QDialog&) { return resultat_annuler; };
    QTest::mouseClick(boite(e, "Edit_id1"), Qt::LeftButton);
    QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("AUTRE"));
}

void t_commandes_test::la_nature_ne_change_qu_en_edition()
{
    t_environnement env(params_details);
    TForm_secteur& e = *env.fenetres.form_secteur;
    choisir_nature_cote(env);
    // Pressing MODIFIER again releases it; with no mode on, the click on Edit_id1 opens nothing.
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton); // MODIFIER released
    QVERIFY(!env.selection().mode_modification);
    // No handler is set in this test, so any dialog that opened would end up in imprevus, checked
    // empty further down.
    QTest::mouseClick(boite(e, "Edit_id1"), Qt::LeftButton);
    // In another section, even in a mode, neither command runs.
    e.choisir_section(5);
    cliquer_rang(liste(e, "ListBox1"), 0);
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    QVERIFY(env.selection().mode_modification);
    QTest::mouseClick(boite(e, "Edit_id1"), Qt::LeftButton);
    // Section 5 is not a GEO section: neither the nature command on Edit_id1 nor the colour
    // command on Edit_id3 runs, even in modify mode.
    QTest::mouseClick(boite(e, "Edit_id3"), Qt::LeftButton);
    QVERIFY(env.interactions.imprevus.isEmpty());

    // AJOUTER counts as well.
    e.choisir_section(13);
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("COTE")));
    QTest::mouseClick(bouton(e, "SpeedButton2"), Qt::LeftButton);
    QVERIFY(env.selection().mode_ajout);
    QTest::mouseClick(boite(e, "Edit_id1"), Qt::LeftButton);
    // In add mode the click opens the choice; with no handler it is the one dialog in imprevus.
    QCOMPARE(env.interactions.imprevus, QStringList{QStringLiteral("TForm_choix")});
}

void t_commandes_test::la_couleur_d_un_define_vient_du_selecteur()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.choisir_section(14);
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("COTE")));
    // 65280 is 0x00FF00, the green shown to the colour selector below.
    QCOMPARE(boite(e, "Edit_id3")->text(), QStringLiteral("65280"));
    QTest::mouseClick(boite(e, "Edit_id3"), Qt::LeftButton);
    // Without a mode, the click opens no selector, so no initial colour is recorded.
    QVERIFY(env.interactions.couleurs_initiales.empty()); // no mode on

    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    // Queued answers for three selector openings; the invalid QColor stands for closing without a
    // colour.
    env.interactions.couleurs = {QColor(255, 0, 0), QColor(255, 128, 0), QColor()};
    QTest::mouseClick(boite(e, "Edit_id3"), Qt::LeftButton);
    QCOMPARE(env.interactions.couleurs_initiales.back(), QColor(0, 255, 0));
    QCOMPARE(boite(e, "Edit_id3")->text(), QStringLiteral("clRed"));
    QCOMPARE(boite(e, "Edit_id3")->palette().color(QPalette::Base), QColor(255, 0, 0));
    QTest::mouseClick(boite(e, "Edit_id3"), Qt::LeftButton);
    // Orange 255,128,0 written with red in the low byte gives $000080FF.
    QCOMPARE(boite(e, "Edit_id3")->text(), QStringLiteral("$000080FF"));
    // Closed without a colour: nothing changes.
    QTest::mouseClick(boite(e, "Edit_id3"), Qt::LeftButton);
    QCOMPARE(boite(e, "Edit_id3")->text(), QStringLiteral("$000080FF"));
    QCOMPARE(boite(e, "Edit_id3")->palette().color(QPalette::Base), QColor(255, 128, 0));

    // VALIDER writes the colour into the "#define" line; the GEO lines that
    // use the name take it.
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
    const t_secteur& s = env.programme.document.secteur();
    // The define is the sector text's second line.
    QCOMPARE(QString::fromStdString(std::string(s.texte_secteur[1])), QStringLiteral("#define COTE $000080FF"));
    for (const GEO& g : s.liste_geo)
        if (g.nom_couleur == "COTE")
            QCOMPARE(g.couleur, 0x0080FF);
}

void t_commandes_test::afficher_tout_bascule()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.choisir_section(1);
    cliquer_rang(liste(e, "ListBox1"), 0);
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    // Pressed while MODIFIER is down, it raises MODIFIER, whose mode stays on.
    QTest::mouseClick(bouton(e, "SpeedButton4"), Qt::LeftButton);
    QVERIFY(bouton(e, "SpeedButton4")->isChecked());
    QCOMPARE(bouton(e, "SpeedButton4")->text(), QStringLiteral("afficher la sélection"));
    QVERIFY(env.programme.vue.tout_afficher);
    QVERIFY(!bouton(e, "SpeedButton1")->isChecked());
    QVERIFY(env.selection().mode_modification);
    QVERIFY(bouton(e, "Button_valid")->isVisible());
    // A second press turns the whole view off and restores the button's text.
    QTest::mouseClick(bouton(e, "SpeedButton4"), Qt::LeftButton);
    QCOMPARE(bouton(e, "SpeedButton4")->text(), QStringLiteral("afficher tout"));
    QVERIFY(!env.programme.vue.tout_afficher);
}

QTEST_MAIN(t_commandes_test)
#include "commandes_test.moc"
