/*
 * Drives the sector editor window through its menu actions and direct calls, always inside a
 * t_environnement whose queued files and answers stand in for dialogs and whose recorded messages
 * and questions are checked afterwards. It covers loading, failed or refused loads that leave the
 * previous sector intact, the element list per section and the edit area's layout, the exclusive
 * tool buttons, and saving. For saving, it checks the folder proposed, the bytes written, failures
 * that change nothing, and the question asked when the file changed on disk since it was read. It
 * ends with merging a second sector.
 */
#include "environnement.h"
#include "fenetres/communes/fenetre_message.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"
#include "limite_ecriture.h"
#include "model/cp1252.h"
#include "reglages/texte_qt.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QToolButton>
#include <QtTest>

namespace {

QString ligne_choisie(const QListView* liste)
{
    // An empty string when the list has no current row, which is what the STAR-absent case
    // expects.
    return liste->currentIndex().isValid() ? liste->currentIndex().data().toString() : QString();
}

} // namespace

class t_editeur_test : public QObject {
    Q_OBJECT
  private slots:
    void charger_secteur_remplit_listes_titres_et_erreurs();
    void un_fichier_illisible_laisse_le_secteur_charge();
    void un_fichier_qui_n_est_pas_du_texte_est_refuse_data();
    void un_fichier_qui_n_est_pas_du_texte_est_refuse();
    void les_elements_d_une_section_data();
    void les_elements_d_une_section();
    void la_zone_d_edition_suit_la_section();
    void choisir_une_section_efface_la_surbrillance_precedente();
    void un_seul_bouton_enfonce_et_tous_peuvent_etre_leves();
    void enregistrer_secteur_part_du_dossier_secteurs();
    void un_enregistrement_rate_ne_change_rien_data();
    void un_enregistrement_rate_ne_change_rien();
    void un_fichier_change_sur_le_disque_n_est_ecrase_que_sur_oui_data();
    void un_fichier_change_sur_le_disque_n_est_ecrase_que_sur_oui();
    void ajouter_secteur_fusionne_et_reecrit_le_texte();
};

void t_editeur_test::charger_secteur_remplit_listes_titres_et_erreurs()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.interactions.fichiers.push_back(fixture(QStringLiteral("editeur.sct")));
    action(e, "chargersecteur1")->trigger();

    // The open dialog is offered the starting folder; after loading, dossier_ouverture follows the
    // chosen file's folder.
    QCOMPARE(env.interactions.dossiers_proposes, QStringList{env.programme.dossier_depart});
    QCOMPARE(env.programme.dossier_ouverture,
             QDir::toNativeSeparators(QFileInfo(fixture(QStringLiteral("editeur.sct"))).absolutePath()));
    QCOMPARE(vue(e, "ListBox3")->model()->rowCount(), 29);
    QCOMPARE(vue(e, "ListBox3")->model()->index(0, 0).data().toString(),
             QStringLiteral("; secteur des essais des fenêtres"));
    QCOMPARE(vue(e, "ListBox3")->model()->index(15, 0).data().toString(), QStringLiteral("BOR  113.500 N045.30"));
    QCOMPARE(entrees(liste(e, "ListBox4")), (QStringList{"INFO", "VOR", "NDB", "RUNWAY", "SID", "GEO"}));
    QCOMPARE(entrees(liste(e, "ListBox5")), QStringList{QStringLiteral("16")});
    QCOMPARE(env.interactions.messages.size(), 1);
    QVERIFY(env.interactions.messages.front().startsWith(QStringLiteral("erreur de coordonnée ligne: \n16: ")));

    QCOMPARE(e.windowTitle(), QStringLiteral("SECTEUR NORD"));
    QCOMPARE(env.fenetres.form1->windowTitle(),
             QStringLiteral("SECTEUR NORD NORD_CTR déclinaison magnétique:2      visu: 100nm"));
    QCOMPARE(boite(e, "Edit_NOM")->text(), QStringLiteral("SECTEUR NORD"));
    QCOMPARE(boite(e, "Edit_latctrl")->text(), QStringLiteral("N045.00.00.000"));
    QCOMPARE(boite(e, "Edit_scale")->text(), QStringLiteral("1"));
    QVERIFY(env.programme.document.secteur().secteur_charge);
    QVERIFY(!env.fenetres.form_message->isVisible());
    QVERIFY(!e.secteur_modifie());
}

