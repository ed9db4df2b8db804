/*
 * Checks the program's start and exit through a t_environnement built on a working folder,
 * optionally seeded with a params.ini: which windows exist and in what order, their titles and
 * visibility, the settings read at start, how the screen is split, and what exit writes or
 * reports. Exit through quitter or the exit1 action writes params.ini, while closing the editor's
 * frame does not. Both ask first when the loaded sector was modified. Dialog answers, chosen files
 * and shown messages go through env.interactions: they are queued before the call and checked
 * after it. The last two tests use the choice and progress windows alone, without the environment.
 */
#include "environnement.h"
#include "fenetres/communes/fenetre_choix.h"
#include "fenetres/communes/fenetre_message.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// A small settings file with CRLF line endings: fonts in [caract], a background and a VOR colour
// in [couleur], and their display flags in [afich]. The tests compare against it byte for byte, so
// its exact text matters.
const QByteArray params_essai = "[caract]\r\nstyle=Courier New\r\nsize=11\r\nliststyle=Arial\r\nlistsize=9\r\n"
                                "[couleur]\r\nfond=clBlack\r\nVOR=clRed\r\n[afich]\r\nfond=true\r\nVOR=true\r\n";

} // namespace

class t_demarrage_test : public QObject {
    Q_OBJECT
  private slots:
    void cree_les_onze_fenetres_dans_l_ordre();
    void lit_les_reglages_du_dossier_de_travail();
    void partage_l_ecran_entre_editeur_et_radar();
    void exit_ecrit_les_reglages_et_termine();
    void exit_sans_params_ini_en_cree_un();
    void exit_signale_des_reglages_non_ecrits_et_termine();
    void des_reglages_illisibles_sont_mis_de_cote();
    void fermer_l_editeur_n_ecrit_pas_les_reglages();
    void un_secteur_modifie_fait_demander_avant_de_quitter_data();
    void un_secteur_modifie_fait_demander_avant_de_quitter();
    void le_choix_garde_le_dernier_choix();
    void la_progression_se_montre_et_se_ferme();
};

// The window list must have exactly eleven entries, and each must match its expected class name,
// object name and title at the same position.
void t_demarrage_test::cree_les_onze_fenetres_dans_l_ordre()
{
    t_environnement env(params_essai);
    const std::vector<std::pair<const char*, QString>> attendues = {
        {"TForm_secteur", QStringLiteral("Veltaro V1.6")},
        {"TForm_message", QStringLiteral("message")},
        {"TForm1", QStringLiteral("VISU")},
        {"TForm_range", QStringLiteral("visibilité")},
        {"Tform_couleur", QStringLiteral("form_couleur")},
        {"TForm_centrer", QStringLiteral("Form_centrer")},
        {"TForm_message2", QStringLiteral("message")},
        {"TForm_choix", QStringLiteral("choix")},
        {"TForm_coord", QStringLiteral("saisie des coordonnées")},
        {"TForm_rot", QStringLiteral("rotation de la carte")},
        {"TForm_info", QStringLiteral("VERSION")},
    };
    const std::vector<QWidget*> fenetres = env.fenetres.dans_l_ordre();
    QCOMPARE(fenetres.size(), attendues.size());
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        QCOMPARE(fenetres[i]->metaObject()->className(), attendues[i].first);
        // The object name is expected to equal the class name.
        QCOMPARE(fenetres[i]->objectName(), QString::fromLatin1(attendues[i].first));
        QCOMPARE(fenetres[i]->windowTitle(), attendues[i].second);
        // Only the editor and the radar window are shown at start.
        QCOMPARE(fenetres[i]->isVisible(), i == 0 || i == 2);
    }
}

void t_demarrage_test::lit_les_reglages_du_dossier_de_travail()
{
    t_environnement env(params_essai);
    const t_programme& p = env.programme;
    // All three folders start at the working folder, in the platform's native separators.
    QCOMPARE(p.dossier_depart, QDir::toNativeSeparators(env.dossier_.path()));
    QCOMPARE(p.dossier_ouverture, p.dossier_depart);
    QCOMPARE(p.dossier_carte, p.dossier_depart);
    // The radar window reads the screen font from the file the editor opened.
    QCOMPARE(p.parametres.police_ecran, std::string("Courier New"));
    QCOMPARE(p.parametres.taille_ecran, 11);
    QCOMPARE(p.parametres.taille_liste, 9);
    // The colour given as clRed is expected as 0x0000FF, so red is held in the low byte.
    QCOMPARE(p.parametres.couleurs[1].couleur, 0x0000FF);
    QCOMPARE(p.vue.sensibilite_zoom, 120);
    QCOMPARE(p.vue.espacement_cercles, 5);
    QCOMPARE(p.document.secteur().controleur.distance_visu, 100);
    QVERIFY(!p.document.secteur().secteur_charge);
    // 100 nautical miles fill the editor's client height.
    const int hauteur_ecran = QGuiApplication::primaryScreen()->geometry().height();
    // The scale must be at most one hundredth of the screen height and above 80 % of it. For a
    // 1080-pixel screen, that is the range (8.64, 10.8] pixels per nautical mile, leaving room for
    // the frame and menu.
    QVERIFY(p.vue.echelle > hauteur_ecran / 100.0f * 0.8f && p.vue.echelle <= hauteur_ecran / 100.0f);
}

