// Runs the built veltaro-cli on the fixtures of tests/fixtures/cli.
#include "execution_cli.h"
#include "model/coord.h"
#include "model/cp1252.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Runs the built CLI in the fixtures' cli folder, so relative names such as secteur.sct resolve
// there; a non-empty fichier_sortie sends standard output to that file instead.
t_execution lancer(const QStringList& arguments, const QString& fichier_sortie = {})
{
    QProcess processus;
    processus.setWorkingDirectory(VELTARO_FIXTURES "/cli");
    if (!fichier_sortie.isEmpty())
        processus.setStandardOutputFile(fichier_sortie);
    return executer_veltaro_cli(processus, arguments);
}

// Runs dump and parses its standard output as JSON. A non-zero status or a parse error fails the
// test but still returns, and the result is an empty object when the output is not a JSON object.
QJsonObject dump(const QStringList& arguments)
{
    const t_execution e = lancer(QStringList{"dump"} + arguments);
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    QJsonParseError erreur;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(e.sortie), &erreur);
    EXPECT_EQ(erreur.error, QJsonParseError::NoError) << erreur.errorString().toStdString();
    return document.object();
}

// A position as printed reads back to the 32-bit floats of the conversion.
void attendre_position(const QJsonValue& valeur, const char* lat, const char* lon)
{
    // lire_coord parses the same text the CLI read, so both sides should hold the same 32-bit
    // floats.
    const t_coord attendu = lire_coord(lat, lon).value();
    const QJsonArray position = valeur.toArray();
    // A fatal assertion here only leaves this helper; the calling test goes on.
    ASSERT_EQ(position.size(), 2);
    // The JSON double is narrowed back to float and compared exactly, so the printed number must
    // round-trip to the float the conversion produced.
    EXPECT_EQ(static_cast<float>(position[0].toDouble()), attendu.lat) << lat;
    EXPECT_EQ(static_cast<float>(position[1].toDouble()), attendu.lon) << lon;
}

std::size_t nombre_de_lignes(const std::string& texte)
{
    // Counts newline characters; the tests use it to require exactly one line on standard error.
    return static_cast<std::size_t>(std::ranges::count(texte, '\n'));
}

} // namespace

TEST(VeltaroCli, DumpPrintsTheLoadedModel)
{
    const QJsonObject d = dump({"secteur.sct"});
    // Every key of the dumped model must be present, and a missing key is printed.
    for (const char* cle : {"texte_secteur",     "lignes_secteur",    "info",
                            "info_lignes",       "liste_info",        "liste_info_lignes",
                            "liste_define",      "liste_detail",      "liste_vor",
                            "liste_ndb",         "liste_fixes",       "liste_airport",
                            "liste_runway",      "liste_sid",         "liste_star",
                            "liste_low_airway",  "liste_high_airway", "liste_artcc",
                            "liste_artcc_high",  "liste_artcc_low",   "liste_geo",
                            "sections_trouvees", "fichiers_sources",  "noms_secteurs",
                            "message_erreurs",   "erreur_lecture",    "secteur_charge",
                            "lignes_erreur",     "controleur",        "vue",
                            "titre_secteur",     "titre_radar"})
        EXPECT_TRUE(d.contains(cle)) << cle;

    // Line 15 holds é, € and the unassigned byte 0x81 in Windows-1252.
    EXPECT_EQ(d["texte_secteur"][14].toString(),
              QString::fromUtf8("MTG  117.300 N043.23.17.000 E005.05.12.000 ;Martigues \u00E9 \u20AC \u0081"));
    // Index 14 is the fixture's 15th line, the VOR checked below; index 25 is its 26th line, which
    // holds a SID point.
    EXPECT_EQ(d["lignes_secteur"][14].toArray(), (QJsonArray{0, "VOR", 0}));
    EXPECT_EQ(d["lignes_secteur"][25].toArray(), (QJsonArray{0, "SID", 1}));

    const QJsonObject vor = d["liste_vor"][0].toObject();
    // The name keeps its trailing space as stored.
    EXPECT_EQ(vor["nom"].toString(), "MTG ");
    EXPECT_EQ(vor["ligne"].toInt(), 15);
    attendre_position(vor["position"], "N043.23.17.000", "E005.05.12.000");

    const QJsonObject sid = d["liste_sid"][0].toObject();
    EXPECT_EQ(sid["points"].toArray().size(), 2);
    attendre_position(sid["points"][0]["point1"], "N043.30.00.000", "E005.20.00.000"); // the fix ABCDE
    EXPECT_EQ(sid["points"][1]["ligne"].toInt(), 26);

    // Without --params no colour detail exists: the GEO takes the file's #define.
    EXPECT_TRUE(d["liste_detail"].toArray().isEmpty());
    const QJsonObject geo = d["liste_geo"][0].toObject();
    EXPECT_EQ(geo["couleur"].toInt(), 255);
    // -1 marks that no colour detail backs the colour.
    EXPECT_EQ(geo["index_detail"].toInt(), -1);
    EXPECT_EQ(geo["nom_couleur"].toString(), "COTE");

    EXPECT_EQ(d["fichiers_sources"].toArray(), QJsonArray{"secteur.sct"});
    EXPECT_EQ(d["controleur"]["distance_visu"].toInt(), 100);
    attendre_position(d["controleur"]["position"], "N043.26.11.000", "E005.12.55.000");
    // The view is centred on the controller's position.
    EXPECT_EQ(d["vue"]["centre_vue"], d["controleur"]["position"]);
    EXPECT_EQ(d["vue"]["declinaison"].toDouble(), 1.5);
    EXPECT_EQ(d["titre_secteur"].toString(), "ESSAI");
    // toBool(true) makes a missing key read as true, so a missing key fails the test instead of
    // passing as false.
    EXPECT_EQ(d["erreur_lecture"].toBool(true), false);
}