void t_editeur_test::un_fichier_illisible_laisse_le_secteur_charge()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // Clears the error message that the fixture's load produced, so only the new failure is
    // counted.
    env.interactions.messages.clear();

    env.interactions.fichiers.push_back(env.chemin(QStringLiteral("absent.sct")));
    e.charger_secteur();
    QCOMPARE(env.interactions.messages.size(), 1);
    QVERIFY(env.interactions.messages.front().contains(QStringLiteral("absent.sct")));
    QVERIFY(!env.fenetres.form_message->isVisible());
    // The failed load leaves the title, the 29 text rows, the four VORs and the file path of the
    // previous sector.
    QCOMPARE(e.windowTitle(), QStringLiteral("SECTEUR NORD"));
    QCOMPARE(vue(e, "ListBox3")->model()->rowCount(), 29);
    QCOMPARE(env.programme.document.secteur().liste_vor.size(), std::size_t{4});
    QCOMPARE(env.programme.document.secteur().fichier_secteur, vers_chemin(fixture(QStringLiteral("editeur.sct"))));
}

void t_editeur_test::un_fichier_qui_n_est_pas_du_texte_est_refuse_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("motif");
    // Bytes that are not text, with a run of zero bytes, followed by a section header. The header
    // must not make the file count as a sector.
    const QByteArray binaire = QByteArray("\x7F"
                                          "ELF\x02\x01\x01",
                                          7) +
                               QByteArray(64, '\0') + "[VOR]\r\n";
    // "[INFO]" in UTF-16 little-endian with its byte-order mark.
    const QByteArray utf16("\xFF\xFE[\0I\0N\0F\0O\0]\0\r\0\n\0", 18);
    // Five rows: the binary file for charger, ajouter and importer, and the UTF-16 file for the
    // first two only.
    for (const QString& commande : {QStringLiteral("charger"), QStringLiteral("ajouter"), QStringLiteral("importer")}) {
        QTest::addRow("%s binaire", qPrintable(commande))
            << commande << binaire << QStringLiteral("n'est pas un fichier texte");
        // The import reads UTF-16 (tests/fenetres/export_test.cpp).
        if (commande != QStringLiteral("importer"))
            QTest::addRow("%s UTF-16", qPrintable(commande)) << commande << utf16 << QStringLiteral("UTF-16");
    }
}

// A program or a UTF-16 text chosen by mistake is refused with one message
// naming it; the sector loaded before stays whole and unmodified.
void t_editeur_test::un_fichier_qui_n_est_pas_du_texte_est_refuse()
{
    QFETCH(QString, commande);
    QFETCH(QByteArray, octets);
    QFETCH(QString, motif);
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    env.interactions.messages.clear();
    // A copy of the text as strings, to prove afterwards that no line changed.
    const std::vector<std::string> texte_avant = env.programme.document.secteur().texte_secteur.en_chaines();

    const QString chemin = env.chemin(QStringLiteral("pas_un_secteur.sct"));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    env.interactions.fichiers.push_back(chemin);
    if (commande == QStringLiteral("charger"))
        action(e, "chargersecteur1")->trigger();
    else if (commande == QStringLiteral("ajouter"))
        action(e, "ajoutersecteur1")->trigger();
    else
        action(e, "importersecteur1")->trigger();

    QCOMPARE(env.interactions.messages.size(), 1);
    QVERIFY2(env.interactions.messages.front().contains(motif), qPrintable(env.interactions.messages.front()));
    QVERIFY(env.interactions.messages.front().contains(QStringLiteral("pas_un_secteur.sct")));
    QVERIFY(!env.fenetres.form_message->isVisible());
    QCOMPARE(e.windowTitle(), QStringLiteral("SECTEUR NORD"));
    QCOMPARE(env.programme.document.secteur().texte_secteur.en_chaines(), texte_avant);
    QCOMPARE(env.programme.document.secteur().liste_vor.size(), std::size_t{4});
    QVERIFY(!e.secteur_modifie());
    // The refused file is left untouched on disk.
    QCOMPARE(env.lire(QStringLiteral("pas_un_secteur.sct")), octets);
    // Nothing was recorded among the interactions the environment did not expect.
    QVERIFY(env.interactions.imprevus.isEmpty());
}

