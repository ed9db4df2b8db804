#include "environnement.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "reglages/texte_qt.h"

#include <QAction>
#include <QListView>
#include <QtTest>

namespace {

const QString source_libre = QStringLiteral(VELTARO_FIXTURES "/import/libre_lf.sct");
const QString question =
    QStringLiteral("Ce fichier semble être au format libre (séparé par des espaces). L'importer ?");

} // namespace

class t_import_test : public QObject {
    Q_OBJECT
  private slots:
    void importer_secteur_charge_le_texte_importe();
    void charger_un_fichier_libre_propose_l_import();
    void charger_un_fichier_en_colonnes_ne_demande_rien();
};

void t_import_test::importer_secteur_charge_le_texte_importe()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.interactions.fichiers.push_back(source_libre);
    e.importersecteur1->trigger();

    const t_secteur& s = env.programme.document.secteur();
    QCOMPARE(s.liste_vor.size(), 3u);
    QCOMPARE(s.liste_vor[2].nom, std::string("MONT"));
    QCOMPARE(s.liste_artcc_high.size(), 2u);
    // Modified: the text is in no file yet.
    QCOMPARE(e.windowTitle(), QStringLiteral("*Secteur essai (importé de libre_lf.sct)"));
    // The text shown is Veltaro's, not the source's.
    QCOMPARE(e.ListBox3->model()->index(15, 0).data().toString(),
             QStringLiteral("MTL  113.55  N045.30.11.400 E004.12.05.200 ;MONTEL"));
    // The lines not understood are told in one report.
    QCOMPARE(env.interactions.messages.size(), 1);
    QCOMPARE(env.interactions.rapports, QStringList{QStringLiteral("rapport d'import")});
    QVERIFY(env.interactions.messages.front().contains(QStringLiteral("25: coordonnée hors limites")));
    QVERIFY(e.secteur_modifie());

    // The save proposes the source's name with "-veltaro", never the source.
    const QString copie = env.chemin(QStringLiteral("copie.SCT"));
    env.interactions.fichiers.push_back(copie);
    e.enregistrersecteur1->trigger();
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
    e.chargersecteur1->trigger();
    QCOMPARE(env.interactions.questions, QStringList{question});
    QCOMPARE(env.programme.document.secteur().liste_vor.size(), 3u);
    QVERIFY(e.windowTitle().contains(QStringLiteral("importé de libre_lf.sct")));

    // NON reads the same file in the fixed columns: its names come out wrong.
    // The imported sector is in no file yet: the load asks first whether
    // to save it.
    env.interactions.fichiers.push_back(source_libre);
    env.interactions.reponses.push_back(t_reponse::non);
    env.interactions.reponses.push_back(t_reponse::non);
    e.chargersecteur1->trigger();
    QCOMPARE(env.interactions.questions.size(), 3);
    QCOMPARE(env.interactions.questions[1], QStringLiteral("Le secteur a été modifié. Voulez vous l'enregistrer ?"));
    QCOMPARE(env.programme.document.secteur().liste_vor[0].nom, std::string("MTL\t"));
    QCOMPARE(e.windowTitle(), QStringLiteral("Secteur essai"));

    // Annuler loads nothing.
    const auto texte = env.programme.document.secteur().texte_secteur;
    env.interactions.fichiers.push_back(source_libre);
    env.interactions.reponses.push_back(t_reponse::annuler);
    e.chargersecteur1->trigger();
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

QTEST_MAIN(t_import_test)
#include "import_test.moc"
