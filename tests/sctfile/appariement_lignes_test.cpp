#include "sctfile/appariement_lignes.h"

#include <gtest/gtest.h>

namespace {

t_texte texte(const std::vector<std::string>& l)
{
    return t_texte::depuis_chaines(l);
}

} // namespace

// Lines kept, changed, added, removed, moved and repeated: each line of the
// first text paired with the line it stays as, in order.
TEST(AppariementLignes, lignes_gardees_dans_l_ordre)
{
    struct t_cas {
        const char* nom;
        std::vector<std::string> avant, apres;
        std::vector<std::int32_t> attendu;
    };
    const t_cas cas[] = {
        {"identiques", {"a", "b", "c"}, {"a", "b", "c"}, {0, 1, 2}},
        {"une ligne changée", {"a", "b", "c"}, {"a", "x", "c"}, {0, -1, 2}},
        {"ajout et retrait", {"a", "b", "c", "d"}, {"a", "c", "n", "d"}, {0, -1, 1, 3}},
        {"lignes répétées entre des ancres", {"[A]", "", "x", "", "[B]", "", "y"}, {"[A]", "", "x", "[B]", "", "z", "y"},
         {0, 1, 2, -1, 3, 4, 6}},
        {"déplacée : gardée une fois", {"a", "b", "c", "d"}, {"d", "a", "b", "c"}, {1, 2, 3, -1}},
        {"tout changé", {"a", "b"}, {"c"}, {-1, -1}},
        {"vide", {}, {"a"}, {}},
    };
    for (const t_cas& c : cas)
        EXPECT_EQ(apparier_lignes(texte(c.avant), texte(c.apres)), c.attendu) << c.nom;
}