// code selects a section: 1 VOR, 5 RUNWAY, 6 SID, 7 STAR, 13 GEO, 14 DEFINE. ajouter says whether
// SpeedButton2 is enabled for that section; entete is the line expected to be selected in the
// text.
void t_editeur_test::les_elements_d_une_section_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QString>("entete");
    QTest::addColumn<bool>("ajouter");
    // Sorted without regard to letter case: "abc" comes before "ABD"; the
    // name column keeps its blanks.
    QTest::newRow("VOR") << 1 << QStringList{"abc ", "ABD ", "BOR ", "TOU "} << "[VOR]" << false;
    // Runways in file order, raw columns with their blanks.
    QTest::newRow("RUNWAY") << 5 << QStringList{"31 -13 ", "04 -22 "} << "[RUNWAY]" << false;
    QTest::newRow("SID") << 6 << QStringList{"ALPHA1                   ", "ZULU1                    "} << "[SID]"
                         << true;
    // One entry per colour name, letter case ignored; RIVIERE is defined
    // nowhere, so its lines have an empty name.
    QTest::newRow("GEO") << 13 << QStringList{"", "COTE"} << "[GEO]" << true;
    QTest::newRow("DEFINE") << 14 << QStringList{"COTE"} << "#define COTE 65280" << false;
    // No [STAR] in the file: an empty list and no line selected.
    QTest::newRow("STAR absent") << 7 << QStringList{} << "" << true;
}

void t_editeur_test::les_elements_d_une_section()
{
    QFETCH(int, code);
    QFETCH(QStringList, attendus);
    QFETCH(QString, entete);
    QFETCH(bool, ajouter);
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));

    // The menu action for a section is named elements_ followed by its code.
    action(e, qPrintable(QStringLiteral("elements_%1").arg(code)))->trigger();
    QCOMPARE(entrees(liste(e, "ListBox1")), attendus);
    QCOMPARE(code_de(env.selection().section_courante), code);
    // A selection is in progress only when the section has elements.
    QCOMPARE(env.selection().selection_en_cours, !attendus.isEmpty());
    QCOMPARE(ligne_choisie(vue(e, "ListBox3")), entete);
    // Right after choosing a section, the buttons that act on a chosen element stay disabled.
    QVERIFY(!bouton(e, "SpeedButton1")->isEnabled());
    QVERIFY(!bouton(e, "SpeedButton3")->isEnabled());
    QCOMPARE(bouton(e, "SpeedButton2")->isEnabled(), ajouter);
    // Only codes 1 to 13 have a name in noms_sections shown in Label_element, and an entry in
    // ListBox4 current when the section exists.
    if (code >= 1 && code <= 13) {
        QCOMPARE(etiquette(e, "Label_element")->text(),
                 vers_qt(env.programme.parametres.noms_sections[std::size_t(code)]));
        QCOMPARE(liste(e, "ListBox4")->currentItem() != nullptr, !entete.isEmpty());
    }
}

