/*
 * Qt Test cases that drive the sector editor window (TForm_secteur) and the radar window (TForm1)
 * the way a user would. Each test builds its own t_environnement, which loads "editeur.sct",
 * records every message, question and dialog, and returns the answers, file paths and dialog
 * results that the test queued beforehand. A test picks an element, switches on a mode with
 * SpeedButton1, 2 or 3, fills the edit boxes and presses Button_valid. It then checks the sector's
 * text rows in ListBox3, the parsed sector, the button states and what was asked. Any scripted
 * answer must be queued before the click that asks for it.
 */
#include "editor/lignes_edition.h"
#include "environnement.h"
#include "fenetres/communes/fenetre_message2.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"
#include "model/coord.h"
#include "reglages/texte_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Text of the message shown when a position box holds text that is not taken as a coordinate. The
// tests compare the whole message list against it, so the wording must match exactly.
const QString erreur_coordonnees = QStringLiteral("erreur de coordonnées");

// Section `code` chosen in the "éléments" menu, then its entry `entree` in
// the element list and, for a route, its segment `segment`, as the user
// clicks them.
void choisir_element(t_environnement& env, int code, const QString& entree, int segment = -1)
{
    // Both lists are found by object name, so renaming a widget in the editor breaks these
    // helpers.
    TForm_secteur& e = *env.fenetres.form_secteur;
    e.choisir_section(code);
    // The row is looked up by its text, so `entree` must match the list item exactly, trailing
    // padding included, as in "TOU " or the 25-character "ZULU1" name.
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), entree));
    // With the default -1 the segment list is left alone. VOR and define elements have no
    // segments.
    if (segment >= 0)
        cliquer_rang(liste(e, "ListBox2"), segment);
}

// Reads column 0 of ListBox3's model, where the sector text is shown one row per line. Rows are
// 0-based, so the sector's 14th line is row 13.
QString ligne(const TForm_secteur& e, int i)
{
    return vue(e, "ListBox3")->model()->index(i, 0).data().toString();
}

void cliquer_radar(TForm1& radar, QPoint p)
{
    // `p` is in the radar drawing area's own pixels. This is the same pixel that projeter_inverse
    // later turns back into a position.
    QTest::mouseClick(radar.zone_radar(), Qt::LeftButton, Qt::NoModifier, p);
}

// The editor with the test sector loaded, its read's report put aside.
TForm_secteur& editeur_charge(t_environnement& env)
{
    // The test file has a bad coordinate line, so every read posts an error report. Clearing it
    // lets the tests compare the message list exactly.
    env.charger(QStringLiteral("editeur.sct"));
    env.interactions.messages.clear();
    return *env.fenetres.form_secteur;
}

// "exit" with a modified sector asks whether to save; Annuler stays.
void exit_demande_d_enregistrer(t_environnement& env)
{
    // The answer is queued before the trigger because the question is asked while exit1 runs.
    // Annuler keeps the window open and the sector unsaved.
    env.interactions.reponses.push_back(t_reponse::annuler);
    action(*env.fenetres.form_secteur, "exit1")->trigger();
    QCOMPARE(env.interactions.questions.back(),
             QStringLiteral("Le secteur a été modifié. Voulez vous l'enregistrer ?"));
}

} // namespace

// QTest runs each private slot as a separate test. Every slot creates a fresh environment, so no
// state carries over between them.
class t_edition_test : public QObject {
    Q_OBJECT
  private slots:
    void modifier_valider_enregistrer_et_relire();
    void une_position_refusee_garde_l_ancien_texte();
    void ajouter_une_route_dessinee_sur_le_radar();
    void un_ajout_refuse_ne_change_aucune_ligne();
    void supprimer_une_route_en_entier();
    void deux_modes_a_la_fois_valident_dans_l_ordre();
    void modifier_sans_element_choisi_est_refuse();
    void modifier_un_define_relit_le_secteur();
    void le_nom_pointe_sur_le_radar_remplit_les_deux_boites();
    void les_boites_info_ecrivent_leur_ligne();
    void la_position_du_controle_vient_du_dernier_clic_radar();
    void la_position_prise_l_est_une_fois_au_lieu_du_clic();
};