TEST(VeltaroCli, DumpWithParamsTakesTheColourDetails)
{
    const QJsonObject d = dump({"--params", "params.ini", "secteur.sct"});
    EXPECT_EQ(d["liste_detail"][0]["valeur"].toString(), "$00112233");
    // With params.ini the GEO takes the first colour detail: "$00112233" becomes 0x112233, and
    // index_detail is 0.
    EXPECT_EQ(d["liste_geo"][0]["couleur"].toInt(), 0x112233);
    EXPECT_EQ(d["liste_geo"][0]["index_detail"].toInt(), 0);
}

TEST(VeltaroCli, DumpOfASectorWithErrorsStillSucceeds)
{
    const QJsonObject d = dump({"erreurs.sct"});
    EXPECT_TRUE(d["erreur_lecture"].toBool());
    EXPECT_EQ(d["lignes_erreur"].toArray(), QJsonArray{12});
    // message_erreurs separates its entries with carriage returns.
    EXPECT_TRUE(d["message_erreurs"].toString().contains("\r12: \r"));
    // [INFO] value 7 "1e39" does not fit a 32-bit float.
    EXPECT_EQ(d["vue"]["declinaison"].toString(), "inf");
    // The unreadable controller position reads as 0, 0.
    EXPECT_EQ(d["controleur"]["position"].toArray(), (QJsonArray{0, 0}));
}

TEST(VeltaroCli, CheckCountsElementsAndErrors)
{
    const t_execution bon = lancer({"check", "secteur.sct"});
    // check exits with 0 when it finds no error and prints only the count line.
    EXPECT_EQ(bon.statut, 0);
    EXPECT_EQ(bon.sortie, "8 elements, 0 errors\n");

    const t_execution mauvais = lancer({"check", "erreurs.sct", "--params", "params.ini"});
    // Any error gives status 1; each message is printed before the final count line.
    EXPECT_EQ(mauvais.statut, 1);
    EXPECT_EQ(mauvais.sortie, "erreur de coordonn\u00E9e ligne: \n"
                              "12: \n"
                              "erreur de coordonn\u00E9e dans la section [INFO] \n"
                              "2 elements, 2 errors\n");
}