void t_editeur_test::la_zone_d_edition_suit_la_section()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    QVERIFY(!boite(e, "Edit_id1")->isVisible());
    QVERIFY(!liste(e, "ListBox2")->isVisible());

    // Code 5 gives the runway layout: a second position row with its button, and id fields 2 and 4
    // without the second id label.
    e.remplir_liste(5);
    QCOMPARE(etiquette(e, "Label_id1")->text(), QStringLiteral("piste"));
    QCOMPARE(etiquette(e, "Label_id3")->text(), QStringLiteral("heading"));
    QVERIFY(!etiquette(e, "Label_id2")->isVisible() && boite(e, "Edit_id2")->isVisible() &&
            boite(e, "Edit_id4")->isVisible());
    QVERIFY(!etiquette(e, "Label_pos2")->isVisible() && boite(e, "Edit_lat2")->isVisible() &&
            bouton(e, "Button2")->isVisible());

    // Code 13 gives the GEO layout: start and end positions, disabled id fields 2 and 3, and
    // ListBox2 in place of the comment field.
    e.remplir_liste(13);
    QCOMPARE(etiquette(e, "Label_id1")->text(), QStringLiteral("nature"));
    QCOMPARE(etiquette(e, "Label_pos1")->text(), QStringLiteral("debut"));
    QCOMPARE(etiquette(e, "Label_pos2")->text(), QStringLiteral("fin"));
    QVERIFY(boite(e, "Edit_id2")->isVisible() && !boite(e, "Edit_id2")->isEnabled() &&
            !boite(e, "Edit_id3")->isEnabled());
    QVERIFY(!boite(e, "Edit_id4")->isVisible() && !boite(e, "Edit_comment")->isVisible() &&
            liste(e, "ListBox2")->isVisible());

    // Code 14 keeps only the enabled id 3 field and hides the positions.
    e.remplir_liste(14);
    QVERIFY(boite(e, "Edit_id3")->isEnabled() && !boite(e, "Edit_id2")->isVisible() &&
            !boite(e, "Edit_lat1")->isVisible());
    QCOMPARE(etiquette(e, "Label_element")->text(), QStringLiteral("define"));

    // Code 0 keeps the layout and disables the edit buttons.
    e.remplir_liste(0);
    QVERIFY(boite(e, "Edit_id3")->isVisible());
    QVERIFY(etiquette(e, "Label_element")->text().isEmpty());
    QVERIFY(!bouton(e, "SpeedButton2")->isEnabled());
}

void t_editeur_test::choisir_une_section_efface_la_surbrillance_precedente()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // Hidden beforehand so the test can show that choosing section 6 makes its colour visible
    // again.
    env.programme.parametres.couleurs[6].visible = false;

    e.remplir_liste(6);
    QVERIFY(env.programme.parametres.couleurs[6].visible);
    // A route selected as the editor's element selection leaves it.
    env.selection().element_courant = 1;
    env.selection().segment_courant = 0;
    env.selection().element_choisi = env.selection().segment_choisi = true;
    QVERIFY(env.montre().route_montree(t_section::sid, 1));
    // Switching to section 1 drops the shown route and resets the segment to -1.
    e.remplir_liste(1);
    QVERIFY(!env.montre().route_montree(t_section::sid, 1));
    QCOMPARE(env.montre().segment, -1);
    QCOMPARE(env.selection().section_courante, t_section::vor);
}

void t_editeur_test::un_seul_bouton_enfonce_et_tous_peuvent_etre_leves()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    QAbstractButton* const boutons[] = {bouton(e, "SpeedButton1"), bouton(e, "SpeedButton2"), bouton(e, "SpeedButton3"),
                                        bouton(e, "SpeedButton4")};
    // The buttons start disabled when no sector is loaded, so they are enabled for the clicks to
    // work.
    for (QAbstractButton* b : boutons)
        b->setEnabled(true);
    int basculements_du_premier = 0;
    // Counts each toggled signal of the first button, including any from it being raised.
    connect(bouton(e, "SpeedButton1"), &QToolButton::toggled, [&] { ++basculements_du_premier; });

    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    QTest::mouseClick(bouton(e, "SpeedButton4"), Qt::LeftButton);
    // Pressing the fourth button raises the first, so at most one button is pressed.
    QVERIFY(!bouton(e, "SpeedButton1")->isChecked() && bouton(e, "SpeedButton4")->isChecked());
    // The raised button's own command does not run.
    QCOMPARE(basculements_du_premier, 1);
    // Clicking the pressed button again raises it, leaving none pressed.
    QTest::mouseClick(bouton(e, "SpeedButton4"), Qt::LeftButton);
    for (QAbstractButton* b : boutons)
        QVERIFY(!b->isChecked());
}