void t_edition_test::modifier_valider_enregistrer_et_relire()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env);
    choisir_element(env, 1, QStringLiteral("TOU ")); // line 14

    // SpeedButton1 starts modify mode: the label reads MODIFICATION, Button_valid appears, and
    // adding and deleting are disabled until validation.
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    QCOMPARE(etiquette(e, "Label_avert")->text(), QStringLiteral("MODIFICATION"));
    QVERIFY(!bouton(e, "Button_valid")->isHidden());
    QVERIFY(!bouton(e, "SpeedButton2")->isEnabled() && !bouton(e, "SpeedButton3")->isEnabled());
    boite(e, "Edit_lat1")->setText(QStringLiteral("N045.11.00.000"));
    boite(e, "Edit_long1")->setText(QStringLiteral("E005.10.00.000"));
    boite(e, "Edit_comment")->setText(QStringLiteral("modifié"));
    // The frequency 117.700 is not typed, yet it is kept from the old line. Only the identifier,
    // the position and the comment after ';' are rewritten.
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);

    const QString attendue = QStringLiteral("TOU  117.700 N045.11.00.000 E005.10.00.000 ;modifié");
    QCOMPARE(ligne(e, 13), attendue);
    // The neighbouring rows, the [VOR] header and the next VOR, must not move.
    QCOMPARE(ligne(e, 12), QStringLiteral("[VOR]"));
    QCOMPARE(ligne(e, 14), QStringLiteral("abc  114.000 N045.20.00.000 E005.20.00.000 ;"));
    QVERIFY(env.interactions.messages.isEmpty());
    // Validation ends the mode, so the checked button, the disabled buttons, Button_valid and the
    // label all return to rest.
    QVERIFY(!env.selection().mode_modification && !bouton(e, "SpeedButton1")->isChecked());
    QVERIFY(bouton(e, "SpeedButton2")->isEnabled() && bouton(e, "SpeedButton3")->isEnabled());
    QVERIFY(bouton(e, "Button_valid")->isHidden());
    QVERIFY(etiquette(e, "Label_avert")->text().isEmpty());
    QVERIFY(e.secteur_modifie());
    exit_demande_d_enregistrer(env);

    const QString copie = env.chemin(QStringLiteral("modifie.SCT"));
    // enregistrer_secteur takes its target path from this queue rather than from a real file
    // dialog.
    env.interactions.fichiers.push_back(copie);
    QVERIFY(e.enregistrer_secteur());
    QVERIFY(
        env.lire(QStringLiteral("modifie.SCT")).contains("TOU  117.700 N045.11.00.000 E005.10.00.000 ;modifi\xE9\r\n"));

    // charger_secteur also asks for a file, so the same path is queued a second time.
    env.interactions.fichiers.push_back(copie);
    e.charger_secteur();
    const VOR& tou = env.programme.document.secteur().liste_vor.at(0);
    QCOMPARE(tou.position.lat, 45.0f + 11.0f / 60.0f);
    QCOMPARE(tou.commentaire, std::string("modifi\xE9"));
}

void t_edition_test::une_position_refusee_garde_l_ancien_texte()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env);
    choisir_element(env, 1, QStringLiteral("TOU "));
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    boite(e, "Edit_id1")->setText(QStringLiteral("TOV"));
    boite(e, "Edit_lat1")->setText(QStringLiteral("N045.11"));
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
    // The identifier TOV is accepted, but "N045.11" is refused as a latitude. The row gets the new
    // identifier with the old position text, and the parsed latitude stays 45 + 10/60.
    QCOMPARE(env.interactions.messages, QStringList{erreur_coordonnees});
    QCOMPARE(ligne(e, 13), QStringLiteral("TOV  117.700 N045.10.00.000 E005.10.00.000"));
    QCOMPARE(env.programme.document.secteur().liste_vor[0].position.lat, 45.0f + 10.0f / 60.0f);
}