TEST(VeltaroCli, FailuresExitWithTwoAndOneLineOnStandardError)
{
    // Each case pairs arguments that must fail with a text that the single error line must quote.
    const std::pair<QStringList, const char*> cas[] = {
        {{"dump", "absent.sct"}, "absent.sct"},
        {{"check", "secteur.sct", "--params", "absent.ini"}, "absent.ini"},
        {{"check", "."}, "\u00AB . \u00BB"},
        {{}, "sous-commande"},
        {{"inconnue", "secteur.sct"}, "inconnue"},
        {{"dump", "secteur.sct", "--merge"}, "--merge"},
        {{"dump", "secteur.sct", "--params"}, "--params"},
        {{"check", "secteur.sct", "erreurs.sct"}, "check"},
        {{"dump"}, "dump"},
        {{"dump", "secteur.sct", "--merge", "absent.sct"}, "absent.sct"},
        {{"merge", "secteur.sct", "erreurs.sct"}, "-o"},
        {{"export", "secteur.sct"}, "-o SORTIE.SCT"},
        {{"import", "secteur.sct"}, "-o SORTIE.SCT"},
        {{"merge", "secteur.sct", "-o", "sortie.sct"}, "merge"},
        {{"merge", "secteur.sct", "absent.sct", "-o", "/tmp/veltaro-cli-jamais.sct"}, "absent.sct"},
        {{"merge", "secteur.sct", "secteur.sct", "-o", "/dossier-absent/sortie.sct"}, "/dossier-absent/sortie.sct"},
        // An option that takes one value is given once: a second would win unseen.
        {{"merge", "secteur.sct", "secteur.sct", "-o", "/tmp/a.sct", "-o", "/tmp/b.sct"}, "« -o » est donnée deux fois"},
        {{"render", "secteur.sct", "-o", "/tmp/a.png", "--size", "10x10", "--size", "20x20"}, "« --size »"},
        {{"check", "secteur.sct", "--params", "params.ini", "--params", "params.ini"}, "« --params »"},
        // After "--" an option is a file.
        {{"check", "--", "--timings"}, "--timings"},
    };
    // Every failure exits with 2, prints nothing on standard output and exactly one line on
    // standard error.
    for (const auto& [arguments, cite] : cas) {
        const std::string ligne = arguments.join(' ').toStdString();
        const t_execution e = lancer(arguments);
        EXPECT_EQ(e.statut, 2) << ligne;
        EXPECT_EQ(e.sortie, "") << ligne;
        EXPECT_EQ(nombre_de_lignes(e.erreurs), 1u) << ligne << ": " << e.erreurs;
        EXPECT_NE(e.erreurs.find(cite), std::string::npos) << ligne << ": " << e.erreurs;
    }
}

// "--" ends the options: a file whose name starts with "-" can be named.
TEST(VeltaroCli, TwoDashesEndTheOptions)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // A copy of the sector file, named literally -o, in a fresh folder.
    ASSERT_TRUE(QFile::copy(VELTARO_FIXTURES "/cli/secteur.sct", dossier.filePath("-o")));
    QProcess processus;
    processus.setWorkingDirectory(dossier.path());
    // --timings comes before "--" and is still an option, so stderr gets the read timing, while -o
    // after "--" is the input file.
    const t_execution e = executer_veltaro_cli(processus, {"check", "--timings", "--", "-o"});
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.sortie, "8 elements, 0 errors\n");
    EXPECT_NE(e.erreurs.find("read: "), std::string::npos);
}

