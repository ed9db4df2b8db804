#include "model/fichier.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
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
    m += " le fichier \u00AB ";
    m += chemin;
    m += " \u00BB : ";
    m += raison;
    return m;
}

std::string raison_systeme(int erreur)
{
    switch (erreur) {
    case ENOENT: return "fichier introuvable";
    case ENOTDIR: return "un \u00E9l\u00E9ment du chemin n'est pas un dossier";
    case EACCES:
    case EPERM: return "acc\u00E8s refus\u00E9";
    case EISDIR: return "c'est un dossier";
    case ENAMETOOLONG: return "chemin trop long";
    case ENOSPC: return "disque plein";
    case EROFS: return "support en lecture seule";
    case ENOMEM: return "m\u00E9moire insuffisante";
    default: return "erreur syst\u00E8me " + std::to_string(erreur);
    }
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

// The whole content of an open file; its size is only a hint, as the file
// may change while it is read or be a pipe.
std::optional<int> lire_octets(int fd, std::size_t taille_prevue, std::string& octets)
{
    // One byte more than expected, so that the end shows without a copy.
    octets.resize(taille_prevue + 1);
    std::size_t lus = 0;
    for (;;) {
        if (lus == octets.size())
            octets.resize(octets.size() * 2);
        const ssize_t n = ::read(fd, octets.data() + lus, octets.size() - lus);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        lus += static_cast<std::size_t>(n);
    }
    octets.resize(lus);
    return std::nullopt;
}

} // namespace

t_octets_fichier lire_octets_fichier(const std::string& chemin)
{
    t_octets_fichier r;
    const t_descripteur fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        r.erreur = message("de lire", chemin, raison_systeme(errno));
        return r;
    }
    struct stat etat {};
    if (::fstat(fd.get(), &etat) != 0) {
        r.erreur = message("de lire", chemin, raison_systeme(errno));
        return r;
    }
    if (S_ISDIR(etat.st_mode)) {
        r.erreur = message("de lire", chemin, raison_systeme(EISDIR));
        return r;
    }
    try {
        const std::size_t prevue = S_ISREG(etat.st_mode) ? static_cast<std::size_t>(etat.st_size) : 65536;
        if (const auto erreur = lire_octets(fd.get(), prevue, r.octets))
            r.erreur = message("de lire", chemin, raison_systeme(*erreur));
    } catch (const std::bad_alloc&) {
        r.erreur = message("de lire", chemin, raison_systeme(ENOMEM));
    }
    return r;
}

t_lecture_fichier lire_fichier(const std::string& chemin)
{
    t_lecture_fichier r;
    t_octets_fichier fichier = lire_octets_fichier(chemin);
    if (!fichier.erreur.empty()) {
        r.erreur = std::move(fichier.erreur);
        return r;
    }
    try {
        r.lignes = t_texte::depuis_octets(std::move(fichier.octets));
    } catch (const std::bad_alloc&) {
        r.erreur = message("de lire", chemin, raison_systeme(ENOMEM));
    } catch (const std::length_error&) {
        r.erreur = message("de lire", chemin, "ligne trop longue");
    }
    return r;
}

namespace {

// Why QSaveFile could not create its temporary file or refused the target.
std::string raison_ouverture(const QString& chemin, int erreur)
{
    const QFileInfo cible(chemin);
    if (cible.isDir())
        return raison_systeme(EISDIR);
    if (!cible.absoluteDir().exists())
        return "dossier introuvable";
    if (cible.exists() && !cible.isWritable())
        return "fichier prot\u00E9g\u00E9 en \u00E9criture";
    return raison_systeme(erreur);
}

std::string raison_ecriture(const QSaveFile& f, int erreur)
{
    if (f.error() == QFileDevice::ResourceError)
        return raison_systeme(ENOSPC);
    return erreur != 0 ? raison_systeme(erreur) : "erreur d'\u00E9criture";
}

// Lets `ecrire` fill a temporary file beside `chemin`, then renames it over
// the target: on any failure the target is left as it was.
template <class F> std::optional<std::string> enregistrer_par(const std::string& chemin, F&& ecrire)
{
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
