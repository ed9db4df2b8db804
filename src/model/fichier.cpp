#include "model/fichier.h"

#include "model/pages.h"
#include "model/parallele.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Messages are UTF-8, like the paths they name.
std::string message(std::string_view action, const std::string& chemin, std::string_view raison)
{
    std::string m = "impossible ";
    m += action;
    m += " le fichier « ";
    m += chemin;
    m += " » : ";
    m += raison;
    return m;
}

std::string raison_systeme(int erreur)
{
    switch (erreur) {
    case ENOENT: return "fichier introuvable";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EACCES:
    case EPERM: return "permission refusée";
    case EISDIR: return "c'est un dossier";
    case ENAMETOOLONG: return "chemin trop long";
    case ENOSPC: return "disque plein";
    case EROFS: return "support en lecture seule";
    case ENOMEM: return "mémoire insuffisante";
    default: return "erreur système " + std::to_string(erreur);
    }
}

// The folder that holds, or would hold, `chemin`.
bool dossier_present(const std::string& chemin)
{
    const std::string dossier = std::filesystem::path(chemin).parent_path().string();
    struct stat etat {};
    return dossier.empty() || (::stat(dossier.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode));
}

// A missing file and a missing folder are told apart.
std::string raison_chemin(const std::string& chemin, int erreur)
{
    if (erreur == ENOENT && !dossier_present(chemin))
        return "dossier introuvable";
    return raison_systeme(erreur);
}

std::string nature(mode_t mode)
{
    if (S_ISDIR(mode))
        return "c'est un dossier";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "c'est un périphérique";
    if (S_ISFIFO(mode))
        return "c'est un tube";
    if (S_ISSOCK(mode))
        return "c'est une socket";
    return "c'est un fichier spécial";
}

std::string pas_ordinaire(const std::string& chemin, mode_t mode)
{
    return "« " + chemin + " » n'est pas un fichier ordinaire (" + nature(mode) + ")";
}

// "3,2 Gio", rounded up, so that a file just over the limit never reads as
// the limit itself.
std::string en_gio(std::uint64_t octets)
{
    constexpr std::uint64_t gio = std::uint64_t{1} << 30;
    const std::uint64_t dixiemes = octets / gio * 10 + (octets % gio * 10 + gio - 1) / gio;
    return std::to_string(dixiemes / 10) + "," + std::to_string(dixiemes % 10) + " Gio";
}

std::string raison_trop_grand(std::uint64_t taille)
{
    return "fichier trop grand (" + en_gio(taille) + ") : Veltaro lit des fichiers de " +
           std::to_string(taille_maximale_fichier >> 30) + " Gio au plus";
}

// A sector file is text: a NUL byte never appears in one, but in every
// program, picture or archive. UTF-16 holds NUL bytes too, and is told apart
// by its byte-order mark.
bool contient_nul(std::string_view octets, t_coeurs coeurs)
{
    const auto nul = [](std::string_view o) { return o.find('\0') != std::string_view::npos; };
    if (coeurs == t_coeurs::un)
        return nul(octets);
    bool avant = false;
    bool apres = false;
    const std::size_t moitie = octets.size() / 2;
    en_parallele([&] { avant = nul(octets.substr(0, moitie)); }, [&] { apres = nul(octets.substr(moitie)); });
    return avant || apres;
}

std::optional<std::string> refus_contenu(const std::string& chemin, std::string_view octets, t_utf16 utf16,
                                         t_coeurs coeurs)
{
    const bool en_utf16 = octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF");
    if (en_utf16 && utf16 == t_utf16::accepte)
        return std::nullopt;
    if (en_utf16)
        return "« " + chemin +
               " » est en UTF-16 : Veltaro lit les fichiers en Windows-1252 (ANSI) ; enregistrez-le dans ce codage";
    if (contient_nul(octets, coeurs))
        return "« " + chemin + " » n'est pas un fichier texte";
    return std::nullopt;
}