TEST(VeltaroCli, DumpWithMergesShowsTheMergedModel)
{
    const QJsonObject d = dump({"secteur.sct", "--merge", "erreurs.sct", "--merge", "secteur.sct"});
    // Each of the three files appends its sector title followed by ", ", and the repeated file
    // appears twice.
    EXPECT_EQ(d["titre_secteur"].toString(), "ESSAI, ERREURS, ESSAI, ");
    EXPECT_EQ(d["noms_secteurs"].toArray().size(), 3);
    EXPECT_EQ(d["fichiers_sources"].toArray().last().toString(), "secteur.sct");
    // There is one [INFO] entry per file read.
    EXPECT_EQ(d["liste_info"].toArray().size(), 3);
    // The error list keeps what each merge reported; the last merge met no error.
    EXPECT_EQ(d["lignes_erreur"].toArray().first().toInt(), 12);
    EXPECT_FALSE(d["erreur_lecture"].toBool());
    // The text was rewritten: its header names the three files.
    const QJsonArray texte = d["texte_secteur"].toArray();
    // The third and fourth lines of the rewritten header list the files in order.
    EXPECT_EQ(texte[2].toString(), ";  secteur.sct");
    EXPECT_EQ(texte[3].toString(), ";  erreurs.sct");
    // Each line of the rewritten text keeps its own entry in lignes_secteur.
    EXPECT_EQ(d["lignes_secteur"].toArray().size(), texte.size());
}

TEST(VeltaroCli, MergeWritesTheRewrittenTextAndReportsEachFileInError)
{
    const QString sortie = QDir::temp().filePath("veltaro-cli-fusion.sct");
    // The output is removed first, so a file left by an earlier run cannot make the test pass.
    QFile::remove(sortie);
    const t_execution e = lancer({"merge", "secteur.sct", "erreurs.sct", "-o", sortie});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    // Errors read from erreurs.sct are named on stderr with the file name, yet the merge still
    // exits with 0.
    EXPECT_NE(e.erreurs.find("erreurs.sct"), std::string::npos);
    EXPECT_NE(e.erreurs.find("12: "), std::string::npos);
    QFile f(sortie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // Windows-1252 with CR LF, the writer's header first, two ";" lines last.
    EXPECT_TRUE(octets.startsWith("; Ce fichier secteur a été écrit par le logiciel Veltaro\r\n"_cp1252));
    EXPECT_TRUE(octets.endsWith("\r\n;\r\n;\r\n"));
    EXPECT_TRUE(octets.contains("\r\n;  erreurs.sct\r\n"));
    f.close();

    // A merge that fails leaves an existing output file as it was.
    const t_execution echec = lancer({"merge", "secteur.sct", "absent.sct", "-o", sortie});
    // A missing input is a usage failure with status 2, and the file must still hold the bytes
    // read before.
    EXPECT_EQ(echec.statut, 2);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), octets);
    QFile::remove(sortie);
}

// A merged file's name is written into a comment line: a name holding line
// ends must not add a fix nor a second [FIXES] header hiding the real fixes.
TEST(VeltaroCli, AMergedFileNameHoldingLineEndsAddsNoLine)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // The name holds newlines, a [FIXES] header and a fix line; the file itself is a copy of
    // secteur.sct.
    const QString piege = dossier.filePath("x\n[FIXES]\nEVIL1 N045.00.00.000 E005.00.00.000\n[GEO]\n.sct");
    ASSERT_TRUE(QFile::copy(VELTARO_FIXTURES "/cli/secteur.sct", piege));
    const QString sortie = dossier.filePath("sortie.sct");
    const t_execution e = lancer({"merge", "secteur.sct", piege, "-o", sortie});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    // The output is dumped back to see how its text reads.
    const QJsonObject d = dump({sortie});
    // The same fix in both files is merged into one.
    const QJsonArray fixes = d["liste_fixes"].toArray();
    // EVIL1 must not appear: only the fix ABCDE, common to both files, is listed.
    ASSERT_EQ(fixes.size(), 1);
    EXPECT_EQ(fixes[0]["nom"].toString(), "ABCDE");
    const QJsonArray sections = d["sections_trouvees"].toArray();
    // On failure the whole section list is printed as JSON.
    EXPECT_EQ(std::ranges::count(sections, QJsonValue("FIXES")), 1) << QJsonDocument(sections).toJson().toStdString();
}

TEST(VeltaroCli, AnOutputThatCannotBeWrittenIsAFailure)
{
    // /dev/full refuses every write, so the dump's output cannot be written.
    const t_execution e = lancer({"dump", "secteur.sct"}, "/dev/full");
    EXPECT_EQ(e.statut, 2);
    EXPECT_EQ(nombre_de_lignes(e.erreurs), 1u) << e.erreurs;
}

