#include "limite_ecriture.h"
#include "model/fichier.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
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

// Runs `action` in a child process once `preparer` has set the child up,
// and returns what the action returned; nothing when the child could not be
// set up.
std::optional<std::string> dans_un_enfant(const std::function<bool()>& preparer,
                                          const std::function<std::string()>& action)
{
    constexpr int non_prepare = 77;
    int tube[2];
    if (::pipe(tube) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tube[0]);
        if (!preparer())
            ::_exit(non_prepare);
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
    if (WIFEXITED(etat) && WEXITSTATUS(etat) == non_prepare)
        return std::nullopt;
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    return r;
}

// Root ignores file permissions: a test about them runs its action in a child
// process that has given up root. Returns what the action returned.
std::string en_utilisateur_ordinaire(const std::function<std::string()>& action)
{
    if (::geteuid() != 0)
        return action();
    constexpr uid_t personne = 65534;
    const auto r = dans_un_enfant([] { return ::setgid(personne) == 0 && ::setuid(personne) == 0; }, action);
    EXPECT_TRUE(r.has_value()) << "impossible de quitter root";
    return r.value_or("");
}

} // namespace

TEST(LireFichier, SplitsEveryKindOfLineEnd)
{
    const t_dossier_temporaire d;
    ecrire(d / "a.sct", "a\r\nb\rc\n\xE9\x81x\r\n\r\nfin");
    const t_lecture_fichier f = lire_fichier(d / "a.sct");
    EXPECT_EQ(f.erreur, "");
    EXPECT_EQ(f.lignes.en_chaines(), (std::vector<std::string>{"a", "b", "c", "\xE9\x81x", "", "fin"}));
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
        {d / "secret.sct", "permission refus\u00E9e"},
        {d / "absent/x.sct", "dossier introuvable"},
        {d / "absent/plus/loin/x.sct", "dossier introuvable"},
        {d / "secret.sct/x.sct", "un \u00E9l\u00E9ment du chemin n'est pas un dossier"},
    };
    for (const t_cas& c : cas) {
        const std::string erreur = en_utilisateur_ordinaire([&] { return lire_fichier(c.chemin).erreur; });
        EXPECT_EQ(erreur, "impossible de lire le fichier \u00AB " + c.chemin + " \u00BB : " + c.raison);
    }
}

// Nothing is read from what is no regular text file: a device or a pipe
// would be read until memory runs out (opening a pipe would even wait for a
// writer), a program or a picture would pass for a sector without a line.
TEST(LireFichier, OnlyARegularTextFileIsRead)
{
    const t_dossier_temporaire d;
    const std::string tube = d / "tube";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    const std::string programme = d / "programme";
    ecrire(programme, std::string("\177ELF\2\1\1\0\0\0", 11));
    const std::string nul_a_la_fin = d / "nul.sct";
    ecrire(nul_a_la_fin, std::string("[VOR]\r\nABC 112.00 N045.00.00.000 E005.00.00.000\r\n\0", 50));
    const std::string nul_au_debut = d / "nul-debut.sct";
    ecrire(nul_au_debut, std::string("\0[VOR]\r\nABC 112.00 N045.00.00.000 E005.00.00.000\r\n", 50));
    const std::string utf16le = d / "le.sct";
    ecrire(utf16le, std::string("\xFF\xFE[\0V\0O\0R\0]\0", 12));
    const std::string utf16be = d / "be.sct";
    ecrire(utf16be, std::string("\xFE\xFF\0[\0V\0O\0R\0]", 12));

    struct t_cas {
        std::string chemin;
        std::string message;
    };
    const std::string utf16 = " \u00BB est en UTF-16 : Veltaro lit les fichiers en Windows-1252 (ANSI) ; "
                              "enregistrez-le dans ce codage";
    const t_cas cas[] = {
        {"/dev/zero", "\u00AB /dev/zero \u00BB n'est pas un fichier ordinaire (c'est un p\u00E9riph\u00E9rique)"},
        {tube, "\u00AB " + tube + " \u00BB n'est pas un fichier ordinaire (c'est un tube)"},
        {d / "", "\u00AB " + (d / "") + " \u00BB n'est pas un fichier ordinaire (c'est un dossier)"},
        {programme, "\u00AB " + programme + " \u00BB n'est pas un fichier texte"},
        {nul_a_la_fin, "\u00AB " + nul_a_la_fin + " \u00BB n'est pas un fichier texte"},
        {nul_au_debut, "\u00AB " + nul_au_debut + " \u00BB n'est pas un fichier texte"},
        {utf16le, "\u00AB " + utf16le + utf16},
        {utf16be, "\u00AB " + utf16be + utf16},
    };
    for (const t_coeurs coeurs : {t_coeurs::un, t_coeurs::deux})
        for (const t_cas& c : cas) {
            const t_octets_fichier octets = lire_octets_fichier(c.chemin, t_utf16::refuse, coeurs);
            EXPECT_EQ(octets.erreur, c.message);
            EXPECT_EQ(octets.octets, "") << c.chemin;
            const t_lecture_fichier lignes = lire_fichier(c.chemin, coeurs);
            EXPECT_EQ(lignes.erreur, c.message);
            EXPECT_TRUE(lignes.lignes.empty()) << c.chemin;
        }
    // A byte-order mark of UTF-8 and the bytes above 127 are text.
    ecrire(d / "utf8.sct", "\xEF\xBB\xBF[VOR]\r\n\xC3\xA9\xFF\xFE");
    EXPECT_EQ(lire_octets_fichier(d / "utf8.sct").erreur, "");
}

