// veltaro-cli given, as a hurried user would, outputs that are no regular
// file or that name its inputs, inputs that are no sector text or never end,
// positions off the earth, paths that cannot be used. Each is refused with
// status 2 and one line that says why, and leaves every file as it was.
#include "execution_cli.h"
#include "model/cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t personne = 65534;

void devenir_personne()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(personne) != 0 || ::setuid(personne) != 0)
        ::_exit(127);
}

// Whether the ordinary user may run the file at `chemin`: asked of a child
// that has given up root.
bool executable_par_personne(const fs::path& chemin)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        devenir_personne();
        ::_exit(::access(chemin.c_str(), X_OK) == 0 ? 0 : 1);
    }
    int etat = 0;
    return pid > 0 && ::waitpid(pid, &etat, 0) == pid && WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

// The veltaro-cli the cases start. Root ignores the permissions some cases
// rely on: run as root, the cases start it as an ordinary user, who cannot
// reach the built program inside a private folder (a clone in a folder made
// by `mktemp -d`); a copy in the temporary folder then stands for it.
struct t_programme {
    QString chemin = VELTARO_CLI;
    bool en_personne = false; // started as the ordinary user
    // Whether the program meets the permissions of files as users do.
    bool permissions_appliquees() const { return en_personne || ::geteuid() != 0; }
};

const t_programme& programme()
{
    static QTemporaryDir copie(QDir::tempPath() + "/veltaro-cli-XXXXXX");
    static const t_programme p = [] {
        t_programme r;
        if (::geteuid() != 0)
            return r;
        r.en_personne = executable_par_personne(VELTARO_CLI);
        if (r.en_personne || !copie.isValid())
            return r;
        const fs::path dossier = copie.path().toStdString();
        const fs::path chemin = dossier / "veltaro-cli";
        std::error_code erreur;
        fs::permissions(dossier,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec,
                        erreur);
        if (!erreur && fs::copy_file(VELTARO_CLI, chemin, erreur) && executable_par_personne(chemin)) {
            r.chemin = QString::fromStdString(chemin.string());
            r.en_personne = true;
        }
        return r;
    }();
    return p;
}

// Runs veltaro-cli in `dossier`, as an ordinary user when the tests run as
// root and one may start it, without XDG_RUNTIME_DIR, whose absence makes
// Qt's platform start-up talk.
t_execution lancer(const QString& dossier, const QStringList& arguments)
{
    QProcess processus;
    processus.setWorkingDirectory(dossier);
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.remove("XDG_RUNTIME_DIR");
    processus.setProcessEnvironment(environnement);
    if (programme().en_personne)
        processus.setChildProcessModifier(devenir_personne);
    return executer_veltaro_cli(processus, programme().chemin, arguments);
}

void ecrire(const fs::path& chemin, std::string_view octets)
{
    std::ofstream(chemin, std::ios::binary) << octets;
    fs::permissions(chemin, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
}

std::string contenu(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Each entry of a folder and its subfolders: its kind and, for a regular
// file, its bytes (its size alone for a large one, which is sparse).
std::map<std::string, std::string> etat(const fs::path& dossier)
{
    std::map<std::string, std::string> r;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dossier)) {
        const std::string nom = fs::relative(e.path(), dossier).string();
        const fs::file_status s = e.symlink_status();
        if (fs::is_symlink(s))
            r[nom] = "lien vers " + fs::read_symlink(e.path()).string();
        else if (fs::is_regular_file(s))
            r[nom] = e.file_size() > (1 << 20) ? "taille " + std::to_string(e.file_size()) : contenu(e.path());
        else
            r[nom] = "nature " + std::to_string(static_cast<int>(s.type()));
    }
    return r;
}