TEST(VeltaroCli, HelpAndTimings)
{
    const t_execution aide = lancer({"--help"});
    EXPECT_EQ(aide.statut, 0);
    // The help goes to standard output with status 0.
    EXPECT_NE(aide.sortie.find("veltaro-cli dump SECTEUR.SCT"), std::string::npos);
    EXPECT_NE(aide.sortie.find("veltaro-cli check SECTEUR.SCT"), std::string::npos);

    const t_execution chrono = lancer({"check", "--timings", "secteur.sct"});
    EXPECT_EQ(chrono.statut, 0);
    const QString erreurs = QString::fromStdString(chrono.erreurs);
    // The anchors require the read timing to be the only line on stderr, given in milliseconds
    // with one decimal.
    EXPECT_TRUE(QRegularExpression("^read: \\d+\\.\\d ms\\n$").match(erreurs).hasMatch()) << chrono.erreurs;
}

TEST(VeltaroCli, VersionIsTheBuildsOwn)
{
    const t_execution version = lancer({"--version"});
    EXPECT_EQ(version.statut, 0);
    // The version line is the only output, and nothing goes to stderr.
    EXPECT_EQ(version.sortie, std::string("veltaro-cli ") + VELTARO_VERSION + "\n");
    EXPECT_EQ(version.erreurs, "");
    // Only alone: with a sub-command it is an unknown option.
    EXPECT_EQ(lancer({"check", "secteur.sct", "--version"}).statut, 2);
}

TEST(VeltaroCli, LintPrintsOneLinePerFindingAsCompilersDo)
{
    const t_execution e = lancer({"lint", "erreurs.sct"});
    EXPECT_EQ(e.statut, 1) << e.erreurs;
    // Each finding prints as file:line: gravity [rule]: message, followed by a count line; any
    // error gives status 1 and leaves stderr empty.
    EXPECT_EQ(e.sortie,
              "erreurs.sct:5: erreur [coord-illisible]: position du contrôleur « N043 E005 » illisible : "
              "lue 0, 0\n"
              "erreurs.sct:12: erreur [coord-illisible]: position absente, la ligne est trop courte : lue 0, 0\n"
              "2 erreurs, 0 avertissements\n");
    EXPECT_EQ(e.erreurs, "");

    // Warnings alone succeed.
    const t_execution avertissements = lancer({"lint", "secteur.sct"});
    EXPECT_EQ(avertissements.statut, 0);
    // A runway heading warning alone leaves the status at 0.
    EXPECT_NE(avertissements.sortie.find("secteur.sct:23: avertissement [piste]: cap 134 "), std::string::npos);
    EXPECT_TRUE(avertissements.sortie.ends_with("\n0 erreurs, 1 avertissements\n")) << avertissements.sortie;

    // --ignore may come before or after the file and may be repeated; each named rule is dropped
    // from both the output and the counts.
    const t_execution ignore = lancer({"lint", "--ignore", "coord-illisible", "erreurs.sct", "--ignore", "piste"});
    EXPECT_EQ(ignore.statut, 0);
    EXPECT_EQ(ignore.sortie, "0 erreurs, 0 avertissements\n");
}