void t_editeur_test::enregistrer_secteur_part_du_dossier_secteurs()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    env.modifier_nom(QStringLiteral("SECTEUR MODIFIÉ"));
    QVERIFY(e.secteur_modifie());

    const QString copie = env.chemin(QStringLiteral("copie.SCT"));
    env.interactions.fichiers.push_back(copie);
    action(e, "enregistrersecteur1")->trigger();
    // The save dialog starts in the secteurs folder under the starting folder, not in the folder
    // the sector came from.
    QCOMPARE(env.interactions.dossiers_proposes.back(),
             env.programme.dossier_depart + QDir::separator() + QStringLiteral("secteurs"));
    QFile original(fixture(QStringLiteral("editeur.sct")));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray attendu = original.readAll();
    // The file must be the original byte for byte apart from the name line, with É as its single
    // Windows-1252 byte and CRLF endings kept.
    attendu.replace("\r\nSECTEUR NORD\r\n", "\r\nSECTEUR MODIFIÉ\r\n"_cp1252);
    QCOMPARE(env.lire(QStringLiteral("copie.SCT")), attendu);
    QCOMPARE(env.programme.document.secteur().fichier_secteur, vers_chemin(copie));
    // Saving records the new path and clears the modified state.
    QVERIFY(!e.secteur_modifie());
}

void t_editeur_test::un_enregistrement_rate_ne_change_rien_data()
{
    QTest::addColumn<QString>("cible");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<QString>("raison");
    // A path under folders that do not exist fails when it is opened.
    QTest::newRow("dossier absent") << "pas/de/dossier.SCT" << false << "dossier introuvable";
    // The sector fits the write buffer: the failure would show only when it is flushed.
    QTest::newRow("disque plein") << "copie.SCT" << true
                                  << QString::fromUtf8("fichier trop grand pour la limite du système");
}

void t_editeur_test::un_enregistrement_rate_ne_change_rien()
{
    QFETCH(QString, cible);
    QFETCH(bool, existe);
    QFETCH(QString, raison);
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    env.modifier_nom(QStringLiteral("SECTEUR"));
    const QString chemin = env.chemin(cible);
    if (existe) {
        QFile ancien(chemin);
        // Six bytes of old content that a failed save must leave in place.
        QVERIFY(ancien.open(QIODevice::WriteOnly) && ancien.write("ancien") == 6);
    }
    env.interactions.fichiers.push_back(chemin);
    {
        // The limit object exists only within this block, so the file reads below happen after it
        // is gone. With no existing file, the limit is left infinite and the missing folder alone
        // causes the failure.
        const t_ecriture_limitee limite(existe ? 64 : RLIM_INFINITY);
        QVERIFY(!e.enregistrer_secteur());
    }
    // Two messages: the coordinate error from loading the fixture, then the save failure.
    QCOMPARE(env.interactions.messages.size(), 2);
    // The failure message gives the target between guillemets, then " » : " and the reason.
    QVERIFY(env.interactions.messages.back().contains(cible + QString::fromUtf8(" » : ") + raison));
    if (existe)
        QCOMPARE(env.lire(cible), QByteArray("ancien"));
    QCOMPARE(env.programme.document.secteur().fichier_secteur, vers_chemin(fixture(QStringLiteral("editeur.sct"))));
    // Still modified: leaving asks whether to save.
    QVERIFY(e.secteur_modifie());
    // The change is still in the history: undone, the sector is as loaded.
    e.annuler();
    QCOMPARE(env.programme.document.secteur().texte_secteur[3], "SECTEUR NORD");
    QVERIFY(!e.secteur_modifie());
}