void t_demarrage_test::partage_l_ecran_entre_editeur_et_radar()
{
    // No params.ini here: the layout does not depend on settings.
    t_environnement env;
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    const QRect editeur = env.fenetres.form_secteur->frameGeometry();
    const QRect radar = env.fenetres.form1->frameGeometry();
    QCOMPARE(editeur.topLeft(), QPoint(0, 0));
    QCOMPARE(editeur.width(), 560);
    QCOMPARE(radar.left(), editeur.width());
    QCOMPARE(radar.top(), 0);
    // The radar takes the rest of the width and the full height: on a 1920-pixel screen it starts
    // at x = 560 and is 1360 wide.
    QCOMPARE(radar.width(), ecran.width() - editeur.width());
    QCOMPARE(radar.height(), ecran.height());
    // The back buffer follows the client area.
    QCOMPARE(env.fenetres.form1->tampon_radar.size(), env.fenetres.form1->zone_radar()->size());
}

void t_demarrage_test::exit_ecrit_les_reglages_et_termine()
{
    t_environnement env(params_essai);
    // Changed in memory only, so finding size=14 in the file proves that exit wrote the current
    // settings rather than copying the old file.
    env.programme.parametres.taille_ecran = 14;
    action(*env.fenetres.form_secteur, "exit1")->trigger();
    const QByteArray ecrit = env.lire(QStringLiteral("params.ini"));
    QVERIFY(ecrit.contains("size=14\r\n"));
    QVERIFY(ecrit.contains("style=Courier New\r\n"));
    for (QWidget* w : env.fenetres.dans_l_ordre())
        QVERIFY(!w->isVisible());
    // A clean exit records no message and asks no question.
    QVERIFY(env.interactions.messages.isEmpty());
    QVERIFY(env.interactions.questions.isEmpty());
}

void t_demarrage_test::exit_sans_params_ini_en_cree_un()
{
    t_environnement env;
    // Without a starting file, exit writes a complete one with its default sections.
    env.fenetres.form_secteur->quitter();
    const QByteArray ecrit = env.lire(QStringLiteral("params.ini"));
    QVERIFY(ecrit.contains("[caract]"));
    QVERIFY(ecrit.contains("[couleur]"));
    QVERIFY(env.interactions.messages.isEmpty());
}

void t_demarrage_test::exit_signale_des_reglages_non_ecrits_et_termine()
{
    t_environnement env;
    // A folder where the file should be: the file cannot be written.
    QVERIFY(QDir(env.dossier_.path()).mkdir(QStringLiteral("params.ini")));
    // The write failure is reported once and the message names the file, but the windows still
    // close.
    env.fenetres.form_secteur->quitter();
    QCOMPARE(env.interactions.messages.size(), 1);
    QVERIFY(env.interactions.messages.front().contains(QStringLiteral("params.ini")));
    QVERIFY(!env.fenetres.form_secteur->isVisible());
    QVERIFY(!env.fenetres.form1->isVisible());
}

// A params.ini that cannot be read is renamed before the defaults written at
// exit could replace it, and the notice says so with its « » shown right.
void t_demarrage_test::des_reglages_illisibles_sont_mis_de_cote()
{
    // The two literals are split so that the hex escape stops at 7F instead of taking the letters
    // that follow. The explicit length keeps the embedded zero bytes, which a plain C string would
    // cut off.
    const QByteArray binaire("\x7F"
                             "ELF\x02\x01\x00\x00[caract]\r\nsize=14\r\n",
                             22);
    t_environnement env(binaire);
    QCOMPARE(env.interactions.messages.size(), 1);
    const QString notice = env.interactions.messages.front();
    QVERIFY2(notice.contains(QStringLiteral("« ") + env.chemin(QStringLiteral("params.ini")) + QStringLiteral(" »")),
             qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("« params.ini.illisible »")), qPrintable(notice));
    // Checks the guillemets were not mis-decoded: a UTF-8 « read as Latin-1 shows up as an extra
    // "Â".
    QVERIFY(!notice.contains(QStringLiteral("Â")));
    QCOMPARE(env.lire(QStringLiteral("params.ini.illisible")), binaire);
    env.fenetres.form_secteur->quitter();
    // At exit the defaults go to a new params.ini, and the set-aside copy keeps the original
    // bytes.
    QVERIFY(env.lire(QStringLiteral("params.ini")).contains("[caract]\r\n"));
    QCOMPARE(env.lire(QStringLiteral("params.ini.illisible")), binaire);
}

void t_demarrage_test::fermer_l_editeur_n_ecrit_pas_les_reglages()
{
    t_environnement env(params_essai);
    env.programme.parametres.taille_ecran = 14;
    QVERIFY(env.fenetres.form_secteur->close());
    // Closing the frame leaves the file exactly as seeded, even though taille_ecran was changed to
    // 14 in memory.
    QCOMPARE(env.lire(QStringLiteral("params.ini")), params_essai);
    QVERIFY(!env.fenetres.form1->isVisible());
}

