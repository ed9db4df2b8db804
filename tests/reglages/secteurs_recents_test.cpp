// The recent sector files kept in params.ini.

#include "reglages/secteurs_recents.h"

#include "outils_ini.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> chemins(std::size_t n)
{
    std::vector<std::string> c;
    for (std::size_t i = 1; i <= n; ++i)
        c.push_back("/secteurs/s" + std::to_string(i) + ".sct");
    return c;
}

// The test run from a folder of its own, as the program is from the folder
// of its params.ini; `dossier` is that folder as the working folder names it.
class SecteursRecentsDossier : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporaire_.isValid());
        ASSERT_TRUE(QDir::setCurrent(temporaire_.path()));
        dossier = QDir::currentPath().toStdString();
    }
    void TearDown() override { QDir::setCurrent(precedent_); }

    std::string dossier;

  private:
    QString precedent_ = QDir::currentPath();
    QTemporaryDir temporaire_;
};

} // namespace

TEST(SecteursRecents, AnOlderFileWithoutTheSectionHasNoneAndKeepsItsLines)
{
    const std::string ancien = "[caract]\nfont=Tahoma\n; note\n[couleur]\nfond=clBlack\n";
    t_fichier_ini ini = ini_de(ancien);
    EXPECT_TRUE(lire_secteurs_recents(ini).empty());

    noter_secteur_recent(ini, "/secteurs/a.sct");
    // The older sections stand as they were, the new one after them.
    EXPECT_TRUE(texte_de(ini).starts_with(ancien));
    EXPECT_EQ(lire_secteurs_recents(ini), std::vector<std::string>{"/secteurs/a.sct"});
}

TEST(SecteursRecents, TheLatestGoesFirstOnceAndTheNinthIsDropped)
{
    struct t_cas {
        const char* nom;
        std::vector<std::string> ouverts; // in the order they were opened
        std::vector<std::string> attendus;
    };
    const std::vector<std::string> huit = chemins(8);
    const std::vector<std::string> neuf = chemins(9);
    const t_cas cas[] = {
        {"deux", {"/a.sct", "/b.sct"}, {"/b.sct", "/a.sct"}},
        {"rouvert", {"/a.sct", "/b.sct", "/a.sct"}, {"/a.sct", "/b.sct"}},
        {"huit", huit, {huit.rbegin(), huit.rend()}},
        {"neuf", neuf, {neuf.rbegin(), neuf.rend() - 1}},
        // The case of letters makes another file on Linux.
        {"casse", {"/a.sct", "/A.sct"}, {"/A.sct", "/a.sct"}},
    };
    for (const t_cas& c : cas) {
        t_fichier_ini ini;
        for (const std::string& chemin : c.ouverts)
            noter_secteur_recent(ini, chemin);
        EXPECT_EQ(lire_secteurs_recents(ini), c.attendus) << c.nom;
        // Read back from its lines, as the next start-up reads the file.
        EXPECT_EQ(lire_secteurs_recents(ini_de(texte_de(ini))), c.attendus) << c.nom;
    }
}

TEST(SecteursRecents, BlankAndRepeatedValuesWrittenByHandAreSkipped)
{
    const t_fichier_ini ini = ini_de("[secteurs recents]\n1=/a.sct\n2=\n3=/b.sct\n4=/a.sct\n9=/trop.sct\n");
    EXPECT_EQ(lire_secteurs_recents(ini), (std::vector<std::string>{"/a.sct", "/b.sct"}));
}

TEST_F(SecteursRecentsDossier, APathIsRecordedAbsoluteSoThatAnotherFolderOpensIt)
{
    struct t_cas {
        const char* ouvert; // as the core opens it, in UTF-8
        std::string note;   // as params.ini keeps it, in Windows-1252
    };
    const t_cas cas[] = {
        {"EGSS.sct", dossier + "/EGSS.sct"},
        {"./secteurs/../EGSS.sct", dossier + "/EGSS.sct"},
        {"secteurs/LFPG.sct", dossier + "/secteurs/LFPG.sct"},
        {"../voisin.sct", dossier.substr(0, dossier.rfind('/')) + "/voisin.sct"},
        {"/srv/secteurs//a.sct", "/srv/secteurs/a.sct"},
        {"\xC3\xA9t\xC3\xA9.sct", dossier + "/\xE9t\xE9.sct"},
    };
    for (const t_cas& c : cas) {
        t_fichier_ini ini;
        noter_secteur_recent(ini, c.ouvert);
        EXPECT_EQ(lire_secteurs_recents(ini_de(texte_de(ini))), std::vector<std::string>{c.note}) << c.ouvert;
    }

    // The same file named twice, relative then absolute, is one entry.
    t_fichier_ini ini;
    noter_secteur_recent(ini, "EGSS.sct");
    noter_secteur_recent(ini, "/autre/LFPG.sct");
    noter_secteur_recent(ini, dossier + "/EGSS.sct");
    EXPECT_EQ(lire_secteurs_recents(ini), (std::vector<std::string>{dossier + "/EGSS.sct", "/autre/LFPG.sct"}));
}

TEST_F(SecteursRecentsDossier, RelativePathsOfAnOlderFileAreTakenFromItsFolderAndRewrittenAbsolute)
{
    t_fichier_ini ini = ini_de("[secteurs recents]\n1=EGSS.sct\n2=/a.sct\n3=./EGSS.sct\n4=secteurs/b.sct\n");
    const std::vector<std::string> lus{dossier + "/EGSS.sct", "/a.sct", dossier + "/secteurs/b.sct"};
    EXPECT_EQ(lire_secteurs_recents(ini), lus);

    noter_secteur_recent(ini, "/c.sct");
    const std::string texte = texte_de(ini);
    EXPECT_NE(texte.find("1=/c.sct\n2=" + dossier + "/EGSS.sct\n3=/a.sct\n4=" + dossier + "/secteurs/b.sct\n5=\n"),
              std::string::npos)
        << texte;
}