// On two cores each half of the file is read on its own thread, the pages
// of the buffer taken at once from a megabyte on: the same bytes and lines
// whatever the size, down to an empty file, and for a file of the system
// that shows no size at all; the same refusal of a NUL byte.
TEST(LireFichier, TwoCoresReadTheSameBytesAndLinesAsOne)
{
    const t_dossier_temporaire d;
    std::string gros;
    for (int i = 0; gros.size() < (std::size_t{3} << 20); ++i)
        gros += "N045.30.00.000 E005.30.00.000 N045.30.0" + std::to_string(i) + (i % 2 == 0 ? "\r\n" : "\n");
    const std::string textes[] = {"", "x", "\r\n", "a\r\nb", std::string(5000, 'y'), gros};
    for (const std::string& texte : textes) {
        ecrire(d / "f.sct", texte);
        const t_octets_fichier un = lire_octets_fichier(d / "f.sct", t_utf16::refuse, t_coeurs::un);
        const t_octets_fichier deux = lire_octets_fichier(d / "f.sct", t_utf16::refuse, t_coeurs::deux);
        EXPECT_EQ(un.erreur, "");
        EXPECT_EQ(deux.erreur, "");
        EXPECT_TRUE(un.octets == texte && deux.octets == texte) << texte.size();
        EXPECT_TRUE(lire_fichier(d / "f.sct", t_coeurs::deux).lignes == lire_fichier(d / "f.sct").lignes);
    }
    // A NUL byte anywhere, in whichever piece of whichever half, refuses it.
    for (const std::size_t place : {std::size_t{7}, gros.size() / 2 - 1, gros.size() / 2 + 300000, gros.size() - 1}) {
        std::string avec_nul = gros;
        avec_nul[place] = '\0';
        ecrire(d / "f.sct", avec_nul);
        for (const t_coeurs coeurs : {t_coeurs::un, t_coeurs::deux})
            EXPECT_EQ(lire_octets_fichier(d / "f.sct", t_utf16::refuse, coeurs).erreur,
                      "\u00AB " + (d / "f.sct") + " \u00BB n'est pas un fichier texte")
                << place;
    }
    const t_octets_fichier systeme = lire_octets_fichier("/proc/version", t_utf16::refuse, t_coeurs::deux);
    EXPECT_EQ(systeme.erreur, "");
    EXPECT_FALSE(systeme.octets.empty());
}