class t_descripteur {
  public:
    explicit t_descripteur(int fd) : fd_(fd) {}
    ~t_descripteur()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    t_descripteur(const t_descripteur&) = delete;
    t_descripteur& operator=(const t_descripteur&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Bytes `debut` to `fin` of the file, in place in `octets`; `lus` is how
// many were read, fewer when the file ends before `fin`. Returns why they
// could not be read.
std::optional<std::string> lire_a_leur_place(int fd, char* octets, std::size_t debut, std::size_t fin, std::size_t& lus)
{
    lus = 0;
    while (debut + lus < fin) {
        const ssize_t n = ::pread(fd, octets + debut + lus, fin - debut - lus, static_cast<off_t>(debut + lus));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return raison_systeme(errno);
        }
        if (n == 0)
            break;
        lus += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

// The two halves of the `taille` bytes expected, each on its own thread.
// `lus` is how many were read, fewer when the file is shorter than expected.
std::optional<std::string> lire_deux_moities(int fd, std::size_t taille, std::string& octets, std::size_t& lus)
{
    const std::size_t moitie = taille / 2;
    std::size_t lus_avant = 0;
    std::size_t lus_apres = 0;
    std::optional<std::string> erreur_avant;
    std::optional<std::string> erreur_apres;
    en_parallele([&] { erreur_avant = lire_a_leur_place(fd, octets.data(), 0, moitie, lus_avant); },
                 [&] { erreur_apres = lire_a_leur_place(fd, octets.data(), moitie, taille, lus_apres); });
    if (erreur_avant)
        return erreur_avant;
    if (erreur_apres)
        return erreur_apres;
    // A file that shrank while it was read ends where its first half ended.
    lus = lus_avant < moitie ? lus_avant : moitie + lus_apres;
    return std::nullopt;
}

// The whole content of an open regular file. Its size is only a hint: the
// file may grow while it is read, and some (under /proc) show none. Returns
// why it could not be read.
std::optional<std::string> lire_octets(int fd, std::size_t taille_prevue, std::string& octets, t_coeurs coeurs)
{
    constexpr std::size_t maximum = taille_maximale_fichier;
    // One byte more than expected, so that the end shows without a copy.
    octets.reserve(taille_prevue + 1);
    amorcer_pages(octets.data(), taille_prevue + 1, coeurs);
    octets.resize(taille_prevue + 1);
    std::size_t lus = 0;
    if (coeurs == t_coeurs::deux && taille_prevue > 0) {
        if (auto raison = lire_deux_moities(fd, taille_prevue, octets, lus))
            return raison;
        if (lus < taille_prevue) {
            octets.resize(lus);
            return std::nullopt;
        }
    }
    for (;;) {
        if (lus == octets.size()) {
            if (lus > maximum)
                return raison_trop_grand(lus);
            octets.resize(std::min(octets.size() * 2, maximum + 1));
        }
        std::size_t suite = 0;
        if (auto raison = lire_a_leur_place(fd, octets.data(), lus, octets.size(), suite))
            return raison;
        lus += suite;
        if (lus < octets.size())
            break;
    }
    octets.resize(lus);
    return std::nullopt;
}

std::optional<std::string> lire_texte(const std::string& chemin, std::string& octets, t_utf16 utf16, t_coeurs coeurs)
{
    // Opening a pipe would wait for a writer, so the kind of file is known
    // first; then again on the open file, which the path may no longer name.
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0)
        return message("de lire", chemin, raison_chemin(chemin, errno));
    if (!S_ISREG(etat.st_mode))
        return pas_ordinaire(chemin, etat.st_mode);
    const t_descripteur fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return message("de lire", chemin, raison_chemin(chemin, errno));
    if (::fstat(fd.get(), &etat) != 0)
        return message("de lire", chemin, raison_systeme(errno));
    if (!S_ISREG(etat.st_mode))
        return pas_ordinaire(chemin, etat.st_mode);
    const auto taille = static_cast<std::uint64_t>(etat.st_size);
    if (taille > taille_maximale_fichier)
        return message("de lire", chemin, raison_trop_grand(taille));
    try {
        if (const auto raison = lire_octets(fd.get(), static_cast<std::size_t>(taille), octets, coeurs))
            return message("de lire", chemin, *raison);
    } catch (const std::bad_alloc&) {
        return message("de lire", chemin, raison_systeme(ENOMEM));
    }
    return refus_contenu(chemin, octets, utf16, coeurs);
}

} // namespace

t_octets_fichier lire_octets_fichier(const std::string& chemin, t_utf16 utf16, t_coeurs coeurs)
{
    t_octets_fichier r;
    if (auto erreur = lire_texte(chemin, r.octets, utf16, coeurs)) {
        r.octets.clear();
        r.erreur = std::move(*erreur);
    }
    return r;
}

t_lecture_fichier lire_fichier(const std::string& chemin, t_coeurs coeurs)
{
    t_lecture_fichier r;
    t_octets_fichier fichier = lire_octets_fichier(chemin, t_utf16::refuse, coeurs);
    if (!fichier.erreur.empty()) {
        r.erreur = std::move(fichier.erreur);
        return r;
    }
    try {
        r.lignes = t_texte::depuis_octets(std::move(fichier.octets), coeurs);
    } catch (const std::bad_alloc&) {
        r.erreur = message("de lire", chemin, raison_systeme(ENOMEM));
    } catch (const std::length_error&) {
        r.erreur = message("de lire", chemin, "ligne trop longue");
    }
    return r;
}

std::optional<std::string> verifier_cible(const std::string& chemin)
{
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) == 0) {
        if (S_ISREG(etat.st_mode))
            return std::nullopt;
        return pas_ordinaire(chemin, etat.st_mode);
    }
    const int erreur = errno;
    // A file not there yet, in a folder that is.
    if (erreur == ENOENT && dossier_present(chemin))
        return std::nullopt;
    return message("d'enregistrer", chemin, raison_chemin(chemin, erreur));
}

