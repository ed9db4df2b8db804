/*
 * Tests the settings file: built from bytes by ini_de, looked up with valeur and entrees, edited
 * with ecrire, printed back with texte_de, saved by enregistrer_fichier_ini and read by
 * lire_fichier_ini. Accented texts use the _cp1252 literal so expected bytes are in that encoding.
 */
#include "reglages/fichier_ini.h"

#include "model/cp1252.h"
#include "outils_ini.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// The bytes as stored, read in binary so line ends are not translated; the CRLF check depends on
// it.
std::string lire_octets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

} // namespace

TEST(FichierIni, FindsKeysWhateverTheLineEndsCaseAndBlanks)
{
    // Line ends mix \n, \r\n and a lone \r; names match whatever their case, blanks and a comment
    // after a header are dropped, and lines before any section, with no = or no key, or starting
    // with ; give no key.
    const t_fichier_ini ini = ini_de("avant=0\n"
                                     "[Alpha]\r\n"
                                     "  x = 1 \r"
                                     "; y=9\n"
                                     "sans egal\n"
                                     "x=2\n"
                                     "Y=3\n"
                                     "=4\n"
                                     " [beta] ; fin\n"
                                     "x=5");
    const std::pair<std::pair<const char*, const char*>, std::optional<std::string_view>> cas[] = {
        {{"alpha", "X"}, "1"}, // the first of two keys counts
        {{"ALPHA", "y"}, "3"}, // a ";" line is no key
        {{"beta", "x"}, "5"},  {{"alpha", "avant"}, std::nullopt}, {{"gamma", "x"}, std::nullopt},
    };
    for (const auto& [ou, attendu] : cas)
        EXPECT_EQ(ini.valeur(ou.first, ou.second), attendu) << ou.first << " " << ou.second;

    // entrees keeps duplicates and each key's own case, in file order; only three lines of the
    // section count.
    const auto entrees = ini.entrees("alpha");
    ASSERT_EQ(entrees.size(), 3u);
    EXPECT_EQ(entrees[0].cle, "x");
    EXPECT_EQ(entrees[1].cle, "x");
    EXPECT_EQ(entrees[1].valeur, "2");
    EXPECT_EQ(entrees[2].cle, "Y");
    EXPECT_TRUE(ini.entrees("gamma").empty());
}

TEST(FichierIni, WritesInPlaceAtTheEndOfItsSectionOrInANewSection)
{
    t_fichier_ini ini = ini_de("; tête\n"
                               "[a]\n"
                               "Cle=1\n"
                               "autre=2\n"
                               "\n"
                               "[b]\n"
                               "z=0\n"_cp1252);
    // ecrire replaces the first matching key's value in place, keeping its spelling Cle, adds a
    // new key after the section's last entry ahead of the blank line, and adds a missing section
    // at the end.
    ini.ecrire("A", "cle", "10");
    ini.ecrire("a", "neuve", "3");
    ini.ecrire("c", "k", "v");
    ini.ecrire("c", "l", "w");
    EXPECT_EQ(texte_de(ini), "; tête\n"
                             "[a]\n"
                             "Cle=10\n"
                             "autre=2\n"
                             "neuve=3\n"
                             "\n"
                             "[b]\n"
                             "z=0\n"
                             "[c]\n"
                             "k=v\n"
                             "l=w\n"_cp1252);
}

TEST(FichierIni, SavesWithCrLfAndReadsBackOrSaysWhyNot)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::string chemin = dossier.filePath("params.ini").toStdString();

    // A missing file is flagged absent and still carries a message.
    const t_lecture_ini absent = lire_fichier_ini(chemin);
    EXPECT_TRUE(absent.absent);
    EXPECT_FALSE(absent.erreur.empty());

    t_fichier_ini ini = ini_de("[a]\nx=1\n");
    ini.ecrire("a", "y", "été"_cp1252);
    EXPECT_EQ(enregistrer_fichier_ini(ini, chemin), std::nullopt);
    // Every saved line ends in CRLF, the last one included.
    EXPECT_EQ(lire_octets(chemin), "[a]\r\nx=1\r\ny=été\r\n"_cp1252);
    const t_lecture_ini relu = lire_fichier_ini(chemin);
    EXPECT_TRUE(relu.erreur.empty());
    EXPECT_EQ(relu.ini.valeur("a", "y"), "été"_cp1252);

    // Writing into a folder that does not exist fails, and the message names the file.
    const std::string impossible = dossier.filePath("absent/params.ini").toStdString();
    const auto erreur = enregistrer_fichier_ini(ini, impossible);
    ASSERT_TRUE(erreur.has_value());
    EXPECT_NE(erreur->find("params.ini"), std::string::npos) << *erreur;
}