// The size is told before anything is read: a sparse file costs no disk.
TEST(LireFichier, AFileLargerThanTheLimitIsRefusedWithItsSize)
{
    const t_dossier_temporaire d;
    struct t_cas {
        std::uint64_t taille;
        std::string_view taille_dite;
    };
    for (const t_cas& c : {t_cas{taille_maximale_fichier + 1, "1,1 Gio"}, t_cas{std::uint64_t{3} << 30, "3,0 Gio"},
                           t_cas{(std::uint64_t{5} << 30) + (std::uint64_t{1} << 29), "5,5 Gio"}}) {
        const std::string chemin = d / "enorme.sct";
        ecrire(chemin, "[VOR]\r\n");
        fs::resize_file(chemin, c.taille);
        EXPECT_EQ(lire_fichier(chemin).erreur, "impossible de lire le fichier \u00AB " + chemin +
                                                   " \u00BB : fichier trop grand (" + std::string(c.taille_dite) +
                                                   ") : Veltaro lit des fichiers de 1 Gio au plus");
    }
}

TEST(EnregistrerLignes, WritesEachLineWithCrLfAndReadsBackTheSame)
{
    const t_dossier_temporaire d;
    const t_texte lignes = t_texte::depuis_chaines({"[VOR]", "", "\xE9\x81", "fin"});
    EXPECT_EQ(enregistrer_lignes(lignes, d / "b.sct"), std::nullopt);
    EXPECT_EQ(contenu(d / "b.sct"), "[VOR]\r\n\r\n\xE9\x81\r\nfin\r\n");
    EXPECT_EQ(lire_fichier(d / "b.sct").lignes, lignes);
    // Over an existing file, the old content is replaced whole.
    EXPECT_EQ(enregistrer_lignes(t_texte::depuis_chaines({"x"}), d / "b.sct"), std::nullopt);
    EXPECT_EQ(contenu(d / "b.sct"), "x\r\n");
}

TEST(EnregistrerLignes, TheReplacedFileKeepsItsModeOwnerAndGroup)
{
    const t_dossier_temporaire d;
    const std::string cible = d / "secteur.sct";
    ecrire(cible, "ancien\r\n");
    ASSERT_EQ(::chmod(cible.c_str(), 0604), 0);
    // Root can give the file away and must give it back; anybody else saves their own file.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(cible.c_str(), 65534, 65534), 0);
    }
    EXPECT_EQ(enregistrer_lignes(t_texte::depuis_chaines({"nouveau"}), cible), std::nullopt);
    EXPECT_EQ(enregistrer_octets("png", cible), std::nullopt);
    struct stat etat {};
    ASSERT_EQ(::stat(cible.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0604u);
    EXPECT_EQ(etat.st_uid, root ? 65534u : ::geteuid());
    EXPECT_EQ(etat.st_gid, root ? 65534u : ::getegid());
    EXPECT_EQ(contenu(cible), "png");
}