// The files of the cases, in a folder anybody may write into, so that the
// program could replace any of them if it failed to refuse.
class Refus : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporaire.isValid());
        d = temporaire.path().toStdString();
        fs::permissions(d, fs::perms::all);
        ecrire(d / "secteur.sct", contenu(VELTARO_FIXTURES "/cli/secteur.sct"));
        ecrire(d / "autre.sct", contenu(VELTARO_FIXTURES "/cli/erreurs.sct"));
        ecrire(d / "params.ini", contenu(VELTARO_FIXTURES "/cli/params.ini"));
        ecrire(d / "ancienne.sct", "ancien\r\n");
        fs::create_symlink("secteur.sct", d / "lien.sct");
        fs::create_hard_link(d / "secteur.sct", d / "dur.sct");
        ecrire(d / "binaire", std::string("\177ELF\2\1\1\0\0\0\0\0\0\0\0\0\r\n[INFO]\r\n", 24));
        ecrire(d / "nuls.sct", std::string(4096, '\0'));
        ecrire(d / "utf16.sct", std::string("\xFF\xFE[\0V\0O\0R\0]\0\r\0\n\0", 16));
        ASSERT_EQ(::mkfifo((d / "tube").c_str(), 0666), 0);
        fs::create_directory(d / "dossier");
        ecrire(d / "dossier/dedans.sct", "x");
        fs::create_directory(d / "ferme");
        fs::permissions(d / "ferme", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
        ecrire(d / "secret.sct", "[VOR]\r\n");
        fs::permissions(d / "secret.sct", fs::perms::none);
        ecrire(d / "enorme.sct", "[INFO]\r\n");
        fs::resize_file(d / "enorme.sct", std::uint64_t{2} << 30);
        // A copy of /dev/null, which only root may make: the program runs
        // as an ordinary user, and could replace it.
        peripherique = ::mknod((d / "peripherique").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    }

    QTemporaryDir temporaire;
    fs::path d;
    bool peripherique = false;
};

struct t_cas {
    QStringList arguments;
    std::string message; // the line after "veltaro-cli : "
};

void attendre_refus(const fs::path& dossier, const t_cas& c)
{
    const std::string ligne = c.arguments.join(' ').toStdString();
    const auto avant = etat(dossier);
    const t_execution e = lancer(QString::fromStdString(dossier.string()), c.arguments);
    EXPECT_EQ(e.statut, 2) << ligne;
    EXPECT_EQ(e.sortie, "") << ligne;
    EXPECT_EQ(e.erreurs, "veltaro-cli : " + c.message + "\n") << ligne;
    // Inputs and outputs as they were, and no file written.
    EXPECT_EQ(etat(dossier), avant) << ligne;
}

const std::string pas_texte = " » n'est pas un fichier texte";
const std::string utf16 = " » est en UTF-16 : Veltaro lit les fichiers en Windows-1252 (ANSI) ; enregistrez-le "
                          "dans ce codage";
const std::string remplace = " : il serait remplacé ; choisissez une autre sortie";
const std::string meme = " sont le même fichier : l'une remplacerait l'autre";

std::string est_lu(const std::string& sortie, const std::string& option, const std::string& entree)
{
    return "la sortie « " + sortie + " » (" + option + ") est le fichier lu « " + entree + " »" + remplace;
}

std::string pas_ordinaire(const std::string& chemin, const std::string& nature)
{
    return "« " + chemin + " » n'est pas un fichier ordinaire (c'est " + nature + ")";
}

} // namespace

// The rename of a save would replace a device, a pipe or a folder by a
// regular file; a second output refused after the first was written would
// leave half the work done.
TEST_F(Refus, AnOutputThatIsNoRegularFile)
{
    const t_cas cas[] = {
        {{"merge", "secteur.sct", "autre.sct", "-o", "tube"}, pas_ordinaire("tube", "un tube")},
        {{"import", "secteur.sct", "-o", "dossier"}, pas_ordinaire("dossier", "un dossier")},
        {{"import", "secteur.sct", "-o", "sortie.sct", "--report", "tube"}, pas_ordinaire("tube", "un tube")},
        {{"render", "secteur.sct", "-o", "dossier", "--size", "40x30"}, pas_ordinaire("dossier", "un dossier")},
    };
    for (const t_cas& c : cas)
        attendre_refus(d, c);
    if (peripherique)
        attendre_refus(d, {{"render", "secteur.sct", "-o", "peripherique", "--size", "40x30"},
                           pas_ordinaire("peripherique", "un périphérique")});
}