void t_edition_test::ajouter_une_route_dessinee_sur_le_radar()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    TForm1& radar = *env.fenetres.form1;
    env.charger(QStringLiteral("editeur.sct"));
    env.interactions.messages.clear();
    // Section 6 is the one whose elements are read into liste_sid.
    e.choisir_section(6);
    QVERIFY(bouton(e, "SpeedButton2")->isEnabled());

    QTest::mouseClick(bouton(e, "SpeedButton2"), Qt::LeftButton);
    QCOMPARE(etiquette(e, "Label_avert")->text(), QStringLiteral("AJOUT"));
    // Adding a route switches the radar into line input, so clicks draw segments instead of
    // picking positions.
    QVERIFY(radar.etat.saisie_lignes && radar.segment_ouvert);
    boite(e, "Edit_id1")->setText(QStringLiteral("NOUV"));
    for (QPoint p : {QPoint(100, 100), QPoint(200, 120), QPoint(250, 200)})
        cliquer_radar(radar, p);
    // Each click after the first closes a segment from the previous click. Three clicks therefore
    // give 2 segments, and segments[0] runs from (100,100) to (200,120) once projected back.
    QCOMPARE(radar.etat.segments_saisis.size(), std::size_t{2});
    const std::vector<t_segment> segments = radar.etat.segments_saisis;

    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
    // The read after the addition reports the file's bad line again.
    QCOMPARE(env.interactions.messages.size(), 1);
    QVERIFY(env.interactions.messages.front().startsWith(QStringLiteral("erreur de coordonnée ligne: \n16: ")));
    // No SID was chosen: the new one ends the section, after ALPHA1.
    const t_secteur& s = env.programme.document.secteur();
    // The two new rows push [GEO] from row 25 to row 27. The file's 29 rows become 31.
    QCOMPARE(vue(e, "ListBox3")->model()->rowCount(), 31);
    const std::string debut = "NOUV" + std::string(21, ' ') + " ";
    // The first row of a route holds the name padded to 25 characters, a space, then both ends of
    // its first segment. The following rows leave those 26 characters blank.
    QCOMPARE(ligne(e, 25), vers_qt(debut + texte_point(segments[0].point1) + " " + texte_point(segments[0].point2)));
    QCOMPARE(ligne(e, 26).left(26), QString(26, QLatin1Char(' ')));
    QCOMPARE(ligne(e, 27), QStringLiteral("[GEO]"));
    QCOMPARE(s.liste_sid.size(), std::size_t{3});
    QCOMPARE(s.liste_sid[2].points.size(), std::size_t{2});
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 25);
    QVERIFY(!env.selection().mode_ajout && !radar.etat.saisie_lignes && bouton(e, "Button_valid")->isHidden());
    exit_demande_d_enregistrer(env);

    const QString copie = env.chemin(QStringLiteral("ajout.SCT"));
    env.interactions.fichiers.push_back(copie);
    QVERIFY(e.enregistrer_secteur());
    env.interactions.fichiers.push_back(copie);
    e.charger_secteur();
    const ROUTE& relue = env.programme.document.secteur().liste_sid.at(2);
    QCOMPARE(relue.nom, "NOUV" + std::string(21, ' '));
    QCOMPARE(relue.points.size(), std::size_t{2});
    // After the reread, the second point sits on row 26. Its `ligne` is 27, so the parsed line
    // numbers are 1-based.
    QCOMPARE(relue.points[1].ligne, 27);
}

void t_edition_test::un_ajout_refuse_ne_change_aucune_ligne()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env);
    choisir_element(env, 1, QStringLiteral("BOR "));
    // Snapshot of the sector text, used to prove that a refused addition writes nothing.
    const std::vector<std::string> avant = env.programme.document.secteur().texte_secteur.en_chaines();
    QTest::mouseClick(bouton(e, "SpeedButton2"), Qt::LeftButton);
    // Add mode clears the boxes, so the chosen BOR's values are not carried into the new element.
    QVERIFY(boite(e, "Edit_id1")->text().isEmpty() && boite(e, "Edit_lat1")->text().isEmpty());
    boite(e, "Edit_id1")->setText(QStringLiteral("NEW"));
    boite(e, "Edit_lat1")->setText(QStringLiteral("N045.50"));
    boite(e, "Edit_long1")->setText(QStringLiteral("E005.50.00.000"));
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
    QCOMPARE(env.interactions.messages, QStringList{erreur_coordonnees});
    QCOMPARE(env.programme.document.secteur().texte_secteur.en_chaines(), avant);
    // Even when validation is refused, the mode ends and the sector stays unmodified.
    QVERIFY(!env.selection().mode_ajout && etiquette(e, "Label_avert")->text().isEmpty());
    QVERIFY(!e.secteur_modifie());
}

