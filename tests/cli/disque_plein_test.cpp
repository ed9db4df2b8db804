// Every command that writes a file, on a disk that cannot take what it
// writes: status 2, the reason on standard error, and the old file byte for
// byte with nothing left beside it.
#include "execution_cli.h"
#include "limite_ecriture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

// A writing command, with %1 where the output's path stands.
struct t_ecrivain {
    const char* nom;
    QString fichier;
    QStringList arguments;
};

const t_ecrivain ecrivains[] = {
    {"merge", "sortie.sct", {"merge", "secteur.sct", "terrain.sct", "-o", "%1"}},
    {"export", "sortie.sct", {"export", "secteur.sct", "-o", "%1"}},
    {"import", "sortie.sct", {"import", "../import/libre_lf.sct", "-o", "%1"}},
    {"render", "sortie.png", {"render", "secteur.sct", "-o", "%1", "--size", "300x200"}},
    {"diff --png", "sortie.png", {"diff", "secteur.sct", "terrain.sct", "--png", "%1", "--size", "300x200"}},
};

QStringList arguments_vers(const t_ecrivain& e, const QString& sortie)
{
    QStringList a;
    for (const QString& mot : e.arguments)
        a << (mot == "%1" ? sortie : mot);
    return a;
}

} // namespace

TEST(DisquePlein, AWriteLimitFailsEveryWriterAndKeepsTheOldFile)
{
    for (const t_ecrivain& e : ecrivains) {
        QTemporaryDir dossier;
        const QString sortie = dossier.filePath(e.fichier);
        {
            QFile f(sortie);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("ancien") == 6);
        }
        QProcess processus;
        processus.setWorkingDirectory(VELTARO_FIXTURES "/cli");
        t_execution r;
        {
            // The child inherits the limit; this process writes nothing meanwhile.
            const t_ecriture_limitee limite(64);
            r = executer_veltaro_cli(processus, arguments_vers(e, sortie));
        }
        EXPECT_EQ(r.statut, 2) << e.nom << "\n" << r.erreurs;
        EXPECT_NE(r.erreurs.find(sortie.toStdString() + " \u00BB : fichier trop grand pour la limite du syst\u00E8me"),
                  std::string::npos)
            << e.nom << "\n" << r.erreurs;
        EXPECT_EQ(contenu(sortie), "ancien") << e.nom;
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << e.nom;
    }
}

// A real full disk: a tmpfs of 64 KiB filled up, mounted over the output's
// folder in a mount namespace of the command's own (as root, or in a user
// namespace of its own otherwise), so that nothing outside sees it.
TEST(DisquePlein, AFullTmpfsFailsEveryWriterAndKeepsTheOldFile)
{
    const char* script = R"(d=$1 sortie=$2; shift 2
mount -t tmpfs -o size=64k tmpfs "$d" || exit 77
printf ancien > "$sortie"
head -c 1048576 /dev/zero > "$d/plein" 2>/dev/null
"$@" > /dev/null
s=$?
printf '\n%s|' "$s"; cat "$sortie"; printf '|'; ls -A "$d" | tr '\n' ' ')";
    for (const t_ecrivain& e : ecrivains) {
        QTemporaryDir dossier;
        const QString sortie = dossier.filePath(e.fichier);
        QProcess processus;
        processus.setWorkingDirectory(VELTARO_FIXTURES "/cli");
        const QStringList espace = ::geteuid() == 0 ? QStringList{"-m"} : QStringList{"-r", "-m"};
        processus.start("unshare", espace + QStringList{"sh", "-c", script, "sh", dossier.path(), sortie, VELTARO_CLI} +
                                       arguments_vers(e, sortie));
        ASSERT_TRUE(processus.waitForFinished(60000));
        const QString sortie_script = QString::fromUtf8(processus.readAllStandardOutput());
        const QString erreurs = QString::fromUtf8(processus.readAllStandardError());
        const qsizetype derniere = sortie_script.lastIndexOf('\n');
        if (derniere < 0)
            GTEST_SKIP() << "pas de tmpfs possible ici (il faut pouvoir monter dans un espace de noms) : "
                         << erreurs.toStdString();
        EXPECT_EQ(sortie_script.mid(derniere + 1), "2|ancien|plein " + e.fichier + " ") << e.nom << "\n" << erreurs.toStdString();
        EXPECT_TRUE(erreurs.contains(sortie + QString::fromUtf8(" » : disque plein"))) << e.nom << "\n"
                                                                                        << erreurs.toStdString();
    }
}