// The longest names the system takes: new, it is written; replaced, its
// temporary file's name would be too long, which is said.
TEST(EnregistrerLignes, ANameOfAlmostTheLongestLengthIsWrittenOrRefusedClearly)
{
    const t_dossier_temporaire d;
    for (const std::size_t longueur : {248u, 249u, 255u}) {
        const std::string cible = d / std::string(longueur, 'n');
        EXPECT_EQ(enregistrer_octets("nouveau", cible), std::nullopt) << longueur;
        const auto erreur = enregistrer_octets("remplace", cible);
        if (longueur <= 248) {
            EXPECT_EQ(erreur, std::nullopt);
            EXPECT_EQ(contenu(cible), "remplace");
            continue;
        }
        ASSERT_TRUE(erreur.has_value()) << longueur;
        EXPECT_NE(erreur->find(" : nom trop long pour un enregistrement s\u00FBr"), std::string::npos) << *erreur;
        EXPECT_EQ(contenu(cible), "nouveau") << longueur;
    }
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
                          " \u00BB : permission refus\u00E9e (fichier en lecture seule)");
    EXPECT_EQ(contenu(protege), "ancien\r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(d / ""), fs::directory_iterator{}), 1);

    const std::string ferme = d / "ferme";
    fs::create_directory(ferme);
    fs::permissions(ferme,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string dans_ferme = ferme + "/c.sct";
    EXPECT_EQ(en_utilisateur_ordinaire([&] { return enregistrer_lignes(lignes, dans_ferme).value_or(""); }),
              "impossible d'enregistrer le fichier \u00AB " + dans_ferme +
                  " \u00BB : permission refus\u00E9e (dossier prot\u00E9g\u00E9 en \u00E9"
                  "criture)");
    EXPECT_FALSE(fs::exists(dans_ferme));
}

namespace {

// A sector small enough to stay whole in a write buffer, and one larger than
// the room left, which the failure cuts in the middle of a line.
t_texte secteur_de(std::size_t octets)
{
    std::vector<std::string> lignes{"[FIXES]"};
    for (std::size_t taille = 0; taille < octets; taille += 34)
        lignes.push_back("F" + std::to_string(lignes.size()) + " N045.00.00.000 E005.00.00.000");
    return t_texte::depuis_chaines(lignes);
}

} // namespace

TEST(EnregistrerLignes, AWriteThatFailsLeavesTheOldFileByteForByte)
{
    struct t_cas {
        std::size_t taille;
        rlim_t place;
    };
    const t_cas cas[] = {{10'897, 4'096}, {1'060'000, 1'050'000}};
    for (const t_cas& c : cas) {
        const t_dossier_temporaire d;
        const std::string cible = d / "secteur.sct";
        ecrire(cible, "ancien\r\n");
        const t_texte lignes = secteur_de(c.taille);
        std::optional<std::string> erreur_lignes, erreur_octets;
        {
            const t_ecriture_limitee limite(c.place);
            erreur_lignes = enregistrer_lignes(lignes, cible);
            erreur_octets = enregistrer_octets(std::string(c.taille, 'x'), cible);
        }
        const std::string attendu = "impossible d'enregistrer le fichier \u00AB " + cible +
                                    " \u00BB : fichier trop grand pour la limite du syst\u00E8me";
        EXPECT_EQ(erreur_lignes, attendu) << c.taille;
        EXPECT_EQ(erreur_octets, attendu) << c.taille;
        EXPECT_EQ(contenu(cible), "ancien\r\n") << c.taille;
        // The cut temporary file is gone too.
        EXPECT_EQ(std::distance(fs::directory_iterator(d / ""), fs::directory_iterator{}), 1) << c.taille;
    }
}

namespace {

// A disk that fills up: a tmpfs of 64 KiB mounted over the folder in a mount
// namespace of a child process, so that nothing outside sees it. Returns the
// save's message and the old file's content, or nothing when this machine
// does not let the test mount one.
std::optional<std::string> enregistrer_sur_disque_plein(const t_dossier_temporaire& d, const t_texte& lignes)
{
    const std::string dossier = d / "";
    const std::string cible = d / "secteur.sct";
    return dans_un_enfant(
        [&] {
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount("tmpfs", dossier.c_str(), "tmpfs", 0, "size=64k") == 0;
        },
        [&] {
            ecrire(cible, "ancien\r\n");
            ecrire(d / "plein", std::string(std::size_t{1} << 20, '\0'));
            return enregistrer_lignes(lignes, cible).value_or("") + "|" + contenu(cible);
        });
}

} // namespace

TEST(EnregistrerLignes, AFullDiskIsToldAndLeavesTheOldFileByteForByte)
{
    const t_dossier_temporaire d;
    const auto r = enregistrer_sur_disque_plein(d, secteur_de(10'897));
    if (!r)
        GTEST_SKIP() << "pas de tmpfs possible ici (il faut pouvoir monter dans un espace de noms)";
    EXPECT_EQ(*r, "impossible d'enregistrer le fichier \u00AB " + (d / "secteur.sct") +
                      " \u00BB : disque plein|ancien\r\n");
}

// The save writes beside the target and renames over it: a pipe, a device
// or a folder would be replaced by a regular file. They are refused, and
// left as they were.
TEST(EnregistrerLignes, WhatIsNoRegularFileIsRefusedAndKept)
{
    const t_dossier_temporaire d;
    const std::string tube = d / "tube";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    const std::string dossier = d / "dossier";
    fs::create_directory(dossier);
    ecrire(dossier + "/dedans.sct", "x");
    const t_texte lignes = t_texte::depuis_chaines({"[VOR]"});

    EXPECT_EQ(enregistrer_lignes(lignes, tube),
              "\u00AB " + tube + " \u00BB n'est pas un fichier ordinaire (c'est un tube)");
    EXPECT_TRUE(fs::is_fifo(tube));
    EXPECT_EQ(enregistrer_octets("png", dossier),
              "\u00AB " + dossier + " \u00BB n'est pas un fichier ordinaire (c'est un dossier)");
    EXPECT_EQ(contenu(dossier + "/dedans.sct"), "x");
    // Nothing else was left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(d / ""), fs::directory_iterator{}), 2);
}

TEST(FichierChange, OnlyOtherBytesCountAsAChange)
{
    struct t_cas {
        const char* nom;
        std::function<void(const std::string&)> autre_programme;
        bool change;
    };
    const t_cas cas[] = {
        {"untouched", [](const std::string&) {}, false},
        {"touched", [](const std::string& c) { ASSERT_EQ(::utimensat(AT_FDCWD, c.c_str(), nullptr, 0), 0); }, false},
        {"written again the same", [](const std::string& c) { ecrire(c, "[VOR]\r\nABC\r\n"); }, false},
        {"same size, other bytes", [](const std::string& c) { ecrire(c, "[VOR]\r\nABD\r\n"); }, true},
        {"replaced by a rename", [](const std::string& c) { EXPECT_EQ(enregistrer_octets("[NDB]", c), std::nullopt); },
         true},
        {"emptied", [](const std::string& c) { ecrire(c, ""); }, true},
        {"removed", [](const std::string& c) { fs::remove(c); }, false},
    };
    for (const t_cas& c : cas) {
        const t_dossier_temporaire d;
        const std::string chemin = d / "secteur.sct";
        ecrire(chemin, "[VOR]\r\nABC\r\n");
        auto empreinte = empreinte_fichier(chemin);
        ASSERT_TRUE(empreinte.has_value());
        c.autre_programme(chemin);
        EXPECT_EQ(fichier_change(chemin, *empreinte), c.change) << c.nom;
        // Asked again, the answer is the same.
        EXPECT_EQ(fichier_change(chemin, *empreinte), c.change) << c.nom;
    }
}

TEST(VerifierCible, TellsWhatCannotTakeASavedFile)
{
    const t_dossier_temporaire d;
    ecrire(d / "ancien.sct", "x");
    const std::string tube = d / "tube";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);

    struct t_cas {
        std::string chemin;
        std::optional<std::string> refus;
    };
    const t_cas cas[] = {
        {d / "ancien.sct", std::nullopt},
        {d / "nouveau.sct", std::nullopt},
        {"nouveau-dans-le-dossier-courant.sct", std::nullopt},
        {d / "absent/c.sct",
         "impossible d'enregistrer le fichier \u00AB " + (d / "absent/c.sct") + " \u00BB : dossier introuvable"},
        {d / "ancien.sct/c.sct", "impossible d'enregistrer le fichier \u00AB " + (d / "ancien.sct/c.sct") +
                                     " \u00BB : un \u00E9l\u00E9ment du chemin n'est pas un dossier"},
        {tube, "\u00AB " + tube + " \u00BB n'est pas un fichier ordinaire (c'est un tube)"},
        {"/dev/null", "\u00AB /dev/null \u00BB n'est pas un fichier ordinaire (c'est un p\u00E9riph\u00E9rique)"},
    };
    for (const t_cas& c : cas)
        EXPECT_EQ(verifier_cible(c.chemin), c.refus) << c.chemin;
}