TEST(VeltaroCli, LintAsJsonAndItsRules)
{
    const t_execution e = lancer({"lint", "erreurs.sct", "--json"});
    EXPECT_EQ(e.statut, 1);
    // --json prints an array with one object per finding, in the same order as the text output.
    const QJsonArray constats = QJsonDocument::fromJson(QByteArray::fromStdString(e.sortie)).array();
    ASSERT_EQ(constats.size(), 2) << e.sortie;
    const QJsonObject premier = constats[0].toObject();
    EXPECT_EQ(premier.value("ligne").toInt(), 5);
    EXPECT_EQ(premier.value("regle").toString(), "coord-illisible");
    EXPECT_EQ(premier.value("gravite").toString(), "erreur");
    EXPECT_EQ(premier.value("message").toString(), "position du contrôleur « N043 E005 » illisible : lue 0, 0");
    EXPECT_EQ(constats[1].toObject().value("ligne").toInt(), 12);

    const t_execution aide = lancer({"--help"});
    EXPECT_NE(aide.sortie.find("veltaro-cli lint SECTEUR.SCT [--json] [--ignore REGLE]..."), std::string::npos);

    // --regles needs no file: it lists each rule with its gravity and its text.
    const t_execution regles = lancer({"lint", "--regles"});
    EXPECT_EQ(regles.statut, 0);
    // MultilineOption lets ^ match at the start of each listed rule line.
    EXPECT_TRUE(QRegularExpression("^point-inconnu +erreur +un point de route", QRegularExpression::MultilineOption)
                    .match(QString::fromStdString(regles.sortie))
                    .hasMatch())
        << regles.sortie;
    EXPECT_TRUE(
        QRegularExpression("^trou +avertissement +.*0,01 NM.* ; pourquoi : .*SID", QRegularExpression::MultilineOption)
            .match(QString::fromStdString(regles.sortie))
            .hasMatch());
    EXPECT_TRUE(QRegularExpression("^segment-nul +info +", QRegularExpression::MultilineOption)
                    .match(QString::fromStdString(regles.sortie))
                    .hasMatch());
}

TEST(VeltaroCli, LintGroupsARouteAndListsErrorsFirst)
{
    // terrain.sct: UN1 has gaps at lines 16 and 17 inside the FIR, GONE is named at lines 18
    // and 19 and defined nowhere, the [GEO] line 21 has no length.
    const t_execution e = lancer({"lint", "terrain.sct"});
    // Findings that share a name or a route are grouped on one line at their first line, and the
    // others are added as "; aussi ligne N".
    EXPECT_EQ(e.statut, 1) << e.erreurs;
    const QStringList lignes = QString::fromStdString(e.sortie).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 3) << e.sortie;
    EXPECT_EQ(lignes[0], "terrain.sct:18: erreur [point-non-defini]: le nom « GONE », 2 lignes : point 2 « GONE » ne "
                         "nomme aucun fixe, NDB, VOR ou aéroport : lu 0, 0 ; aussi ligne 19");
    EXPECT_TRUE(lignes[1].startsWith("terrain.sct:16: avertissement [trou]: la route « UN1 » (ligne 15), 2 lignes : "))
        << lignes[1].toStdString();
    EXPECT_TRUE(lignes[1].endsWith(" ; aussi ligne 17")) << lignes[1].toStdString();
    EXPECT_EQ(lignes[2], "1 erreurs, 1 avertissements");
}

TEST(VeltaroCli, LintDetailAndAllLevels)
{
    // Each case adds its arguments to lint terrain.sct.
    struct t_cas {
        QStringList arguments;
        std::vector<std::string> debuts; // of each finding line, in order
        std::string bilan;               // counts the findings shown
    };
    // --detail splits each group into one line per source line, --tout adds infos, and --ignore
    // trou drops both warning lines.
    const std::vector<t_cas> cas = {
        {{"--detail"},
         {"terrain.sct:18: erreur [point-non-defini]: point 2 ", "terrain.sct:19: erreur [point-non-defini]: point 1 ",
          "terrain.sct:16: avertissement [trou]: morceau détaché",
          "terrain.sct:17: avertissement [trou]: morceau détaché"},
         "2 erreurs, 2 avertissements"},
        {{"--tout"},
         {"terrain.sct:18: erreur [point-non-defini]: le nom", "terrain.sct:16: avertissement [trou]: la route",
          "terrain.sct:21: info [segment-nul]: ligne [GEO] de longueur nulle"},
         "1 erreurs, 1 avertissements, 1 infos"},
        {{"--tout", "--detail", "--ignore", "trou"},
         {"terrain.sct:18: erreur", "terrain.sct:19: erreur", "terrain.sct:21: info"},
         "2 erreurs, 0 avertissements, 1 infos"},
    };
    for (const t_cas& c : cas) {
        const t_execution e = lancer(QStringList{"lint", "terrain.sct"} + c.arguments);
        const std::string quoi = c.arguments.join(' ').toStdString();
        // Each case still holds an error, so the status stays 1.
        EXPECT_EQ(e.statut, 1) << quoi;
        const QStringList lignes = QString::fromStdString(e.sortie).split('\n', Qt::SkipEmptyParts);
        // There is one line per finding plus the count line; the whole output is printed on a
        // mismatch.
        ASSERT_EQ(static_cast<std::size_t>(lignes.size()), c.debuts.size() + 1) << quoi << "\n" << e.sortie;
        for (std::size_t k = 0; k < c.debuts.size(); ++k)
            EXPECT_TRUE(lignes[static_cast<qsizetype>(k)].startsWith(QString::fromStdString(c.debuts[k])))
                << quoi << ": " << lignes[static_cast<qsizetype>(k)].toStdString();
        EXPECT_EQ(lignes.back().toStdString(), c.bilan) << quoi;
    }
}

