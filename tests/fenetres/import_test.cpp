#include "editor/document.h"
#include "editor/modification.h"
#include "environnement.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "reglages/texte_qt.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSaveFile>
#include <QtTest>

namespace {

const QString source_libre = QStringLiteral(VELTARO_FIXTURES "/import/libre_lf.sct");
const QString question =
    QStringLiteral("Ce fichier semble être au format libre (séparé par des espaces). L'importer ?");

// A copy of the free-form source as libre.sct, opened for editing in its
// form (OUI to the import's question); the copy's bytes.
QByteArray ouvrir_copie_libre(t_environnement& env)
{
    QFile source(source_libre);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray octets = source.readAll();
    const QString chemin = env.chemin(QStringLiteral("libre.sct"));
    QFile copie(chemin);
    if (!copie.open(QIODevice::WriteOnly) || copie.write(octets) != octets.size())
        return {};
    copie.close();
    env.interactions.fichiers.push_back(chemin);
    env.interactions.reponses.push_back(t_reponse::oui);
    action(*env.fenetres.form_secteur, "chargersecteur1")->trigger();
    return octets;
}

// The NDB LTP moved one minute north, through the document as VALIDER does.
bool deplacer_ltp(t_document& d)
{
    t_selection etat;
    etat.section_courante = t_section::ndb;
    etat.element_courant = 0;
    etat.element_choisi = true;
    const t_modification m = preparer_modification(
        d.secteur(), etat, {.id1 = "LTP", .id2 = "345.0", .lat1 = "N045.11.00.000", .long1 = "E005.00.00.000"});
    if (m.refuse)
        return false;
    d.modifier(etat, m);
    return true;
}

} // namespace

class t_import_test : public QObject {
    Q_OBJECT
  private slots:
    void importer_secteur_charge_le_texte_importe();
    void charger_un_fichier_libre_propose_l_import();
    void charger_un_fichier_en_colonnes_ne_demande_rien();
    void le_rapport_reste_dans_erreur_lignes_et_dernier_rapport();
    void un_fichier_libre_s_enregistre_dans_sa_forme();
    void un_fichier_libre_change_sur_le_disque_n_est_ecrase_que_sur_oui_data();
    void un_fichier_libre_change_sur_le_disque_n_est_ecrase_que_sur_oui();
};

void t_import_test::importer_secteur_charge_le_texte_importe()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.interactions.fichiers.push_back(source_libre);
    action(e, "importersecteur1")->trigger();

    const t_secteur& s = env.programme.document.secteur();
    QCOMPARE(s.liste_vor.size(), 3u);
    QCOMPARE(s.liste_vor[2].nom, std::string("MONT"));
    QCOMPARE(s.liste_artcc_high.size(), 2u);
    // Modified: the text is in no file yet.
    QCOMPARE(e.windowTitle(), QStringLiteral("*Secteur essai (importé de libre_lf.sct)"));
    // The text shown is Veltaro's, not the source's.
    QCOMPARE(vue(e, "ListBox3")->model()->index(15, 0).data().toString(),
             QStringLiteral("MTL  113.55  N045.30.11.400 E004.12.05.200 ;MONTEL"));
    // The lines not understood are told in one report.
    QCOMPARE(env.interactions.messages.size(), 1);
    QCOMPARE(env.interactions.rapports, QStringList{QStringLiteral("rapport d'import")});
    QVERIFY(env.interactions.messages.front().contains(QStringLiteral("25: coordonnée hors limites")));
    QVERIFY(e.secteur_modifie());

    // The save proposes the source's name with "-veltaro", never the source.
    const QString copie = env.chemin(QStringLiteral("copie.SCT"));
    env.interactions.fichiers.push_back(copie);
    action(e, "enregistrersecteur1")->trigger();
    QCOMPARE(env.interactions.dossiers_proposes.back(),
             QDir::toNativeSeparators(QStringLiteral(VELTARO_FIXTURES "/import/libre_lf-veltaro.sct")));
    QVERIFY(!e.secteur_modifie());
    // Saved in a file of its own: the caption no longer names the source.
    QCOMPARE(e.windowTitle(), QStringLiteral("Secteur essai"));
    QFile attendu(QStringLiteral(VELTARO_FIXTURES "/import/libre_lf.attendu.sct"));
    QVERIFY(attendu.open(QIODevice::ReadOnly));
    QCOMPARE(env.lire(QStringLiteral("copie.SCT")), attendu.readAll());
    QVERIFY(env.interactions.imprevus.isEmpty());
}

