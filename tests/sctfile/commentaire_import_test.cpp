/*
 * Tests the comment text the import writes: label items written as label: value and joined by " ;
 * ", then the source's own comment. lire_commentaire_import splits the text into those items and
 * the rest, and ecrire_commentaire_import must give back exactly the text it read.
 * nom_complet_appartient checks a full name against a name column of fixed width, and
 * sans_nom_complet drops the nom item and keeps the rest.
 */
#include "model/cp1252.h"
#include "sctfile/commentaire_import.h"

#include <gtest/gtest.h>

// Comments as the import writes them, read back into their items and the
// source's own comment, and written again the same.
TEST(CommentaireImport, lu_et_reecrit_a_l_identique)
{
    struct t_cas {
        std::string texte;
        t_commentaire_import attendu;
    };
    // Whatever follows the last known item is kept exactly as written, including a leading space
    // or a ";" with no space, so the comment can be rewritten unchanged.
    const t_cas cas[] = {
        {"", {}},
        {"MONTEL", {{}, "MONTEL"}},
        {" fleuve", {{}, " fleuve"}},
        {"nom: MONTELIMAR", {{{"nom", "MONTELIMAR"}}, ""}},
        {"nom: LFMM High Border (FL290+) ; couleur: COAST",
         {{{"nom", "LFMM High Border (FL290+)"}, {"couleur", "COAST"}}, ""}},
        {"description: Cote Bleue ; fleuve", {{{"description", "Cote Bleue"}}, " fleuve"}},
        {"suite: LFML Marseille ;note", {{{"suite", "LFML Marseille"}}, "note"}},
        {"fréquence: 113.5500 ; suite: X ; a; b"_cp1252, {{{"fréquence"_cp1252, "113.5500"}, {"suite", "X"}}, " a; b"}},
        // A label the import does not write is the source's comment.
        {"auteur: moi", {{}, "auteur: moi"}},
    };
    for (const t_cas& c : cas) {
        const t_commentaire_import lu = lire_commentaire_import(c.texte);
        EXPECT_EQ(lu, c.attendu) << c.texte;
        EXPECT_EQ(ecrire_commentaire_import(lu), c.texte);
    }
}

TEST(CommentaireImport, nom_complet_appartient_a_sa_colonne)
{
    struct t_cas {
        std::string complet;
        std::string colonne;
        std::size_t largeur;
        bool appartient;
    };
    // The column must hold the full name's first characters to the given width. A name cut short
    // and padded with spaces, such as ABC in a column of 5, counts as a renaming. The LFMM cases
    // show that a column ending in ~2 can still belong, but one ending in a bare ~ does not.
    const t_cas cas[] = {
        {"MONTELIMAR", "MONT", 4, true},
        {"ABCDEF", "ABCDE", 5, true},
        {"ABCDEF", "ABCDX", 5, false}, // renamed
        {"ABCDEF", "ABC  ", 5, false}, // renamed to a beginning of the old name
        {"LFMM High Border (FL195-)", "LFMM Hig~2", 10, true},
        {"LFMM High Border (FL195-)", "LFMM Hig~", 10, false},
        {"LFMM Low Border", "LFMM Hig~2", 10, false},
        {"LFMM High Border (FL195-)", "LFMM High ", 10, true},
    };
    for (const t_cas& c : cas)
        EXPECT_EQ(nom_complet_appartient(c.complet, c.colonne, c.largeur), c.appartient)
            << c.complet << " / " << c.colonne;
}

TEST(CommentaireImport, renommer_retire_le_nom_complet_et_garde_le_reste)
{
    // When the full name is the only item, nothing remains.
    EXPECT_EQ(sans_nom_complet("nom: MONTELIMAR"), "");
    // Only the nom item and its separator go; the later items and the trailing comment are kept as
    // written.
    EXPECT_EQ(sans_nom_complet("nom: A B C ; couleur: COAST ;note"), "couleur: COAST ;note");
    EXPECT_EQ(sans_nom_complet("MONTEL"), "MONTEL");
}