// Files are compared, not the texts of their paths.
TEST_F(Refus, AnOutputThatNamesAnInputOrAnotherOutput)
{
    const QString ailleurs = "../" + QString::fromStdString(d.filename().string()) + "/ancienne.sct";
    const t_cas cas[] = {
        {{"import", "secteur.sct", "-o", "secteur.sct"}, est_lu("secteur.sct", "-o", "secteur.sct")},
        {{"import", "secteur.sct", "-o", "./secteur.sct"}, est_lu("./secteur.sct", "-o", "secteur.sct")},
        {{"import", "lien.sct", "-o", "dur.sct"}, est_lu("dur.sct", "-o", "lien.sct")},
        {{"import", "secteur.sct", "-o", "sortie.sct", "--report", "secteur.sct"},
         est_lu("secteur.sct", "--report", "secteur.sct")},
        {{"import", "secteur.sct", "-o", "sortie.sct", "--report", "sortie.sct"},
         "les sorties « sortie.sct » (-o) et « sortie.sct » (--report)" + meme},
        {{"import", "secteur.sct", "-o", "ancienne.sct", "--report", ailleurs},
         "les sorties « ancienne.sct » (-o) et « " + ailleurs.toStdString() + " » (--report)" + meme},
        {{"import", "secteur.sct", "-o", "dossier/../neuve.sct", "--report", "neuve.sct"},
         "les sorties « dossier/../neuve.sct » (-o) et « neuve.sct » (--report)" + meme},
        {{"render", "secteur.sct", "-o", "lien.sct"}, est_lu("lien.sct", "-o", "secteur.sct")},
        {{"merge", "secteur.sct", "autre.sct", "-o", "autre.sct"}, est_lu("autre.sct", "-o", "autre.sct")},
        {{"merge", "secteur.sct", "autre.sct", "--params", "params.ini", "-o", "params.ini"},
         est_lu("params.ini", "-o", "params.ini")},
    };
    for (const t_cas& c : cas)
        attendre_refus(d, c);
}

// A program, a file of NUL bytes or a UTF-16 text given to any command.
TEST_F(Refus, AnInputThatIsNoSectorText)
{
    const t_cas cas[] = {
        {{"check", "binaire"}, "« binaire" + pas_texte},
        {{"dump", "nuls.sct"}, "« nuls.sct" + pas_texte},
        {{"lint", "binaire"}, "« binaire" + pas_texte},
        {{"render", "binaire", "-o", "image.png"}, "« binaire" + pas_texte},
        {{"import", "binaire", "-o", "sortie.sct"}, "« binaire" + pas_texte},
        {{"import", "nuls.sct", "-o", "ancienne.sct"}, "« nuls.sct" + pas_texte},
        {{"merge", "secteur.sct", "binaire", "-o", "ancienne.sct"}, "« binaire" + pas_texte},
        {{"dump", "secteur.sct", "--merge", "nuls.sct"}, "« nuls.sct" + pas_texte},
        {{"check", "secteur.sct", "--params", "binaire"}, "« binaire" + pas_texte},
        {{"check", "utf16.sct"}, "« utf16.sct" + utf16},
        {{"render", "utf16.sct", "-o", "image.png"}, "« utf16.sct" + utf16},
        {{"merge", "secteur.sct", "utf16.sct", "-o", "sortie.sct"}, "« utf16.sct" + utf16},
    };
    for (const t_cas& c : cas)
        attendre_refus(d, c);
}

// A device or a pipe would be read until memory runs out; a pipe would not
// even open without a writer.
TEST_F(Refus, AnInputThatNeverEndsOrIsTooLarge)
{
    const t_cas cas[] = {
        {{"check", "/dev/zero"}, pas_ordinaire("/dev/zero", "un périphérique")},
        {{"import", "tube", "-o", "sortie.sct"}, pas_ordinaire("tube", "un tube")},
        {{"merge", "secteur.sct", "tube", "-o", "sortie.sct"}, pas_ordinaire("tube", "un tube")},
        {{"lint", "dossier"}, pas_ordinaire("dossier", "un dossier")},
        {{"check", "enorme.sct"},
         "impossible de lire le fichier « enorme.sct » : fichier trop grand (2,0 "
         "Gio) : Veltaro lit des fichiers de 1 Gio au plus"},
    };
    for (const t_cas& c : cas)
        attendre_refus(d, c);
}

