#include "reglages/mise_de_cote.h"

#include "model/fichier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Each unreadable file is kept under a name of its own: a second one set
// aside does not replace the first.
TEST(MettreDeCote, RenamesTheFileUnderANameNotTaken)
{
    const fs::path dossier = fs::temp_directory_path() / "veltaro-mise-de-cote";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const fs::path params = dossier / "params.ini";
    for (const char* octets : {"\x7F" "ELF\x01", "\xFF\xFE[\0c\0", "\x01\x02"}) {
        std::ofstream(params, std::ios::binary) << octets;
        const std::string message = mettre_de_cote(params.string(), "illisible");
        EXPECT_TRUE(message.starts_with("illisible ; il est mis de côté sous « params.ini.illisible")) << message;
        EXPECT_FALSE(fs::exists(params));
    }
    EXPECT_EQ(lire_octets_fichier((dossier / "params.ini.illisible").string()).octets, "\x7F" "ELF\x01");
    EXPECT_EQ(lire_octets_fichier((dossier / "params.ini.illisible.2").string(), t_utf16::accepte).octets, "\xFF\xFE[");
    EXPECT_EQ(lire_octets_fichier((dossier / "params.ini.illisible.3").string()).octets, "\x01\x02");

    // A folder in its place is left there, and the notice is the reason alone.
    fs::create_directories(params);
    EXPECT_EQ(mettre_de_cote(params.string(), "pas un fichier"), "pas un fichier");
    EXPECT_TRUE(fs::is_directory(params));
    fs::remove_all(dossier);
}
