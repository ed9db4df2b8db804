#include "model/attributs_fichier.h"

#include <sys/stat.h>
#include <unistd.h>

void garder_attributs(int fd, const std::string& cible)
{
    struct stat etat {};
    if (::stat(cible.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return;
    // The group first: an ordinary user may give a group of their own
    // though never the owner, and one refusal must not lose the other.
    [[maybe_unused]] const int groupe = ::fchown(fd, static_cast<uid_t>(-1), etat.st_gid);
    [[maybe_unused]] const int proprietaire = ::fchown(fd, etat.st_uid, static_cast<gid_t>(-1));
    // After the owner: a change of owner may clear the set-id bits.
    [[maybe_unused]] const int mode = ::fchmod(fd, etat.st_mode & 07777);
}