TEST(VeltaroCli, LintJsonGivesEveryLineOfAGroup)
{
    const t_execution e = lancer({"lint", "terrain.sct", "--json", "--tout"});
    EXPECT_EQ(e.statut, 1);
    const QJsonArray constats = QJsonDocument::fromJson(QByteArray::fromStdString(e.sortie)).array();
    ASSERT_EQ(constats.size(), 3) << e.sortie;
    // Each grouped finding gives all of its lines under lignes, in the order the text output uses.
    EXPECT_EQ(constats[0].toObject().value("lignes").toArray(), (QJsonArray{18, 19}));
    EXPECT_EQ(constats[1].toObject().value("lignes").toArray(), (QJsonArray{16, 17}));
    EXPECT_EQ(constats[2].toObject().value("lignes").toArray(), QJsonArray{21});
    EXPECT_EQ(constats[2].toObject().value("gravite").toString(), "info");
}

TEST(VeltaroCli, LintUsageErrorsExitWithTwo)
{
    // A missing file, two files, an absent file, an unknown rule and --ignore without its rule are
    // all usage errors.
    for (const QStringList& arguments :
         {QStringList{"lint"}, QStringList{"lint", "secteur.sct", "erreurs.sct"}, QStringList{"lint", "absent.sct"},
          QStringList{"lint", "secteur.sct", "--ignore", "pas-une-regle"},
          QStringList{"lint", "secteur.sct", "--ignore"}}) {
        const t_execution e = lancer(arguments);
        EXPECT_EQ(e.statut, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(e.sortie, "");
        EXPECT_EQ(nombre_de_lignes(e.erreurs), 1u) << e.erreurs;
    }
}

TEST(VeltaroCli, LintPrintsAHundredThousandFindings)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("nombreux.sct");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An [INFO] block of ten lines and then a [FIXES] header make up the file's first 11 lines.
    f.write("[INFO]\r\nN\r\nC\r\nLFXX\r\nN045.00.00.000\r\nE005.00.00.000\r\n60\r\n42\r\n0\r\n1\r\n[FIXES]\r\n");
    // A lower-case hemisphere letter on every line.
    for (int i = 0; i < 100000; ++i)
        f.write("AB    s045.00.00.000 E005.00.00.000\r\n");
    f.close();
    // The two other rules are ignored, so the expected output holds one hemisphere finding per fix
    // line.
    const t_execution e = lancer({"lint", chemin, "--ignore", "nom-double", "--ignore", "ligne-double"});
    EXPECT_EQ(e.statut, 1);
    // 100000 finding lines plus the count line.
    EXPECT_EQ(nombre_de_lignes(e.sortie), 100001u);
    EXPECT_TRUE(
        e.sortie.ends_with(":100011: erreur [hemisphere]: position : latitude « s045.00.00.000 » : la lettre « s » "
                           "en minuscule, lue N (nord)\n100000 erreurs, 0 avertissements\n"))
        << e.sortie.substr(e.sortie.size() - 300);
}