void t_edition_test::supprimer_une_route_en_entier()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // Clicking a text row directly, without going through the section menu, also selects the
    // element it belongs to.
    cliquer_rang(vue(e, "ListBox3"), 23); // ZULU1's line lists the SIDs and enables the buttons
    QString titre, question;
    // Stands in for the confirmation dialog. It assumes the dialog is a TForm_message2, records
    // its title and question, and answers OK so the deletion goes ahead.
    env.interactions.dialogue = [&](QDialog& d) {
        titre = d.windowTitle();
        question = static_cast<TForm_message2&>(d).Label1->text();
        return resultat_ok;
    };
    QTest::mouseClick(bouton(e, "SpeedButton3"), Qt::LeftButton);
    QCOMPARE(etiquette(e, "Label_avert")->text(), QStringLiteral("SUPPRESSION"));
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);

    QCOMPARE(titre, QStringLiteral("suppression"));
    QCOMPARE(question, QStringLiteral("Voulez vous supprimer leSID en entier ?"));
    // Deleting ZULU1 removes its single row, so 29 rows become 28 and ALPHA1 moves up into row 23.
    QCOMPARE(vue(e, "ListBox3")->model()->rowCount(), 28);
    QCOMPARE(ligne(e, 23).left(6), QStringLiteral("ALPHA1"));
    QCOMPARE(env.programme.document.secteur().liste_sid.size(), std::size_t{1});
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 23);
    // Only ALPHA1 is left in the SID list, and the selection stays on the row where ZULU1 was.
    QCOMPARE(liste(e, "ListBox1")->count(), 1);
    QVERIFY(!env.selection().mode_suppression && bouton(e, "SpeedButton1")->isEnabled() &&
            bouton(e, "SpeedButton2")->isEnabled());
    exit_demande_d_enregistrer(env);
}

void t_edition_test::deux_modes_a_la_fois_valident_dans_l_ordre()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env);
    choisir_element(env, 1, QStringLiteral("TOU "));
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    // A new choice enables the buttons again; AJOUTER raises MODIFIER
    // without ending modify mode.
    choisir_element(env, 1, QStringLiteral("ABD ")); // line 17
    // Modify mode stays set in the selection even though SpeedButton1 is unchecked. Validation
    // then runs both modes on the same boxes.
    QTest::mouseClick(bouton(e, "SpeedButton2"), Qt::LeftButton);
    QVERIFY(env.selection().mode_modification && env.selection().mode_ajout && !bouton(e, "SpeedButton1")->isChecked());
    boite(e, "Edit_id1")->setText(QStringLiteral("ABE"));
    boite(e, "Edit_id2")->setText(QStringLiteral("112.100"));
    boite(e, "Edit_lat1")->setText(QStringLiteral("N045.41.00.000"));
    boite(e, "Edit_long1")->setText(QStringLiteral("E005.41.00.000"));
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);

    // The modification rewrote ABD's line, then the addition followed it.
    QCOMPARE(ligne(e, 16), QStringLiteral("ABE  112.100 N045.41.00.000 E005.41.00.000"));
    // The copy is inserted right after the modified element, before the [NDB] header, and the VOR
    // count grows from 4 to 5.
    QCOMPARE(ligne(e, 17), QStringLiteral("ABE  112.100 N045.41.00.000 E005.41.00.000"));
    QCOMPARE(ligne(e, 18), QStringLiteral("[NDB]"));
    QCOMPARE(env.programme.document.secteur().liste_vor.size(), std::size_t{5});
    QVERIFY(!env.selection().mode_modification && !env.selection().mode_ajout && bouton(e, "Button_valid")->isHidden());
}

void t_edition_test::modifier_sans_element_choisi_est_refuse()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env);
    choisir_element(env, 1, QStringLiteral("TOU "));
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    // Another section listed while the mode is on: its table has no
    // element at TOU's index that the user chose.
    e.choisir_section(2);
    QVERIFY(env.selection().mode_modification && !bouton(e, "Button_valid")->isHidden());
    boite(e, "Edit_id1")->setText(QStringLiteral("XX"));
    const std::vector<std::string> avant = env.programme.document.secteur().texte_secteur.en_chaines();
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
    // The refusal also ends the mode, and the unchanged text shows that nothing was half-applied.
    QCOMPARE(env.interactions.messages, QStringList{QStringLiteral("sélectionnez d'abord l'élément à modifier")});
    QCOMPARE(env.programme.document.secteur().texte_secteur.en_chaines(), avant);
    QVERIFY(!env.selection().mode_modification && bouton(e, "Button_valid")->isHidden());
}

void t_edition_test::modifier_un_define_relit_le_secteur()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env);
    choisir_element(env, code_define, QStringLiteral("COTE"));
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    boite(e, "Edit_id1")->setText(QStringLiteral("rive"));
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);

    // The colour comes from the box's background, tinted with the define's.
    QCOMPARE(ligne(e, 1), QStringLiteral("#define rive clLime"));
    const t_secteur& s = env.programme.document.secteur();
    // The read stores define names in uppercase, so "rive" comes back as "RIVE".
    QCOMPARE(s.liste_define.at(0).nom, std::string("RIVE"));
    // The lines that used the old name lose its colour at the read.
    QCOMPARE(s.liste_geo.at(0).nom_couleur, std::string());
    // After the reread the editor reselects the edited define in its section, list and text row.
    QCOMPARE(env.selection().section_courante, t_section::define);
    QCOMPARE(liste(e, "ListBox1")->currentItem()->text(), QStringLiteral("RIVE"));
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 1);
    QVERIFY(!env.selection().mode_modification);
}

