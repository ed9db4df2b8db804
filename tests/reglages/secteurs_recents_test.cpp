// The recent sector files kept in params.ini.

#include "reglages/secteurs_recents.h"

#include "outils_ini.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> chemins(std::size_t n)
{
    std::vector<std::string> c;
    for (std::size_t i = 1; i <= n; ++i)
        c.push_back("/secteurs/s" + std::to_string(i) + ".sct");
    return c;
}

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