TEST(VeltaroCli, ImportWritesTheVeltaroTextAndItsReport)
{
    const QString sortie = QDir::temp().filePath("veltaro-cli-import.sct");
    const QString rapport = QDir::temp().filePath("veltaro-cli-import.json");
    QFile::remove(sortie);
    const t_execution e = lancer({"import", "../import/libre_lf.sct", "-o", sortie, "--report", rapport});
    // Some lines were not understood: status 1, the text still written.
    EXPECT_EQ(e.statut, 1) << e.erreurs;
    // Each error names the line and quotes the text that was not understood.
    EXPECT_NE(e.erreurs.find("25: coordonnée hors limites « N999.00.00.000 »\n"), std::string::npos) << e.erreurs;
    EXPECT_NE(e.erreurs.find("[REGIONS] : 3 ligne(s) lue(s), gardée(s) telle(s) quelle(s)\n"), std::string::npos);
    QFile f(sortie), attendu(VELTARO_FIXTURES "/import/libre_lf.attendu.sct"), json(rapport);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly) && attendu.open(QIODevice::ReadOnly) && json.open(QIODevice::ReadOnly));
    // The text, then the trace of its source, by which the export finds it.
    const QByteArray texte = f.readAll();
    const QByteArray a = attendu.readAll();
    // The written text begins with the exact bytes of the expected fixture; whatever follows is
    // the source trace.
    EXPECT_EQ(texte.left(a.size()), a);
    const QByteArray trace = texte.mid(a.size());
    // The literal is split after \xE9 so the hex escape does not take in the e; the trace is in
    // Windows-1252 and gives a path starting with "/".
    EXPECT_TRUE(trace.startsWith("; source import\xE9" "e : /")) << trace.toStdString();
    EXPECT_TRUE(trace.contains("import/libre_lf.sct ; empreinte ")) << trace.toStdString();
    const QJsonObject r = QJsonDocument::fromJson(json.readAll()).object();
    // The report lists each line that was not understood, with its number and the reason.
    const QJsonArray lignes = r["lignes_non_comprises"].toArray();
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_EQ(lignes[1].toObject()["ligne"].toInt(), 42);
    EXPECT_EQ(lignes[1].toObject()["raison"].toString(), QString::fromUtf8("point inconnu « UNKNOWN »"));
    // Index 1 of sections is the [VOR] section, with 3 elements written and one name cut.
    const QJsonObject vor = r["sections"].toArray()[1].toObject();
    EXPECT_EQ(vor["entete"].toString(), "[VOR]");
    EXPECT_EQ(vor["elements_ecrits"].toInt(), 3);
    EXPECT_EQ(vor["noms_coupes"].toInt(), 1);
    EXPECT_TRUE(r["utf8"].toBool());
    QFile::remove(sortie);
    QFile::remove(rapport);

    // Every line understood: 0. No output, or an unreadable source: 2.
    EXPECT_EQ(lancer({"import", "secteur.sct", "-o", sortie}).statut, 0);
    QFile::remove(sortie);
    EXPECT_EQ(lancer({"import", "secteur.sct"}).statut, 2);
    const t_execution absent = lancer({"import", "absent.sct", "-o", sortie});
    EXPECT_EQ(absent.statut, 2);
    EXPECT_EQ(nombre_de_lignes(absent.erreurs), 1u) << absent.erreurs;
    // A source that cannot be read leaves no output file.
    EXPECT_FALSE(QFile::exists(sortie));
}

TEST(VeltaroCli, RenderRepeatsAndFitsTheView)
{
    const QString image = QDir::temp().filePath("veltaro-cli-rendu.png");
    // --repeat 3 draws three times, so the timing reports the first draw and the median.
    const t_execution e = lancer({"render", "secteur.sct", "-o", image, "--fit", "--repeat", "3", "--timings"});
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    const QString erreurs = QString::fromStdString(e.erreurs);
    EXPECT_TRUE(QRegularExpression("\\ndraw: \\d+\\.\\d ms first, \\d+\\.\\d ms median\\n").match(erreurs).hasMatch())
        << e.erreurs;
    // A repeat count of 0 is a usage error.
    EXPECT_EQ(lancer({"render", "secteur.sct", "-o", image, "--repeat", "0"}).statut, 2);
    QFile::remove(image);
}
