#include "model/fichier.h"

#include "model/marque_utf8.h"
#include "model/pages.h"
#include "model/parallele.h"

#include <QFileInfo>
#include <QSaveFile>

// The checksum of a file of tens of megabytes must cost a few milliseconds.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <sys/mman.h>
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
    case EDQUOT: return "quota du disque dépassé";
    case EFBIG: return "fichier trop grand pour la limite du système";
    case EIO: return "erreur d'entrée-sortie du disque";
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
// by its byte-order mark. `nul`: whether the bytes hold a NUL byte.
std::optional<std::string> refus_contenu(const std::string& chemin, std::string_view octets, t_utf16 utf16, bool nul)
{
    const bool en_utf16 = octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF");
    if (en_utf16 && utf16 == t_utf16::accepte)
        return std::nullopt;
    if (en_utf16)
        return "« " + chemin +
               " » est en UTF-16 : Veltaro lit les fichiers en Windows-1252 (ANSI) ; enregistrez-le dans ce codage";
    if (nul)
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

// What a reading of bytes in place found.
struct t_lu {
    std::size_t octets = 0; // fewer than asked when the file ends first
    bool nul = false;       // a NUL byte among them
};

// Bytes `debut` to `fin` of the file, in place in `octets`, read a quarter
// of a megabyte at a time and searched for a NUL byte while they are still
// in the cache. Returns why they could not be read.
std::optional<std::string> lire_a_leur_place(int fd, char* octets, std::size_t debut, std::size_t fin, t_lu& lu)
{
    constexpr std::size_t morceau = std::size_t{1} << 18;
    lu = {};
    while (debut + lu.octets < fin) {
        char* const ici = octets + debut + lu.octets;
        const std::size_t demandes = std::min(morceau, fin - debut - lu.octets);
        const ssize_t n = ::pread(fd, ici, demandes, static_cast<off_t>(debut + lu.octets));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return raison_systeme(errno);
        }
        if (n == 0)
            break;
        lu.nul = lu.nul || std::memchr(ici, '\0', static_cast<std::size_t>(n)) != nullptr;
        lu.octets += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

// The two halves of the `taille` bytes expected, each on its own thread.
// Fewer bytes are read when the file is shorter than expected.
std::optional<std::string> lire_deux_moities(int fd, std::size_t taille, std::string& octets, t_lu& lu)
{
    const std::size_t moitie = taille / 2;
    t_lu avant;
    t_lu apres;
    std::optional<std::string> erreur_avant;
    std::optional<std::string> erreur_apres;
    en_parallele([&] { erreur_avant = lire_a_leur_place(fd, octets.data(), 0, moitie, avant); },
                 [&] { erreur_apres = lire_a_leur_place(fd, octets.data(), moitie, taille, apres); });
    if (erreur_avant)
        return erreur_avant;
    if (erreur_apres)
        return erreur_apres;
    // A file that shrank while it was read ends where its first half ended.
    if (avant.octets < moitie)
        lu = avant;
    else
        lu = {moitie + apres.octets, avant.nul || apres.nul};
    return std::nullopt;
}

// The whole content of an open regular file. Its size is only a hint: the
// file may grow while it is read, and some (under /proc) show none. Returns
// why it could not be read.
std::optional<std::string> lire_octets(int fd, std::size_t taille_prevue, std::string& octets, t_coeurs coeurs,
                                       bool& nul)
{
    constexpr std::size_t maximum = taille_maximale_fichier;
    // One byte more than expected, so that the end shows without a copy.
    octets.reserve(taille_prevue + 1);
    amorcer_pages(octets.data(), taille_prevue + 1, coeurs);
    octets.resize(taille_prevue + 1);
    t_lu lu;
    if (coeurs == t_coeurs::deux && taille_prevue > 0) {
        if (auto raison = lire_deux_moities(fd, taille_prevue, octets, lu))
            return raison;
        if (lu.octets < taille_prevue) {
            octets.resize(lu.octets);
            nul = lu.nul;
            return std::nullopt;
        }
    }
    for (;;) {
        if (lu.octets == octets.size()) {
            if (lu.octets > maximum)
                return raison_trop_grand(lu.octets);
            octets.resize(std::min(octets.size() * 2, maximum + 1));
        }
        t_lu suite;
        if (auto raison = lire_a_leur_place(fd, octets.data(), lu.octets, octets.size(), suite))
            return raison;
        lu = {lu.octets + suite.octets, lu.nul || suite.nul};
        if (lu.octets < octets.size())
            break;
    }
    octets.resize(lu.octets);
    nul = lu.nul;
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
    bool nul = false;
    try {
        if (const auto raison = lire_octets(fd.get(), static_cast<std::size_t>(taille), octets, coeurs, nul))
            return message("de lire", chemin, *raison);
    } catch (const std::bad_alloc&) {
        return message("de lire", chemin, raison_systeme(ENOMEM));
    }
    return refus_contenu(chemin, octets, utf16, nul);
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
    r.marque_utf8 = oter_marque_utf8(fichier.octets);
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

// An existing file is replaced through a temporary one named after it with
// ".XXXXXX" added: a name that fits the system's 255 bytes may leave no room
// for it, which the system calls a path too long.
std::string raison_remplacement(const QString& chemin, int erreur)
{
    if (erreur == ENAMETOOLONG && QFileInfo::exists(chemin))
        return "nom trop long pour un enregistrement sûr : le fichier temporaire écrit à côté ajoute 7 octets au "
               "nom, et le système en permet 255 ; enregistrez sous un nom plus court";
    return raison_chemin(chemin.toStdString(), erreur);
}

// Why QSaveFile could not create its temporary file or refused the target.
std::string raison_ouverture(const QString& chemin, int erreur)
{
    const QFileInfo cible(chemin);
    if (cible.exists() && !cible.isWritable())
        return "permission refusée (fichier en lecture seule)";
    if (!QFileInfo(cible.absolutePath()).isWritable())
        return "permission refusée (dossier protégé en écriture)";
    return raison_remplacement(chemin, erreur);
}

std::string raison_ecriture(const QSaveFile& f, int erreur)
{
    if (f.error() == QFileDevice::ResourceError)
        return raison_systeme(ENOSPC);
    return erreur != 0 ? raison_remplacement(f.fileName(), erreur) : "erreur d'écriture";
}

// The temporary file's bytes on the disk. A file system that cannot sync
// (EINVAL) has nothing more to tell; any other failure (a full disk, an I/O
// error) means that bytes already written may be lost.
bool synchroniser(QSaveFile& f)
{
    while (::fsync(f.handle()) != 0) {
        if (errno == EINVAL)
            return true;
        if (errno != EINTR)
            return false;
    }
    return true;
}

// The file replacing `chemin` keeps its owner, group and mode. Only root may
// give a file to another user: anybody else keeps the group where they
// belong to it, or else saves the file as their own, as any editor does.
void garder_proprietaire(const QSaveFile& f, const std::string& chemin)
{
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0)
        return;
    const int h = f.handle();
    [[maybe_unused]] const bool garde =
        ::fchown(h, etat.st_uid, etat.st_gid) == 0 || ::fchown(h, static_cast<uid_t>(-1), etat.st_gid) == 0;
    // After the change of owner, which clears the set-user and set-group bits.
    ::fchmod(h, etat.st_mode & 07777);
}

// Lets `ecrire` fill a temporary file beside `chemin`, then renames it over
// the target: on any failure the target is left as it was. The file is
// unbuffered, so that every write that fails (a full disk, a size limit)
// fails where it is made: the commit would not report a failure of the last
// buffered bytes, and would rename a cut file over the target. Once written,
// the file is synced and that too is checked before the rename.
template <class F> std::optional<std::string> enregistrer_par(const std::string& chemin, F&& ecrire)
{
    if (auto refus = verifier_cible(chemin))
        return refus;
    const QString nom = QString::fromStdString(chemin);
    QSaveFile f(nom);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return message("d'enregistrer", chemin, raison_ouverture(nom, errno));
    garder_proprietaire(f, chemin);
    errno = 0;
    // Not committed, the temporary file is removed with `f`.
    if (!ecrire(f) || !synchroniser(f) || !f.commit())
        return message("d'enregistrer", chemin, raison_ecriture(f, errno));
    return std::nullopt;
}

bool ecrire_tout(QSaveFile& f, std::string_view octets)
{
    const auto taille = static_cast<qint64>(octets.size());
    return f.write(octets.data(), taille) == taille;
}

} // namespace

std::optional<std::string> enregistrer_lignes(const t_texte& lignes, const std::string& chemin, std::string_view debut)
{
    return enregistrer_par(chemin, [&lignes, debut](QSaveFile& f) {
        // Lines are gathered in blocks: one write per line would cost a call each.
        constexpr std::size_t taille_bloc = 1 << 20;
        std::string bloc(debut);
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

namespace {

std::int64_t en_ns(const timespec& t)
{
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Where the file stands and when it last changed; its checksum not yet.
std::optional<t_empreinte_fichier> etat_fichier(int f)
{
    struct stat etat {};
    if (::fstat(f, &etat) != 0 || !S_ISREG(etat.st_mode))
        return std::nullopt;
    return t_empreinte_fichier{static_cast<std::uint64_t>(etat.st_dev), static_cast<std::uint64_t>(etat.st_ino),
                               static_cast<std::uint64_t>(etat.st_size), en_ns(etat.st_mtim), en_ns(etat.st_ctim)};
}

// The checksum of the file's bytes, mapped rather than copied.
std::optional<std::uint64_t> somme_fichier(int f, std::uint64_t taille)
{
    if (taille == 0)
        return XXH3_64bits(nullptr, 0);
    void* octets = ::mmap(nullptr, taille, PROT_READ, MAP_PRIVATE, f, 0);
    if (octets == MAP_FAILED)
        return std::nullopt;
    const std::uint64_t somme = XXH3_64bits(octets, taille);
    ::munmap(octets, taille);
    return somme;
}

bool meme_etat(const t_empreinte_fichier& a, const t_empreinte_fichier& b)
{
    return a.peripherique == b.peripherique && a.inode == b.inode && a.taille == b.taille &&
           a.modification_ns == b.modification_ns && a.changement_ns == b.changement_ns;
}

} // namespace

std::optional<t_empreinte_fichier> empreinte_fichier(const std::string& chemin)
{
    const int f = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return std::nullopt;
    std::optional<t_empreinte_fichier> e = etat_fichier(f);
    const std::optional<std::uint64_t> somme = e ? somme_fichier(f, e->taille) : std::nullopt;
    ::close(f);
    if (!somme)
        return std::nullopt;
    e->somme = *somme;
    return e;
}

bool fichier_change(const std::string& chemin, t_empreinte_fichier& avant)
{
    const int f = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return false;
    const std::optional<t_empreinte_fichier> maintenant = etat_fichier(f);
    bool change = false;
    if (maintenant && !meme_etat(*maintenant, avant)) {
        const std::optional<std::uint64_t> somme = somme_fichier(f, maintenant->taille);
        change = somme && (maintenant->taille != avant.taille || *somme != avant.somme);
        if (!change && somme)
            avant = {maintenant->peripherique, maintenant->inode, maintenant->taille, maintenant->modification_ns,
                     maintenant->changement_ns, *somme};
    }
    ::close(f);
    return change;
}
