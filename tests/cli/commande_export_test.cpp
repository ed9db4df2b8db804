// veltaro-cli export, and the free-form files that render, lint and diff read.
#include "execution_cli.h"
#include "sctfile/import_encodage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

const QString fixtures = QStringLiteral(VELTARO_FIXTURES);

t_execution lancer(const QStringList& arguments)
{
    return lancer_dans_les_fixtures(arguments);
}

std::size_t nombre_de_lignes(const std::string& texte)
{
    return static_cast<std::size_t>(std::ranges::count(texte, '\n'));
}

const std::string annonce_libre = "lu à travers l'import";

} // namespace

// A file in Veltaro's columns exported as the hand-checked fixture says.
TEST(CommandeExport, EcritLeFormatLibre)
{
    QTemporaryDir dossier;
    const QString sortie = dossier.filePath("libre.sct");
    const t_execution e = lancer({"export", "export/veltaro.sct", "-o", sortie});
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(contenu(sortie), contenu(fixtures + "/export/veltaro.export.sct"));
}

// import then export gives the source back byte for byte, and so does the
// export of the free-form file itself; an edit changes its own line only; a
// source changed since the import is said on the error stream, and every
// line is then written anew.
TEST(CommandeExport, AllerRetourOctetPourOctet)
{
    QTemporaryDir dossier;
    const QString source = dossier.filePath("libre_lf.sct");
    const QByteArray octets = contenu(fixtures + "/import/libre_lf.sct");
    ecrire(source, octets);
    const QString importe = dossier.filePath("importe.sct");
    const QString sortie = dossier.filePath("libre.sct");
    ASSERT_EQ(lancer({"import", source, "-o", importe}).statut, 1);
    EXPECT_EQ(lancer({"export", importe, "-o", sortie}).statut, 0);
    EXPECT_EQ(contenu(sortie), octets);
    const t_execution direct = lancer({"export", source, "-o", sortie});
    EXPECT_EQ(direct.statut, 0) << direct.erreurs;
    EXPECT_EQ(contenu(sortie), octets);

    QByteArray texte = contenu(importe);
    texte.replace("LTP   345.0   N045.10.00.000", "LTP   345.0   N045.11.00.000");
    ecrire(importe, texte);
    EXPECT_EQ(lancer({"export", importe, "-o", sortie}).statut, 0);
    QByteArray attendu = octets;
    attendu.replace("LTP 345.0 N45.10.00.000 E005.00.00.000\n", "LTP 345.0 N045.11.00.000 E005.00.00.000\n");
    EXPECT_EQ(contenu(sortie), attendu);

    ecrire(importe, contenu(fixtures + "/import/libre_lf.attendu.sct") + "; source import\xE9" "e : " +
                        source.toUtf8() + " ; empreinte 0000000000000000\r\n");
    const t_execution changee = lancer({"export", importe, "-o", sortie});
    EXPECT_EQ(changee.statut, 0);
    EXPECT_NE(changee.erreurs.find("a changé depuis l'import : chaque ligne est écrite à neuf"), std::string::npos)
        << changee.erreurs;
    EXPECT_EQ(contenu(sortie), contenu(fixtures + "/export/libre_lf.export.sct"));
    std::filesystem::remove(source.toStdString());
    const t_execution absente = lancer({"export", importe, "-o", sortie});
    EXPECT_NE(absente.erreurs.find("source importée illisible"), std::string::npos) << absente.erreurs;
}

// An output that cannot be written: exit 2, one line naming it; an output
// already there is replaced whole, or left whole when the export fails.
TEST(CommandeExport, SortieImpossibleOuRemplaceeEntiere)
{
    QTemporaryDir dossier;
    const QString absente = dossier.filePath("absent/libre.sct");
    const t_execution e = lancer({"export", "export/veltaro.sct", "-o", absente});
    EXPECT_EQ(e.statut, 2);
    EXPECT_EQ(nombre_de_lignes(e.erreurs), 1u) << e.erreurs;
    EXPECT_NE(e.erreurs.find(absente.toStdString()), std::string::npos) << e.erreurs;

    const t_execution sur_un_dossier = lancer({"export", "export/veltaro.sct", "-o", dossier.path()});
    EXPECT_EQ(sur_un_dossier.statut, 2);
    EXPECT_EQ(nombre_de_lignes(sur_un_dossier.erreurs), 1u) << sur_un_dossier.erreurs;

    const QString existante = dossier.filePath("existante.sct");
    const QByteArray ancien(100000, 'x');
    ecrire(existante, ancien);
    EXPECT_EQ(lancer({"export", "absent.sct", "-o", existante}).statut, 2);
    EXPECT_EQ(contenu(existante), ancien);
    EXPECT_EQ(lancer({"export", "export/veltaro.sct", "-o", existante}).statut, 0);
    EXPECT_EQ(contenu(existante), contenu(fixtures + "/export/veltaro.export.sct"));
    // The sector read is never the output.
    EXPECT_EQ(lancer({"export", existante, "-o", existante}).statut, 2);
    EXPECT_EQ(lancer({"export", "export/veltaro.sct"}).statut, 2);
}

