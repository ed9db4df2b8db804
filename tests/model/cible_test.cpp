#include "model/fichier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// A name of 249 to 255 bytes is valid, but the temporary file of the save,
// named after it with 7 bytes more, is not: the refusal says why, and the
// old file stays as it was. A name of 248 bytes saves.
TEST(VerifierCible, ANameTooLongForTheTemporaryFileIsRefusedClearly)
{
    const fs::path dossier = fs::temp_directory_path() / "veltaro-nom-long";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    for (const std::size_t longueur : {248u, 249u, 255u}) {
        const fs::path chemin = dossier / std::string(longueur, 'n');
        std::ofstream(chemin) << "ancien";
        const auto erreur = enregistrer_lignes(t_texte::depuis_chaines({"nouveau"}), chemin.string());
        if (longueur == 248) {
            EXPECT_FALSE(erreur) << *erreur;
            EXPECT_EQ(lire_octets_fichier(chemin.string()).octets, "nouveau\r\n");
        } else {
            ASSERT_TRUE(erreur);
            EXPECT_NE(erreur->find("nom trop long pour un enregistrement sûr (" + std::to_string(longueur) + " octets)"),
                      std::string::npos)
                << *erreur;
            EXPECT_NE(erreur->find("raccourcissez le nom à 248 octets"), std::string::npos) << *erreur;
            EXPECT_EQ(lire_octets_fichier(chemin.string()).octets, "ancien");
        }
    }
    fs::remove_all(dossier);
}
