/*
 * Tests the editor's GIS map import and export menu actions from end to end. Before each trigger,
 * the test queues a path on env.interactions.fichiers, and that path answers the file dialog the
 * action opens; an empty string answers it as cancelled. Each test builds its own t_environnement
 * and then checks the sector record, the regions, the modified flag and the messages. main keeps a
 * t_gdal_du_programme alive around the QApplication and the whole run.
 */
#include "environnement.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "sig/gdal_pret.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// "fichier › importer une carte SIG..." and "exporter une carte SIG...",
// driven through the window with every dialog answered by script.
class t_sig_test : public QObject {
    Q_OBJECT
  private slots:
    void une_carte_s_ajoute_au_secteur_en_un_pas();
    void sans_secteur_la_carte_devient_le_secteur();
    void une_carte_illisible_est_dite_et_ne_change_rien();
    void le_secteur_s_exporte_en_carte();
};

void t_sig_test::une_carte_s_ajoute_au_secteur_en_un_pas()
{
    // A fresh environment per test, so no queued answer or message carries over from another test.
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    t_document& d = env.programme.document;
    // The text is snapshotted line by line so that the undo further down can be checked for an
    // exact restore.
    const std::vector<std::string> avant = d.secteur().texte_secteur.en_chaines();
    // The liste_geo count is kept so the test can show that the import adds nothing to it.
    const std::size_t geo = d.secteur().liste_geo.size();
    QVERIFY(!e.secteur_modifie());
    const QString titre = QStringLiteral("rapport d'import");

    // One queued path answers the one file dialog that the import action opens.
    env.interactions.fichiers.push_back(QStringLiteral(VELTARO_FIXTURES "/sig/aerodrome.osm"));
    action(e, "importercartesig1")->trigger();
    // imprevus stays empty when no dialog was opened without a queued answer for it.
    QVERIFY(env.interactions.imprevus.isEmpty());
    QCOMPARE(env.interactions.rapports.count(titre), 1);
    // rapports holds titles and messages holds texts at the same indices, so the report's text is
    // read at the index of its title.
    const QString rapport = env.interactions.messages.at(env.interactions.rapports.lastIndexOf(titre));
    // The map's two polygons and one label come out as 10 [REGIONS] lines.
    QVERIFY(rapport.contains(QStringLiteral("[REGIONS] : 10 ligne(s) lue(s)")));
    QCOMPARE(d.secteur().liste_geo.size(), geo);
    QCOMPARE(d.regions().regions(d.secteur()).polygones.size(), 2u);
    QCOMPARE(d.regions().regions(d.secteur()).labels.size(), 1u);
    QVERIFY(e.secteur_modifie());
    // The sector keeps its name: the map only adds to it.
    QCOMPARE(d.secteur().info[0], std::string("SECTEUR NORD"));

    // A single undo takes back the whole import: the text is back line for line, the polygons are
    // gone and the sector is unmodified.
    action(e, "annuler1")->trigger();
    QCOMPARE(d.secteur().texte_secteur.en_chaines(), avant);
    QCOMPARE(d.regions().regions(d.secteur()).polygones.size(), 0u);
    QVERIFY(!e.secteur_modifie());
}

// With no sector loaded, the import builds one: info[0] becomes the file's base name and the
// controller position the centre of the map.
void t_sig_test::sans_secteur_la_carte_devient_le_secteur()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.interactions.fichiers.push_back(QStringLiteral(VELTARO_FIXTURES "/sig/aerodrome.osm"));
    action(e, "importercartesig1")->trigger();
    const t_secteur& s = env.programme.document.secteur();
    QVERIFY(s.secteur_charge);
    QCOMPARE(s.info[0], std::string("aerodrome"));
    QCOMPARE(env.programme.document.regions().regions(s).polygones.size(), 2u);
    // Centred on the map's extent.
    QVERIFY(std::abs(s.controleur.position.lat - 45.06f) < 1e-4f);
    QVERIFY(std::abs(s.controleur.position.lon - 5.06f) < 1e-4f);
    QVERIFY(e.secteur_modifie());
}

void t_sig_test::une_carte_illisible_est_dite_et_ne_change_rien()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    const std::vector<std::string> avant = env.programme.document.secteur().texte_secteur.en_chaines();
    const qsizetype dits = env.interactions.messages.size();
    const QString illisible = env.chemin(QStringLiteral("illisible.geojson"));
    QFile f(illisible);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The features array is left open, so the JSON cannot be parsed.
    f.write("{\"type\": \"FeatureCollection\", \"features\": [");
    f.close();
    env.interactions.fichiers.push_back(illisible);
    action(e, "importercartesig1")->trigger();
    // Exactly one message is added, and it names the file that failed.
    QCOMPARE(env.interactions.messages.size(), dits + 1);
    QVERIFY(env.interactions.messages.back().contains(QStringLiteral("illisible.geojson")));
    QCOMPARE(env.programme.document.secteur().texte_secteur.en_chaines(), avant);
    QVERIFY(!e.secteur_modifie());
    // Cancelled: nothing asked, nothing said.
    env.interactions.fichiers.push_back(QString());
    action(e, "importercartesig1")->trigger();
    QCOMPARE(env.interactions.messages.size(), dits + 1);
}

void t_sig_test::le_secteur_s_exporte_en_carte()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    const qsizetype dits = env.interactions.messages.size();
    const QString sortie = env.chemin(QStringLiteral("nord.geojson"));
    env.interactions.fichiers.push_back(sortie);
    // A successful export adds no message.
    action(e, "exportercartesig1")->trigger();
    QCOMPARE(env.interactions.messages.size(), dits);
    // The dialog is offered the sector file's own folder and base name with the .geojson
    // extension, in native separators.
    QCOMPARE(env.interactions.dossiers_proposes.back(),
             QDir::toNativeSeparators(QStringLiteral(VELTARO_FIXTURES "/fenetres/editeur.geojson")));
    QFile f(sortie);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonArray objets = QJsonDocument::fromJson(f.readAll()).object()[QStringLiteral("features")].toArray();
    const t_secteur& s = env.programme.document.secteur();
    QVERIFY(!objets.isEmpty());
    // The first feature's "nom" property is the first liste_vor name with its padding trimmed.
    QCOMPARE(objets[0].toObject()[QStringLiteral("properties")].toObject()[QStringLiteral("nom")].toString(),
             QString::fromStdString(s.liste_vor[0].nom).trimmed());
    // An export is no save.
    QVERIFY(!e.secteur_modifie());

    // A target without the .geojson extension is refused with one message, and no file is written.
    env.interactions.fichiers.push_back(env.chemin(QStringLiteral("nord.txt")));
    action(e, "exportercartesig1")->trigger();
    QCOMPARE(env.interactions.messages.size(), dits + 1);
    QVERIFY(env.interactions.messages.back().contains(QStringLiteral(".geojson")));
    QVERIFY(!QFile::exists(env.chemin(QStringLiteral("nord.txt"))));
}

// GDAL's global memory is released before the program exits, as the
// program's own main does.
int main(int argc, char** argv)
{
    // As a local declared before the application, gdal is destroyed after it, so GDAL stays set up
    // through the run and the QApplication teardown.
    const t_gdal_du_programme gdal;
    QApplication application(argc, argv);
    t_sig_test test;
    return QTest::qExec(&test, argc, argv);
}

#include "sig_test.moc"