// render, lint, diff and export read a free-form file through the import and
// say so on one line; --colonnes reads the columns, --libre the import
// whatever the file looks like, not both; check keeps the columns.
TEST(CommandeExport, FichiersLibresLusParRenderLintEtDiff)
{
    QTemporaryDir dossier;
    const QString image = dossier.filePath("image.png");
    struct t_cas {
        QStringList arguments;
        bool annonce;
    };
    const t_cas cas[] = {
        {{"render", "import/libre_lf.sct", "-o", image, "--size", "40x30"}, true},
        {{"render", "import/libre_lf.sct", "-o", image, "--size", "40x30", "--colonnes"}, false},
        {{"lint", "import/libre_lf.sct"}, true},
        {{"lint", "import/libre_lf.sct", "--colonnes"}, false},
        {{"lint", "export/veltaro.sct"}, false},
        {{"diff", "import/libre_lf.sct", "export/libre_lf.export.sct"}, true},
        {{"diff", "import/libre_lf.sct", "export/libre_lf.export.sct", "--colonnes"}, false},
        {{"check", "import/libre_lf.sct"}, false},
        {{"lint", "export/veltaro.sct", "--libre"}, true},
        {{"render", "export/veltaro.sct", "-o", image, "--size", "40x30", "--libre"}, true},
        {{"diff", "export/veltaro.sct", "export/veltaro.sct", "--libre"}, true},
        {{"sig", "export/veltaro.sct", "-o", dossier.filePath("libre.geojson"), "--libre"}, true},
        {{"export", "import/libre_lf.sct", "-o", dossier.filePath("e.sct")}, true},
        {{"export", "import/libre_lf.sct", "-o", dossier.filePath("e.sct"), "--colonnes"}, false},
        {{"export", "export/veltaro.sct", "-o", dossier.filePath("e.sct"), "--libre"}, true},
    };
    for (const t_cas& c : cas) {
        const t_execution e = lancer(c.arguments);
        const std::string nom = c.arguments.join(' ').toStdString();
        EXPECT_NE(e.statut, 2) << nom << ": " << e.erreurs;
        EXPECT_EQ(e.erreurs.find(annonce_libre) != std::string::npos, c.annonce) << nom << ": " << e.erreurs;
    }
    // Both sides of diff through the import: the export holds the same elements.
    const t_execution diff = lancer({"diff", "import/libre_lf.sct", "export/libre_lf.export.sct"});
    EXPECT_EQ(diff.statut, 0) << diff.sortie;
    EXPECT_EQ(nombre_de_lignes(diff.erreurs), 2u) << diff.erreurs;
    const t_execution les_deux = lancer({"lint", "import/libre_lf.sct", "--libre", "--colonnes"});
    EXPECT_EQ(les_deux.statut, 2);
    EXPECT_NE(les_deux.erreurs.find("--libre et --colonnes"), std::string::npos) << les_deux.erreurs;
}

// Line numbers of a file read through the import are the file's own, not
// those of the text the import wrote (which adds lines of its own).
TEST(CommandeExport, LignesDuFichierLibreDansDiff)
{
    QTemporaryDir dossier;
    const QByteArray debut =
        "[INFO]\nSecteur ;avec commentaire\nCTR\nLFXX\nN045.00.00.000\nE005.00.00.000\n60\n43\n2\n1\n"
        "[GEO]\nTrait N045.00.00.000 E005.00.00.000 N045.01.00.000 E005.01.00.000 255\n[FIXES]\n";
    ecrire(dossier.filePath("a.sct"), debut + "ABCDEF\tN045.00.00.000\tE005.00.00.000\n");
    ecrire(dossier.filePath("b.sct"), debut + "ABCDEF\tN045.10.00.000\tE005.00.00.000\n");
    const t_execution e = lancer({"diff", dossier.filePath("a.sct"), dossier.filePath("b.sct"), "--json"});
    EXPECT_EQ(e.statut, 1) << e.erreurs;
    const QJsonArray differences = QJsonDocument::fromJson(QByteArray::fromStdString(e.sortie)).array();
    ASSERT_EQ(differences.size(), 1) << e.sortie;
    EXPECT_EQ(differences[0].toObject()["ligne_a"].toInt(), 14);
    EXPECT_EQ(differences[0].toObject()["ligne_b"].toInt(), 14);
}

// UTF-16 is read by the import (and what reads through it), refused by the
// column readers with their message.
TEST(CommandeExport, Utf16LuParLImportSeulement)
{
    QTemporaryDir dossier;
    const std::string texte = "[FIXES]\r\n\xC9T\xC9\tN045.00.00.000\tE005.00.00.000\r\n";
    const QString source = dossier.filePath("utf16.sct");
    ecrire(source, QByteArray::fromStdString(depuis_cp1252(texte, t_codage::utf16le, true)));
    const QString importe = dossier.filePath("importe.sct");
    EXPECT_EQ(lancer({"import", source, "-o", importe}).statut, 0);
    const QString sortie = dossier.filePath("libre.sct");
    EXPECT_EQ(lancer({"export", importe, "-o", sortie}).statut, 0);
    // Back as it stood, in UTF-16 with its mark, its tabs and its CR LF ends.
    EXPECT_EQ(contenu(sortie), contenu(source));
    EXPECT_EQ(lancer({"lint", source}).statut, 0);
    const t_execution check = lancer({"check", source});
    EXPECT_EQ(check.statut, 2);
    EXPECT_NE(check.erreurs.find("UTF-16"), std::string::npos) << check.erreurs;
}

// The line numbers inside lint's messages are the file's too.
TEST(CommandeExport, LignesDuFichierLibreDansLesMessagesDeLint)
{
    QTemporaryDir dossier;
    ecrire(dossier.filePath("a.sct"), "[INFO]\nSecteur ;avec commentaire\nCTR\nLFXX\nN045.00.00.000\nE005.00.00.000\n"
                                      "60\n43\n2\n1\n[FIXES]\nABCDE\tN045.00.00.000\tE005.00.00.000\n"
                                      "ABCDE\tN045.00.00.000\tE005.00.00.000\n");
    const t_execution e = lancer({"lint", dossier.filePath("a.sct")});
    EXPECT_NE(e.sortie.find(":13: avertissement [ligne-double]: le fixe « ABCDE » déjà donné ligne 12\n"),
              std::string::npos)
        << e.sortie;
}