void t_edition_test::le_nom_pointe_sur_le_radar_remplit_les_deux_boites()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    TForm1& radar = *env.fenetres.form1;
    env.charger(QStringLiteral("editeur.sct"));
    choisir_element(env, 6, QStringLiteral("ZULU1                    "), 0);
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    // Drawing sets up the projection. Without it, the pixel computed for TOU would not match what
    // the click resolves.
    radar.dessiner_radar();
    const t_pixel tou = projeter(env.programme.vue, env.programme.document.secteur().liste_vor[0].position);
    // A click 2 pixels right and 1 pixel up of TOU's own pixel still picks TOU, so picking by name
    // allows a small distance.
    cliquer_radar(radar, QPoint(tou.x + 2, tou.y - 1));
    QCOMPARE(e.nom_pointe(), std::string("TOU "));

    // Clicking either box of the second position fills both with the pointed name instead of
    // coordinates.
    QTest::mouseClick(boite(e, "Edit_lat2"), Qt::LeftButton);
    QCOMPARE(boite(e, "Edit_lat2")->text(), QStringLiteral("TOU "));
    QCOMPARE(boite(e, "Edit_long2")->text(), QStringLiteral("TOU "));
    boite(e, "Edit_lat1")->setText(QStringLiteral("N045.00.00.000"));
    boite(e, "Edit_long1")->setText(QStringLiteral("E005.00.00.000"));
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
    // A named point is written as its name padded to 14 characters, the width of a coordinate such
    // as N045.00.00.000. The name replaces both the latitude and the longitude fields.
    const QString tou_14 = QStringLiteral("TOU") + QString(11, QLatin1Char(' '));
    QCOMPARE(ligne(e, 23),
             QStringLiteral("ZULU1                     N045.00.00.000 E005.00.00.000 ") + tou_14 + " " + tou_14);
    // The parsed segment end takes TOU's actual position, not the name text.
    QCOMPARE(env.programme.document.secteur().liste_sid[0].points[0].point2,
             env.programme.document.secteur().liste_vor[0].position);
}

void t_edition_test::les_boites_info_ecrivent_leur_ligne()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    // With no sector loaded, editing an info box must not add a row.
    boite(e, "Edit_NOM")->setText(QStringLiteral("AVANT")); // no sector: no line
    QCOMPARE(vue(e, "ListBox3")->model()->rowCount(), 0);

    env.charger(QStringLiteral("editeur.sct"));
    QVERIFY(!e.secteur_modifie());
    boite(e, "Edit_NOM")->setText(QStringLiteral("SECTEUR SUD"));
    // Row 2 is the [INFO] header, and the name box writes the row just after it. The next info
    // row, NORD_CTR, is untouched.
    QCOMPARE(ligne(e, 3), QStringLiteral("SECTEUR SUD"));
    QCOMPARE(ligne(e, 2), QStringLiteral("[INFO]"));
    QCOMPARE(ligne(e, 4), QStringLiteral("NORD_CTR"));
    // The sector's value is its line's, as the next read would find it.
    QCOMPARE(env.programme.document.secteur().info[0], std::string("SECTEUR SUD"));
    QVERIFY(e.secteur_modifie());

    choisir_element(env, 1, QStringLiteral("TOU "));
    // An info box selects its own text row, here row 8. This drops the current section and empties
    // ListBox1.
    QTest::mouseClick(boite(e, "Edit_mnparlat"), Qt::LeftButton);
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 8);
    QCOMPARE(env.selection().section_courante, t_section::aucune);
    QCOMPARE(liste(e, "ListBox1")->count(), 0);
}

