/*
 * Tests charger_secteur, which loads a sector file into a t_secteur and reports a
 * t_resultat_chargement. The result holds a success flag, an error text, and the read with its
 * captions and declination. A successful load replaces the source files and sector names the
 * t_secteur held before, but it applies the detail list it already held. A load that fails leaves
 * the t_secteur equal to what it was.
 */
#include "sctfile/chargement.h"

#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

const std::string fixture = VELTARO_FIXTURES "/secteur_essai.sct";

} // namespace

TEST(ChargerSecteur, ReadsTheFileAndSetsSourcesSectionsNamesAndCaptions)
{
    t_secteur s;
    // The earlier source files and names must be replaced by the loaded file and its sector name.
    s.fichiers_sources = {"ancien.sct", "fusionne.sct"};
    s.noms_secteurs = {"ANCIEN", "FUSIONNE"};
    // A detail named COTE with clRed: the GEO line coloured COTE takes 0x0000FF from it and
    // records index 0 in the list.
    s.liste_detail = {{"COTE", "clRed", 0}};
    t_progression_muette progression;
    const t_resultat_chargement r = charger_secteur(s, fixture, progression);

    ASSERT_TRUE(r.reussi) << r.erreur;
    EXPECT_EQ(r.erreur, "");
    EXPECT_EQ(s.fichier_secteur, fixture);
    EXPECT_EQ(s.fichiers_sources, std::vector<std::string>{fixture});
    EXPECT_EQ(s.noms_secteurs, std::vector<std::string>{"SECTEUR ESSAI"});
    EXPECT_EQ(s.sections_trouvees,
              (std::vector<std::string>{"INFO", "VOR", "NDB", "FIXES", "AIRPORT", "RUNWAY", "SID", "ARTCC", "GEO"}));
    // All 33 lines of the file are kept as text, starting with its comment line.
    EXPECT_EQ(s.texte_secteur.size(), 33u);
    EXPECT_EQ(s.texte_secteur[0], "; secteur d'essai, écrit à la main"_cp1252);
    EXPECT_EQ(r.lecture.titres.secteur, "SECTEUR ESSAI");
    EXPECT_EQ(r.lecture.titres.radar, "SECTEUR ESSAI LFBL_APP déclinaison magnétique:-1.5      visu: 100nm"_cp1252);
    EXPECT_TRUE(s.secteur_charge);
    EXPECT_EQ(r.lecture.declinaison, -1.5f);

    EXPECT_EQ(s.liste_vor.size(), 2u);
    EXPECT_EQ(s.liste_vor[0].commentaire, " Limoges");
    EXPECT_EQ(s.liste_ndb.size(), 1u);
    EXPECT_EQ(s.liste_fixes.size(), 1u);
    EXPECT_EQ(s.liste_airport.size(), 1u);
    EXPECT_EQ(s.liste_runway.size(), 1u);
    ASSERT_EQ(s.liste_sid.size(), 1u);
    EXPECT_EQ(s.liste_sid[0].points.size(), 2u);
    EXPECT_EQ(s.liste_artcc.size(), 1u);
    ASSERT_EQ(s.liste_geo.size(), 2u);
    // The second GEO line joins NDB AB to airport LFBL; the detail wins over
    // the define of the same name.
    EXPECT_EQ(s.liste_geo[1].point1, (t_coord{45.0f, 1.0f}));
    EXPECT_EQ(s.liste_geo[1].point2, s.liste_airport[0].position);
    EXPECT_EQ(s.liste_geo[1].couleur, 0x0000FF);
    EXPECT_EQ(s.liste_geo[1].index_detail, 0);
    EXPECT_EQ(s.message_erreurs, "erreur de coordonnée ligne: \r16: N045.51"_cp1252);
    EXPECT_EQ(s.lignes_erreur, std::vector<std::int32_t>{16});
}

TEST(ChargerSecteur, AFileThatCannotBeReadChangesNothing)
{
    t_secteur s;
    t_progression_muette progression;
    ASSERT_TRUE(charger_secteur(s, fixture, progression).reussi);
    // A full copy, so that each failed load can be compared with the state before it.
    const t_secteur avant = s;

    const std::string absent = "/chemin/qui/n-existe/pas.sct";
    // A program given by mistake: the NUL bytes say it is no text.
    const std::string binaire =
        (std::filesystem::temp_directory_path() / ("veltaro-binaire-" + std::to_string(::getpid()))).string();
    // The length constructor keeps the embedded NUL bytes, which a plain C string would cut off at
    // the first one.
    std::ofstream(binaire, std::ios::binary) << std::string("\177ELF\2\1\1\0\0\0\r\n[VOR]\r\n", 20);
    for (const auto& [chemin, erreur] :
         {std::pair{absent, "impossible de lire le fichier \u00AB " + absent + " \u00BB : dossier introuvable"},
          std::pair{binaire, "\u00AB " + binaire + " \u00BB n'est pas un fichier texte"}}) {
        const t_resultat_chargement r = charger_secteur(s, chemin, progression);
        EXPECT_FALSE(r.reussi);
        EXPECT_EQ(r.erreur, erreur);
        // Both the missing file and the binary file must leave every field of the sector
        // untouched.
        EXPECT_EQ(s, avant);
    }
    // Removed after the loop; a failing EXPECT does not stop the test, so this line still runs.
    std::filesystem::remove(binaire);
}