// Six rows: each of OUI, NON and Annuler, reached both by closing the frame and by the exit
// command. Only Annuler keeps the program running, and only OUI saves.
void t_demarrage_test::un_secteur_modifie_fait_demander_avant_de_quitter_data()
{
    QTest::addColumn<bool>("par_le_cadre");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("termine");
    QTest::addColumn<bool>("enregistre");
    for (const bool cadre : {false, true}) {
        const char* comment = cadre ? "cadre" : "exit";
        QTest::addRow("%s, OUI", comment) << cadre << int(t_reponse::oui) << true << true;
        QTest::addRow("%s, NON", comment) << cadre << int(t_reponse::non) << true << false;
        QTest::addRow("%s, Annuler", comment) << cadre << int(t_reponse::annuler) << false << false;
    }
}

void t_demarrage_test::un_secteur_modifie_fait_demander_avant_de_quitter()
{
    QFETCH(bool, par_le_cadre);
    QFETCH(int, reponse);
    QFETCH(bool, termine);
    QFETCH(bool, enregistre);
    t_environnement env;
    TForm_secteur& editeur = *env.fenetres.form_secteur;
    // The fixture loads unmodified; renaming the sector is what marks it modified.
    env.charger(QStringLiteral("editeur.sct"));
    QVERIFY(!editeur.secteur_modifie());
    env.modifier_nom(QStringLiteral("SECTEUR MODIFIÉ"));
    QVERIFY(editeur.secteur_modifie());

    env.interactions.reponses.push_back(static_cast<t_reponse>(reponse));
    const QString copie = env.chemin(QStringLiteral("copie.sct"));
    // The save path is queued for the OUI case; with NON or Annuler nothing is saved, and
    // copie.sct must not appear.
    env.interactions.fichiers.push_back(copie);
    if (par_le_cadre)
        editeur.close();
    else
        editeur.quitter();

    QCOMPARE(env.interactions.questions,
             QStringList{QStringLiteral("Le secteur a été modifié. Voulez vous l'enregistrer ?")});
    QCOMPARE(!editeur.isVisible(), termine);
    QCOMPARE(QFile::exists(copie), enregistre);
    // The environment starts without params.ini, so it exists afterwards only if exit through
    // quitter actually finished; closing the frame never writes it.
    QCOMPARE(QFile::exists(env.chemin(QStringLiteral("params.ini"))), termine && !par_le_cadre);
}

void t_demarrage_test::le_choix_garde_le_dernier_choix()
{
    TForm_choix choix;
    // Two lists under two labels: the first combo holds COTE and ROUTE, the second FLEUVE, LAC and
    // MER.
    choix.preparer(QStringLiteral("nature des GEO"), QStringLiteral("définition standart"), {"COTE", "ROUTE"},
                   QStringLiteral("définition locale"), {"FLEUVE", "LAC", "MER"});
    // Nothing picked at first use: empty text and 0, and "Valider" refused.
    QCOMPARE(choix.choix, std::string());
    QCOMPARE(choix.index_choix, 0);
    QCOMPARE(choix.index_detail, 0);
    QVERIFY(!choix.Button1->isEnabled());

    choix.ComboBox1->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for user picks, so the signal
    // is emitted by hand.
    emit choix.ComboBox1->activated(1);
    QVERIFY(choix.Button1->isEnabled());
    QCOMPARE(choix.choix, std::string("ROUTE"));
    QCOMPARE(choix.index_detail, 1);
    emit choix.ComboBox2->activated(2);
    // Picking in the second combo clears the first one's selection to -1. index_choix then takes
    // the second combo's row, 2, and index_detail becomes -1.
    QCOMPARE(choix.ComboBox1->currentIndex(), -1);
    QCOMPARE(choix.choix, std::string("MER"));
    QCOMPARE(choix.index_choix, 2);
    QCOMPARE(choix.index_detail, -1);

    // A new use keeps the previous pick, but cannot be validated with it.
    choix.preparer(QStringLiteral("t"), QString(), {"A"}, QString(), {"B"});
    QCOMPARE(choix.choix, std::string("MER"));
    QCOMPARE(choix.index_detail, -1);
    QVERIFY(!choix.Button1->isEnabled());
}

void t_demarrage_test::la_progression_se_montre_et_se_ferme()
{
    TForm_message progression;
    progression.montrer(QStringLiteral("chargement secteur en cours"));
    QVERIFY(progression.isVisible());
    QCOMPARE(progression.windowTitle(), QStringLiteral("chargement secteur en cours"));
    progression.maximum(1000);
    // Runs the event loop briefly between setting the maximum and the position.
    QTest::qWait(50);
    progression.position(500);
    QCOMPARE(progression.ProgressBar1->maximum(), 1000);
    QCOMPARE(progression.ProgressBar1->value(), 500);
    progression.fermer();
    QVERIFY(!progression.isVisible());
}

QTEST_MAIN(t_demarrage_test)
#include "demarrage_test.moc"