void t_import_test::charger_un_fichier_libre_propose_l_import()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.interactions.fichiers.push_back(source_libre);
    env.interactions.reponses.push_back(t_reponse::oui);
    action(e, "chargersecteur1")->trigger();
    QCOMPARE(env.interactions.questions, QStringList{question});
    QCOMPARE(env.programme.document.secteur().liste_vor.size(), 3u);
    // Opened for editing in its own form: nothing to save yet.
    QCOMPARE(e.windowTitle(), QStringLiteral("Secteur essai (format libre)"));
    QVERIFY(!e.secteur_modifie());

    // NON reads the same file in the fixed columns: its names come out wrong.
    env.interactions.fichiers.push_back(source_libre);
    env.interactions.reponses.push_back(t_reponse::non);
    action(e, "chargersecteur1")->trigger();
    QCOMPARE(env.interactions.questions.size(), 2);
    QCOMPARE(env.programme.document.secteur().liste_vor[0].nom, std::string("MTL\t"));
    QCOMPARE(e.windowTitle(), QStringLiteral("Secteur essai"));

    // Annuler loads nothing.
    const auto texte = env.programme.document.secteur().texte_secteur;
    env.interactions.fichiers.push_back(source_libre);
    env.interactions.reponses.push_back(t_reponse::annuler);
    action(e, "chargersecteur1")->trigger();
    QVERIFY(env.programme.document.secteur().texte_secteur == texte);
    QVERIFY(env.interactions.imprevus.isEmpty());
}

void t_import_test::charger_un_fichier_en_colonnes_ne_demande_rien()
{
    t_environnement env;
    env.charger(QStringLiteral("editeur.sct"));
    QVERIFY(env.interactions.questions.isEmpty());
    QVERIFY(!env.programme.document.secteur().liste_vor.empty());
}

// The import's report, once closed, stays: "erreur lignes" lists its lines
// under the source's numbers, a click shows the line of the text it became,
// and "dernier rapport" shows it again.
void t_import_test::le_rapport_reste_dans_erreur_lignes_et_dernier_rapport()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    QVERIFY(!action(e, "dernierrapport1")->isEnabled());
    env.interactions.fichiers.push_back(source_libre);
    action(e, "importersecteur1")->trigger();
    const QStringList attendues = {
        QStringLiteral("25 : coordonnée hors limites « N999.00.00.000 »"),
        QStringLiteral("42 : point inconnu « UNKNOWN »"),
        QStringLiteral("49 : guillemet non fermé : l'étiquette est gardée telle quelle"),
    };
    QCOMPARE(entrees(liste(e, "ListBox5")), attendues);
    // The source's line 42 is the text's line 44, kept as a comment.
    cliquer_rang(liste(e, "ListBox5"), 1);
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 43);
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne 44"));
    QCOMPARE(vue(e, "ListBox3")->currentIndex().data().toString(),
             QStringLiteral(";UNKNOWN UNKNOWN N043.00.00.000 E005.00.00.000 COAST"));

    QVERIFY(action(e, "dernierrapport1")->isEnabled());
    action(e, "dernierrapport1")->trigger();
    QCOMPARE(env.interactions.rapports,
             (QStringList{QStringLiteral("rapport d'import"), QStringLiteral("rapport d'import")}));
    QCOMPARE(env.interactions.messages.size(), 2);
    QCOMPARE(env.interactions.messages[1], env.interactions.messages[0]);

    // Opened for editing in its form, the same lines are listed.
    env.interactions.fichiers.push_back(source_libre);
    env.interactions.reponses.push_back(t_reponse::non); // not saved
    env.interactions.reponses.push_back(t_reponse::oui); // imported
    action(e, "chargersecteur1")->trigger();
    QCOMPARE(entrees(liste(e, "ListBox5")), attendues);

    // A file read as it stands lists its own lines; the report stays at hand.
    env.charger(QStringLiteral("editeur.sct"));
    QCOMPARE(entrees(liste(e, "ListBox5")), QStringList{QStringLiteral("16")});
    action(e, "dernierrapport1")->trigger();
    QCOMPARE(env.interactions.rapports.size(), 4);
    QCOMPARE(env.interactions.rapports.back(), QStringLiteral("erreurs de lecture"));
    QVERIFY(env.interactions.imprevus.isEmpty());
}

