#include "model/marque_utf8.h"

#include "model/fichier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// The mark is taken off the first line alone: the bytes after it stay as
// they are, Windows-1252 ones included, and a file without it is untouched.
TEST(MarqueUtf8, IsNoPartOfTheFirstLine)
{
    const fs::path dossier = fs::temp_directory_path() / "veltaro-marque-utf8";
    fs::create_directories(dossier);
    const struct {
        const char* octets;
        bool marque;
        std::vector<std::string> lignes;
    } cas[] = {
        {"\xEF\xBB\xBF[INFO]\r\nNOM \xE9\r\n", true, {"[INFO]", "NOM \xE9"}},
        {"\xEF\xBB\xBF", true, {}},
        {"[INFO]\xEF\xBB\xBF\n", false, {"[INFO]\xEF\xBB\xBF"}},
        {"\xEF\xBB[INFO]\n", false, {"\xEF\xBB[INFO]"}},
    };
    for (const auto& c : cas) {
        const fs::path chemin = dossier / "secteur.sct";
        std::ofstream(chemin, std::ios::binary) << c.octets;
        const t_lecture_fichier lu = lire_fichier(chemin.string());
        ASSERT_EQ(lu.erreur, "");
        EXPECT_EQ(lu.marque_utf8, c.marque) << c.octets;
        EXPECT_EQ(lu.lignes.en_chaines(), c.lignes) << c.octets;
    }
    fs::remove_all(dossier);
}

TEST(MarqueUtf8, IsWrittenBeforeTheLinesAndTheirCrLf)
{
    const fs::path dossier = fs::temp_directory_path() / "veltaro-marque-utf8-ecrite";
    fs::create_directories(dossier);
    const fs::path chemin = dossier / "secteur.sct";
    EXPECT_FALSE(enregistrer_lignes(t_texte::depuis_chaines({"[INFO]", "NOM \xE9", ""}), chemin.string(), marque_utf8));
    EXPECT_EQ(lire_octets_fichier(chemin.string()).octets, "\xEF\xBB\xBF[INFO]\r\nNOM \xE9\r\n\r\n");
    EXPECT_FALSE(enregistrer_lignes(t_texte{}, chemin.string(), marque_utf8));
    EXPECT_EQ(lire_octets_fichier(chemin.string()).octets, "\xEF\xBB\xBF");
    // A save that fails says why and leaves the old file as it was.
    fs::create_directories(dossier / "dossier.sct");
    const auto erreur = enregistrer_lignes(t_texte{}, (dossier / "dossier.sct").string(), marque_utf8);
    ASSERT_TRUE(erreur);
    EXPECT_NE(erreur->find("dossier.sct"), std::string::npos);
    fs::remove_all(dossier);
}