void t_editeur_test::un_fichier_change_sur_le_disque_n_est_ecrase_que_sur_oui_data()
{
    QTest::addColumn<bool>("contenu_change");
    QTest::addColumn<t_reponse>("reponse");
    QTest::addColumn<bool>("ecrase");
    QTest::newRow("changé, NON") << true << t_reponse::non << false;
    QTest::newRow("changé, Annuler") << true << t_reponse::annuler << false;
    QTest::newRow("changé, OUI") << true << t_reponse::oui << true;
    // Written again the same by another program: its times moved, its bytes did not.
    QTest::newRow("réécrit à l'identique") << false << t_reponse::annuler << true;
}

void t_editeur_test::un_fichier_change_sur_le_disque_n_est_ecrase_que_sur_oui()
{
    QFETCH(bool, contenu_change);
    QFETCH(t_reponse, reponse);
    QFETCH(bool, ecrase);
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    const QString chemin = env.chemin(QStringLiteral("editeur.sct"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("editeur.sct")), chemin));
    env.interactions.fichiers.push_back(chemin);
    e.charger_secteur();
    env.modifier_nom(QStringLiteral("SECTEUR MODIFIÉ"));

    // Another program writes the file anew, through a file renamed over it.
    QByteArray autre = env.lire(QStringLiteral("editeur.sct"));
    if (contenu_change)
        autre.replace("SECTEUR NORD", "SECTEUR AUTRE");
    {
        // QSaveFile writes to a temporary file and renames it over the target on commit, so the
        // file on disk is a new one with new times.
        QSaveFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(autre) == autre.size() && f.commit());
    }
    // The second queued path answers the save dialog; the queued reply answers the overwrite
    // question if one is asked.
    env.interactions.fichiers.push_back(chemin);
    env.interactions.reponses.push_back(reponse);
    QCOMPARE(e.enregistrer_secteur(), ecrase);
    const QString question = QString::fromUtf8("Le fichier a été modifié sur le disque depuis sa lecture. L'écraser ?");
    QCOMPARE(env.interactions.questions, contenu_change ? QStringList{question} : QStringList{});
    QCOMPARE(env.lire(QStringLiteral("editeur.sct")).contains("SECTEUR MODIFI"), ecrase);
    // A completed save clears the modified state; a refused one keeps it.
    QCOMPARE(e.secteur_modifie(), !ecrase);
    if (!ecrase)
        QCOMPARE(env.lire(QStringLiteral("editeur.sct")), autre);
}

void t_editeur_test::ajouter_secteur_fusionne_et_reecrit_le_texte()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    env.interactions.fichiers.push_back(fixture(QStringLiteral("voisin.sct")));
    action(e, "ajoutersecteur1")->trigger();

    // After the merge, the title lists both sectors' names with a leading *, and the sector counts
    // as modified.
    QCOMPARE(e.windowTitle(), QStringLiteral("*SECTEUR SUD, SECTEUR NORD, "));
    // The merged sections include STAR, which editor.sct alone lacks.
    QCOMPARE(entrees(liste(e, "ListBox4")), (QStringList{"INFO", "VOR", "NDB", "RUNWAY", "SID", "GEO", "STAR"}));
    const t_texte& texte = env.programme.document.secteur().texte_secteur;
    // The text list is rebuilt from the rewritten text: as many rows as lines, starting with the
    // header line the program writes.
    QCOMPARE(vue(e, "ListBox3")->model()->rowCount(), static_cast<int>(texte.size()));
    QCOMPARE(vue(e, "ListBox3")->model()->index(0, 0).data().toString(),
             QStringLiteral("; Ce fichier secteur a été écrit par le logiciel Veltaro"));
    // One VOR more than the four of editor.sct.
    QCOMPARE(env.programme.document.secteur().liste_vor.size(), std::size_t{5});
    QVERIFY(!env.fenetres.form_message->isVisible());
    QVERIFY(e.secteur_modifie());
}

QTEST_MAIN(t_editeur_test)
#include "editeur_test.moc"
