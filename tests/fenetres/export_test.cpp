/*
 * Drives the free-form export through the sector editor window and compares the written bytes with
 * reference fixtures. Each slot builds its own t_environnement and queues the file paths and
 * dialog answers the actions will consume in order. It triggers menu actions by object name, then
 * checks the output, the modified flag and what the script recorded. The cases are an imported
 * sector, a loaded one, targets that can't be written, and a UTF-16 round trip.
 */
#include "environnement.h"
#include "fenetres/editeur/fenetre_secteur.h"

#include <QAction>
#include <QtTest>

namespace {

// Reads the whole file; it is empty when the file can't be opened, so a missing output never
// equals a non-empty reference.
QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// UTF-16 little-endian with its byte-order mark.
QByteArray en_utf16(const QString& texte)
{
    // FF FE is the little-endian byte-order mark.
    QByteArray octets("\xFF\xFE", 2);
    for (const QChar c : texte) {
        // Low byte first, then high: "é" (U+00E9) gives E9 00. Each QChar is one UTF-16 code unit,
        // so characters beyond the BMP come out as their two surrogates.
        octets += static_cast<char>(c.unicode() & 0xFF);
        octets += static_cast<char>(c.unicode() >> 8);
    }
    return octets;
}

} // namespace

// "fichier › exporter au format libre", driven through the window with
// every dialog answered by script.
class t_export_test : public QObject {
    Q_OBJECT
  private slots:
    void exporter_un_secteur_importe_ne_l_enregistre_pas();
    void exporter_un_secteur_enregistre_le_laisse_enregistre();
    void une_sortie_impossible_est_dite_et_l_ancienne_reste();
    void un_fichier_utf16_importe_puis_exporte_en_utf16();
};

void t_export_test::exporter_un_secteur_importe_ne_l_enregistre_pas()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.interactions.fichiers.push_back(QStringLiteral(VELTARO_FIXTURES "/import/libre_lf.sct"));
    action(e, "importersecteur1")->trigger();
    QVERIFY(e.secteur_modifie());
    // The count is kept so the end can show that neither export asked anything.
    const int questions = env.interactions.questions.size();

    // Cancelled: nothing written, nothing asked.
    env.interactions.fichiers.push_back(QString());
    // The empty path cancels the save dialog; the name it proposed is the import source's, with
    // "-libre" added before the extension.
    action(e, "exporterlibre1")->trigger();
    QCOMPARE(env.interactions.dossiers_proposes.back(),
             QDir::toNativeSeparators(QStringLiteral(VELTARO_FIXTURES "/import/libre_lf-libre.sct")));

    const QString sortie = env.chemin(QStringLiteral("libre.sct"));
    env.interactions.fichiers.push_back(sortie);
    action(e, "exporterlibre1")->trigger();
    // Compared byte for byte with the reference export of the same source.
    QCOMPARE(contenu(sortie), contenu(QStringLiteral(VELTARO_FIXTURES "/export/libre_lf.export.sct")));
    // An export is no save: the sector is still in no Veltaro file.
    QVERIFY(e.secteur_modifie());
    QCOMPARE(env.interactions.questions.size(), questions);
    // The document still names the import source as its file.
    QCOMPARE(env.programme.document.secteur().fichier_secteur, std::string(VELTARO_FIXTURES "/import/libre_lf.sct"));
    QVERIFY(env.interactions.imprevus.isEmpty());
}

void t_export_test::exporter_un_secteur_enregistre_le_laisse_enregistre()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.interactions.fichiers.push_back(QStringLiteral(VELTARO_FIXTURES "/export/veltaro.sct"));
    action(e, "chargersecteur1")->trigger();
    // Loaded from its own file, the sector starts unmodified; the export must not change that.
    QVERIFY(!e.secteur_modifie());
    const QString sortie = env.chemin(QStringLiteral("veltaro-libre.sct"));
    env.interactions.fichiers.push_back(sortie);
    action(e, "exporterlibre1")->trigger();
    QCOMPARE(contenu(sortie), contenu(QStringLiteral(VELTARO_FIXTURES "/export/veltaro.export.sct")));
    QVERIFY(!e.secteur_modifie());
    // A successful export shows no message.
    QVERIFY(env.interactions.messages.isEmpty());
}

void t_export_test::une_sortie_impossible_est_dite_et_l_ancienne_reste()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.interactions.fichiers.push_back(QStringLiteral(VELTARO_FIXTURES "/export/veltaro.sct"));
    action(e, "chargersecteur1")->trigger();
    // The folder "absent" does not exist in the temporary folder, so the write fails.
    env.interactions.fichiers.push_back(env.chemin(QStringLiteral("absent/libre.sct")));
    action(e, "exporterlibre1")->trigger();
    // Exactly one message, the failure naming the missing folder.
    QCOMPARE(env.interactions.messages.size(), 1);
    QVERIFY(env.interactions.messages.front().contains(QStringLiteral("dossier introuvable")));
    // A folder in the file's place is left as it is.
    QVERIFY(QDir(env.chemin({})).mkdir(QStringLiteral("dossier.sct")));
    env.interactions.fichiers.push_back(env.chemin(QStringLiteral("dossier.sct")));
    action(e, "exporterlibre1")->trigger();
    // A second message, this time for the folder standing in the file's place.
    QCOMPARE(env.interactions.messages.size(), 2);
    QVERIFY(QFileInfo(env.chemin(QStringLiteral("dossier.sct"))).isDir());
    // Neither failure marks the sector modified.
    QVERIFY(!e.secteur_modifie());
}

// UTF-16 is read by the import alone: "charger secteur" proposes it, and
// the export writes UTF-16 again: the file as it stood, tabs included, since
// nothing was edited.
void t_export_test::un_fichier_utf16_importe_puis_exporte_en_utf16()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    // The tabs, CRLF endings and the non-ASCII "é" are all exercised by the round trip.
    const QString texte = QStringLiteral("[VOR]\r\nMTL\t113.55\tN045.30.11.400\tE004.12.05.200\t;Montélimar\r\n");
    const QString source = env.chemin(QStringLiteral("utf16.sct"));
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(en_utf16(texte));
    f.close();
    env.interactions.fichiers.push_back(source);
    // OUI answers the one question "charger secteur" asks about this file, choosing the import.
    env.interactions.reponses.push_back(t_reponse::oui);
    action(e, "chargersecteur1")->trigger();
    QCOMPARE(env.interactions.questions.size(), 1);
    const t_secteur& s = env.programme.document.secteur();
    QCOMPARE(s.liste_vor.size(), 1u);
    // The "é" is held in the record as the single byte 0xE9.
    QCOMPARE(s.liste_vor[0].commentaire, std::string("Mont\xE9limar"));

    const QString sortie = env.chemin(QStringLiteral("utf16-libre.sct"));
    env.interactions.fichiers.push_back(sortie);
    action(e, "exporterlibre1")->trigger();
    // Equal to the source byte for byte, mark included.
    QCOMPARE(contenu(sortie), en_utf16(texte));
    QVERIFY(env.interactions.imprevus.isEmpty());
}

// Expands to a main that creates the application object and runs the slots in declaration order.
QTEST_MAIN(t_export_test)
#include "export_test.moc"