QTEST_MAIN(t_import_test)
#include "import_test.moc"

// A free-form file opened for editing: Ctrl+S writes it back without a
// dialog, only the edited line changed; "enregistrer sous..." offers its own
// form (OUI) or Veltaro's columns (NON).
void t_import_test::un_fichier_libre_s_enregistre_dans_sa_forme()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    const QByteArray octets = ouvrir_copie_libre(env);
    QVERIFY(!octets.isEmpty());
    QCOMPARE(e.windowTitle(), QStringLiteral("Secteur essai (format libre)"));
    QVERIFY(deplacer_ltp(env.programme.document));
    QVERIFY(e.secteur_modifie());
    e.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    const auto dialogues = env.interactions.dossiers_proposes.size();
    QTest::keyClick(&e, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!e.secteur_modifie());
    QByteArray attendu = octets;
    attendu.replace("LTP 345.0 N45.10.00.000 E005.00.00.000\n", "LTP 345.0 N045.11.00.000 E005.00.00.000\n");
    QCOMPARE(env.lire(QStringLiteral("libre.sct")), attendu);
    // No dialog: the file is its own.
    QCOMPARE(env.interactions.dossiers_proposes.size(), dialogues);

    // Saved under another name in the file's form, then in Veltaro's columns.
    env.interactions.fichiers.push_back(env.chemin(QStringLiteral("autre.sct")));
    env.interactions.reponses.push_back(t_reponse::oui);
    action(e, "enregistrersous1")->trigger();
    QCOMPARE(env.lire(QStringLiteral("autre.sct")), attendu);
    env.interactions.fichiers.push_back(env.chemin(QStringLiteral("colonnes.sct")));
    env.interactions.reponses.push_back(t_reponse::non);
    action(e, "enregistrersous1")->trigger();
    QCOMPARE(e.windowTitle(), QStringLiteral("Secteur essai"));
    QVERIFY(env.lire(QStringLiteral("colonnes.sct")).startsWith("; essai format libre\r\n"));
    QVERIFY(env.interactions.imprevus.isEmpty());
}

void t_import_test::un_fichier_libre_change_sur_le_disque_n_est_ecrase_que_sur_oui_data()
{
    QTest::addColumn<t_reponse>("reponse");
    QTest::newRow("NON") << t_reponse::non;
    QTest::newRow("Annuler") << t_reponse::annuler;
    QTest::newRow("OUI") << t_reponse::oui;
}

// A free-form file edited in place that another program wrote anew since it
// was opened: the save over it asks first, and only OUI writes.
void t_import_test::un_fichier_libre_change_sur_le_disque_n_est_ecrase_que_sur_oui()
{
    QFETCH(t_reponse, reponse);
    const bool ecrase = reponse == t_reponse::oui;
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    const QByteArray octets = ouvrir_copie_libre(env);
    QVERIFY(!octets.isEmpty());
    QVERIFY(deplacer_ltp(env.programme.document));

    QByteArray autre = octets;
    autre.replace("; essai format libre", "; essai changé ailleurs");
    {
        QSaveFile f(env.chemin(QStringLiteral("libre.sct")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(autre) == autre.size() && f.commit());
    }
    env.interactions.reponses.push_back(reponse);
    QCOMPARE(e.enregistrer_secteur(), ecrase);
    const QString question_disque =
        QString::fromUtf8("Le fichier a été modifié sur le disque depuis sa lecture. L'écraser ?");
    QCOMPARE(env.interactions.questions, (QStringList{question, question_disque}));
    QCOMPARE(e.secteur_modifie(), !ecrase);
    QByteArray attendu = octets;
    attendu.replace("LTP 345.0 N45.10.00.000 E005.00.00.000\n", "LTP 345.0 N045.11.00.000 E005.00.00.000\n");
    QCOMPARE(env.lire(QStringLiteral("libre.sct")), ecrase ? attendu : autre);
    QVERIFY(env.interactions.imprevus.isEmpty());
}