namespace {

// Why QSaveFile could not create its temporary file or refused the target.
std::string raison_ouverture(const QString& chemin, int erreur)
{
    const QFileInfo cible(chemin);
    if (cible.exists() && !cible.isWritable())
        return "permission refusée (fichier en lecture seule)";
    if (!QFileInfo(cible.absolutePath()).isWritable())
        return "permission refusée (dossier protégé en écriture)";
    return raison_chemin(chemin.toStdString(), erreur);
}

std::string raison_ecriture(const QSaveFile& f, int erreur)
{
    if (f.error() == QFileDevice::ResourceError)
        return raison_systeme(ENOSPC);
    return erreur != 0 ? raison_systeme(erreur) : "erreur d'écriture";
}

// Lets `ecrire` fill a temporary file beside `chemin`, then renames it over
// the target: on any failure the target is left as it was.
template <class F> std::optional<std::string> enregistrer_par(const std::string& chemin, F&& ecrire)
{
    if (auto refus = verifier_cible(chemin))
        return refus;
    const QString nom = QString::fromStdString(chemin);
    QSaveFile f(nom);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly))
        return message("d'enregistrer", chemin, raison_ouverture(nom, errno));
    errno = 0;
    if (!ecrire(f) || !f.commit())
        return message("d'enregistrer", chemin, raison_ecriture(f, errno));
    return std::nullopt;
}

bool ecrire_tout(QSaveFile& f, std::string_view octets)
{
    const auto taille = static_cast<qint64>(octets.size());
    return f.write(octets.data(), taille) == taille;
}

} // namespace

std::optional<std::string> enregistrer_lignes(const t_texte& lignes, const std::string& chemin)
{
    return enregistrer_par(chemin, [&lignes](QSaveFile& f) {
        // Lines are gathered in blocks: one write per line would cost a call each.
        constexpr std::size_t taille_bloc = 1 << 20;
        std::string bloc;
        bloc.reserve(taille_bloc + 4096);
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            bloc += lignes[i];
            bloc += "\r\n";
            if (bloc.size() >= taille_bloc) {
                if (!ecrire_tout(f, bloc))
                    return false;
                bloc.clear();
            }
        }
        return ecrire_tout(f, bloc);
    });
}

std::optional<std::string> enregistrer_octets(std::string_view octets, const std::string& chemin)
{
    return enregistrer_par(chemin, [octets](QSaveFile& f) { return ecrire_tout(f, octets); });
}