TEST_F(Refus, APositionOffTheEarthAndPathsThatCannotBeUsed)
{
    const std::string centre = " » : attendu LAT,LON en degrés décimaux, la latitude de -90 à 90 "
                               "et la longitude de -180 à 180 (par exemple 45.5,-3.25)";
    const t_cas cas[] = {
        {{"render", "secteur.sct", "-o", "image.png", "--centre", "91,0"}, "centre invalide « 91,0" + centre},
        {{"render", "secteur.sct", "-o", "image.png", "--centre", "0,181"}, "centre invalide « 0,181" + centre},
        {{"merge", "secteur.sct", "autre.sct", "-o", "absent/sortie.sct"},
         "impossible d'enregistrer le fichier « absent/sortie.sct » : dossier introuvable"},
        // Refused before the first output is written.
        {{"import", "secteur.sct", "-o", "sortie.sct", "--report", "absent/rapport.json"},
         "impossible d'enregistrer le fichier « absent/rapport.json » : dossier introuvable"},
        {{"check", "absent/secteur.sct"}, "impossible de lire le fichier « absent/secteur.sct » : dossier introuvable"},
        {{"check", "absent.sct"}, "impossible de lire le fichier « absent.sct » : fichier introuvable"},
    };
    for (const t_cas& c : cas)
        attendre_refus(d, c);
}

TEST_F(Refus, AFileOrFolderTheUserMayNotUse)
{
    if (!programme().permissions_appliquees())
        GTEST_SKIP() << "lancés en root, les cas de permission demandent un utilisateur ordinaire qui puisse "
                        "exécuter veltaro-cli ou une copie dans "
                     << QDir::tempPath().toStdString();
    const t_cas cas[] = {
        {{"check", "secret.sct"}, "impossible de lire le fichier « secret.sct » : permission refusée"},
        {{"import", "secteur.sct", "-o", "ferme/sortie.sct"},
         "impossible d'enregistrer le fichier « ferme/sortie.sct » : permission refusée (dossier "
         "protégé en écriture)"},
        // Every output checked before the first is written.
        {{"import", "secteur.sct", "-o", "sortie.sct", "--report", "ferme/rapport.json"},
         "impossible d'enregistrer le fichier « ferme/rapport.json » : permission refusée (dossier "
         "protégé en écriture)"},
        {{"import", "secteur.sct", "-o", "ancienne.sct", "--report", "secret.sct"},
         "impossible d'enregistrer le fichier « secret.sct » : permission refusée (fichier en lecture seule)"},
    };
    for (const t_cas& c : cas)
        attendre_refus(d, c);
}

// Saving over the loaded sector is the editor's "enregistrer", whatever the
// path's spelling; a picture leaves nothing of Qt's on standard error.
TEST_F(Refus, MergeMaySaveOverItsBaseAndRenderSaysNothingOfQt)
{
    const std::string autre = contenu(d / "autre.sct");
    for (const char* base : {"secteur.sct", "./secteur.sct"}) {
        const t_execution e =
            lancer(QString::fromStdString(d.string()), {"merge", "secteur.sct", "autre.sct", "-o", base});
        EXPECT_EQ(e.statut, 0) << e.erreurs;
        EXPECT_TRUE(contenu(d / "secteur.sct")
                        .starts_with("; Ce fichier secteur a été écrit par le logiciel Veltaro\r\n"_cp1252));
    }
    EXPECT_EQ(contenu(d / "autre.sct"), autre);

    const t_execution rendu =
        lancer(QString::fromStdString(d.string()), {"render", "secteur.sct", "-o", "image.png", "--size", "40x30"});
    EXPECT_EQ(rendu.statut, 0);
    EXPECT_EQ(rendu.erreurs, "");
    EXPECT_TRUE(fs::is_regular_file(d / "image.png"));
}
