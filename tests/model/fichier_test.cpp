#include "model/fichier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh folder, removed with its content at the end of the test. Anybody
// may write into it, so that a test can run as an ordinary user.
class t_dossier_temporaire {
  public:
    t_dossier_temporaire()
    {
        std::string modele = (fs::temp_directory_path() / "veltaro-fichier-XXXXXX").string();
        chemin_ = ::mkdtemp(modele.data());
        fs::permissions(chemin_, fs::perms::all);
    }
    ~t_dossier_temporaire() { fs::remove_all(chemin_); }
    std::string operator/(std::string_view nom) const { return (chemin_ / nom).string(); }

  private:
    fs::path chemin_;
};

std::string contenu(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void ecrire(const std::string& chemin, std::string_view octets)
{
    std::ofstream(chemin, std::ios::binary) << octets;
}

// Root ignores file permissions: a test about them runs its action in a child
// process that has given up root. Returns what the action returned.
std::string en_utilisateur_ordinaire(const std::function<std::string()>& action)
{
    if (::geteuid() != 0)
        return action();
    int tube[2];
    if (::pipe(tube) != 0)
        return "pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tube[0]);
        const uid_t personne = 65534;
        if (::setgid(personne) != 0 || ::setuid(personne) != 0)
            ::_exit(1);
        const std::string r = action();
        const bool ecrit = ::write(tube[1], r.data(), r.size()) == static_cast<ssize_t>(r.size());
        ::_exit(ecrit ? 0 : 1);
    }
    ::close(tube[1]);
    std::string r;
    char tampon[256];
    ssize_t n;
    while ((n = ::read(tube[0], tampon, sizeof tampon)) > 0)
        r.append(tampon, static_cast<std::size_t>(n));
    ::close(tube[0]);
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    return r;
}

} // namespace

TEST(LireFichier, SplitsEveryKindOfLineEnd)
{
    const t_dossier_temporaire d;
    ecrire(d / "a.sct", std::string("a\r\nb\rc\n\xE9\0x\r\n\r\nfin", 17));
    const t_lecture_fichier f = lire_fichier(d / "a.sct");
    EXPECT_EQ(f.erreur, "");
    EXPECT_EQ(f.lignes.en_chaines(), (std::vector<std::string>{"a", "b", "c", std::string("\xE9\0x", 3), "", "fin"}));
}

TEST(LireFichier, AFileThatCannotBeReadGivesAMessageNamingItAndTheReason)
{
    const t_dossier_temporaire d;
    ecrire(d / "secret.sct", "[VOR]\r\n");
    fs::permissions(d / "secret.sct", fs::perms::none);
    const std::string absent = d / "absent.sct";
    const std::string dossier = d / "";

    struct t_cas {
        std::string chemin;
        std::string raison;
    };
    const t_cas cas[] = {
        {absent, "fichier introuvable"},
        {dossier, "c'est un dossier"},
        {d / "secret.sct", "acc\u00E8s refus\u00E9"},
        {d / "absent/x.sct", "fichier introuvable"},
    };
    for (const t_cas& c : cas) {
        const std::string erreur = en_utilisateur_ordinaire([&] { return lire_fichier(c.chemin).erreur; });
        EXPECT_EQ(erreur, "impossible de lire le fichier \u00AB " + c.chemin + " \u00BB : " + c.raison);
    }
}

TEST(EnregistrerLignes, WritesEachLineWithCrLfAndReadsBackTheSame)
{
    const t_dossier_temporaire d;
    const t_texte lignes = t_texte::depuis_chaines({"[VOR]", "", std::string("\xE9\0", 2), "fin"});
    EXPECT_EQ(enregistrer_lignes(lignes, d / "b.sct"), std::nullopt);
    EXPECT_EQ(contenu(d / "b.sct"), std::string("[VOR]\r\n\r\n\xE9\0\r\nfin\r\n", 18));
    EXPECT_EQ(lire_fichier(d / "b.sct").lignes, lignes);
    // Over an existing file, the old content is replaced whole.
    EXPECT_EQ(enregistrer_lignes(t_texte::depuis_chaines({"x"}), d / "b.sct"), std::nullopt);
    EXPECT_EQ(contenu(d / "b.sct"), "x\r\n");
}

TEST(EnregistrerLignes, AFailedSaveNamesTheFileAndLeavesTheOldOneWhole)
{
    const t_dossier_temporaire d;
    const t_texte lignes = t_texte::depuis_chaines({"nouveau"});

    const std::string sans_dossier = d / "absent/c.sct";
    EXPECT_EQ(enregistrer_lignes(lignes, sans_dossier),
              "impossible d'enregistrer le fichier \u00AB " + sans_dossier + " \u00BB : dossier introuvable");
    EXPECT_FALSE(fs::exists(sans_dossier));

    const std::string protege = d / "protege.sct";
    ecrire(protege, "ancien\r\n");
    fs::permissions(protege, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string erreur =
        en_utilisateur_ordinaire([&] { return enregistrer_lignes(lignes, protege).value_or(""); });
    EXPECT_EQ(erreur, "impossible d'enregistrer le fichier \u00AB " + protege +
                          " \u00BB : fichier prot\u00E9g\u00E9 en \u00E9"
                          "criture");
    EXPECT_EQ(contenu(protege), "ancien\r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(d / ""), fs::directory_iterator{}), 1);
}