void t_edition_test::la_position_du_controle_vient_du_dernier_clic_radar()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    TForm1& radar = *env.fenetres.form1;
    // With no sector loaded, clicking a control-position box asks nothing. imprevus stays empty,
    // which shows that no unscripted question or dialog was raised.
    QTest::mouseClick(boite(e, "Edit_latctrl"), Qt::LeftButton); // no sector: nothing asked
    QVERIFY(env.interactions.imprevus.isEmpty());

    env.charger(QStringLiteral("editeur.sct"));
    radar.dessiner_radar();
    cliquer_radar(radar, QPoint(40, 30));
    const t_texte_coord attendu = ecrire_coord(projeter_inverse(env.programme.vue, t_pixel{40, 30}));

    // Answering non leaves the control position as read from the file.
    env.interactions.reponses.push_back(t_reponse::non);
    QTest::mouseClick(boite(e, "Edit_longctrl"), Qt::LeftButton);
    QCOMPARE(boite(e, "Edit_latctrl")->text(), QStringLiteral("N045.00.00.000"));
    QCOMPARE(env.interactions.questions.back(), QStringLiteral("voulez vous modifier la position du contrôle?"));

    QString question;
    // This time the question goes through a TForm_message2 dialog. Accepting it writes the last
    // radar click into rows 6 and 7 and into both control boxes.
    env.interactions.dialogue = [&](QDialog& d) {
        question = static_cast<TForm_message2&>(d).Label1->text();
        return resultat_ok;
    };
    QTest::mouseClick(boite(e, "Edit_latctrl"), Qt::LeftButton);
    QCOMPARE(question, QStringLiteral("voulez vous modifier la position du contrôle?"));
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 6);
    QCOMPARE(ligne(e, 6), vers_qt(attendu.lat));
    QCOMPARE(ligne(e, 7), vers_qt(attendu.lon));
    QCOMPARE(boite(e, "Edit_longctrl")->text(), vers_qt(attendu.lon));
}

// A radar click in edit mode is taken by the first position box clicked,
// as the place under the cursor when the radar was clicked, and by no box
// after it: a latitude typed by hand stays. The radar's status bar says
// what a box will take until one takes it.
void t_edition_test::la_position_prise_l_est_une_fois_au_lieu_du_clic()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env);
    TForm1& radar = *env.fenetres.form1;
    choisir_element(env, 1, QStringLiteral("TOU "));
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    radar.dessiner_radar();
    // The status bar is empty before any radar click in this mode.
    QVERIFY(radar.panneau2->text().isEmpty());
    cliquer_radar(radar, QPoint(40, 30));
    const t_texte_coord attendu = ecrire_coord(projeter_inverse(env.programme.vue, t_pixel{40, 30}));
    const QString annonce = QStringLiteral("position prise : ") + vers_qt(attendu.lat + " " + attendu.lon) +
                            QStringLiteral(" ; cliquez dans une case de position pour la reporter");
    QCOMPARE(radar.panneau2->text(), annonce);

    // The view moved and the mouse too: the place clicked stays the one taken.
    env.programme.vue.centre_vue.lat += 0.5f;
    radar.dessiner_radar();
    QTest::mouseMove(radar.zone_radar(), QPoint(200, 150));
    QCOMPARE(radar.panneau2->text(), annonce);

    // Clicking the longitude box fills both lat1 and long1 and clears the status bar, which marks
    // the click as used.
    QTest::mouseClick(boite(e, "Edit_long1"), Qt::LeftButton);
    QCOMPARE(boite(e, "Edit_lat1")->text(), vers_qt(attendu.lat));
    QCOMPARE(boite(e, "Edit_long1")->text(), vers_qt(attendu.lon));
    QVERIFY(radar.panneau2->text().isEmpty());

    // Typed by hand, then another box clicked: nothing is taken again.
    boite(e, "Edit_lat1")->setText(QStringLiteral("N045.11.00.000"));
    QTest::mouseClick(boite(e, "Edit_long1"), Qt::LeftButton);
    QTest::mouseClick(boite(e, "Edit_lat1"), Qt::LeftButton);
    QCOMPARE(boite(e, "Edit_lat1")->text(), QStringLiteral("N045.11.00.000"));
    QCOMPARE(boite(e, "Edit_long1")->text(), vers_qt(attendu.lon));

    // The mode ended, the radar's click is no longer offered to the boxes.
    cliquer_radar(radar, QPoint(60, 50));
    // The new click is announced again, because modify mode is still on.
    QVERIFY(!radar.panneau2->text().isEmpty());
    // Unchecking SpeedButton1 leaves modify mode, and the pending position is withdrawn from the
    // status bar.
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    QVERIFY(radar.panneau2->text().isEmpty());
}

// Provides main, which creates the Qt application and runs every private slot of t_edition_test.
QTEST_MAIN(t_edition_test)
#include "edition_test.moc"
