#include "editor/lignes_signalees.h"
#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <vector>

// The user's file of an import: line 3 was dropped (a blank the import did
// not write), so its lines 4 to 6 stand one line higher in the text, and the
// text's last line was added by the import.
TEST(LignesSignalees, numerotees_comme_le_fichier_de_l_utilisateur)
{
    const std::vector<std::int32_t> lignes_source = {1, 2, 4, 5, 6, 0};
    t_source_import import{{}, lignes_source};
    import.non_comprises.ajouter(5, "point inconnu « TIGER »"_cp1252);
    import.non_comprises.ajouter(1, "ligne trop longue");
    struct t_cas {
        const char* nom;
        std::vector<std::int32_t> lignes_erreur;
        t_source_import source;
        std::vector<t_ligne_signalee> attendues;
    };
    const t_cas cas[] = {
        {"lu tel quel", {16, 3}, {}, {{3, 3, ""}, {16, 16, ""}}},
        {"import", {}, import, {{1, 1, "ligne trop longue"}, {4, 5, "point inconnu « TIGER »"_cp1252}}},
        // A coordinate that did not convert on text line 3, the user's line 4;
        // a line past the import's text (added since) keeps its own number.
        {"import et coordonnées",
         {3, 9},
         import,
         {{1, 1, "ligne trop longue"}, {3, 4, ""}, {4, 5, "point inconnu « TIGER »"_cp1252}, {9, 9, ""}}},
    };
    for (const t_cas& c : cas)
        EXPECT_EQ(lignes_signalees(c.lignes_erreur, c.source), c.attendues) << c.nom;
}

TEST(LignesSignalees, texte_d_une_entree)
{
    EXPECT_EQ(texte_ligne_signalee({44, 42, "point inconnu « TIGER »"_cp1252}), "42 : point inconnu « TIGER »"_cp1252);
    EXPECT_EQ(texte_ligne_signalee({16, 16, ""}), "16");
}
