#include "model/attributs_fichier.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The temporary file of a save takes the mode, owner and group of the file
// it replaces; another owner and group are only given when the process may
// (as root), otherwise the mode alone.
TEST(GarderAttributs, TheTemporaryFileTakesTheReplacedFilesModeOwnerAndGroup)
{
    const fs::path dossier = fs::temp_directory_path() / "veltaro-attributs";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const std::string cible = (dossier / "secteur.sct").string();
    std::ofstream(cible) << "ancien";
    const bool root = ::geteuid() == 0;
    const uid_t proprietaire = root ? 4321 : ::geteuid();
    const gid_t groupe = root ? 8765 : ::getegid();
    ASSERT_EQ(::chown(cible.c_str(), proprietaire, groupe), 0);
    for (const mode_t mode : {mode_t{0640}, mode_t{0604}, mode_t{0755}}) {
        ASSERT_EQ(::chmod(cible.c_str(), mode), 0);
        const std::string temporaire = (dossier / "secteur.sct.tmp").string();
        const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        garder_attributs(fd, cible);
        struct stat etat {};
        ASSERT_EQ(::fstat(fd, &etat), 0);
        ::close(fd);
        EXPECT_EQ(etat.st_mode & 07777, mode);
        EXPECT_EQ(etat.st_uid, proprietaire);
        EXPECT_EQ(etat.st_gid, groupe);
        fs::remove(temporaire);
    }
    // No file to replace: the temporary file keeps what it was made with.
    const std::string nouveau = (dossier / "nouveau.tmp").string();
    const int fd = ::open(nouveau.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    garder_attributs(fd, (dossier / "absent.sct").string());
    struct stat etat {};
    ASSERT_EQ(::fstat(fd, &etat), 0);
    ::close(fd);
    EXPECT_EQ(etat.st_mode & 07777, 0600u);
    fs::remove_all(dossier);
}
