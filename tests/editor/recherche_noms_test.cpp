#include "editor/selection_courante.h"
#include "editor/recherche_noms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An element of a table with its name and line.
template <typename T> T nomme(std::string nom, std::int32_t ligne)
{
    T e{};
    e.nom = std::move(nom);
    e.ligne = ligne;
    return e;
}

// Names of several sections, some alike; line numbers as a read gives them.
t_secteur secteur_essai()
{
    t_secteur s;
    s.liste_vor = {nomme<VOR>("BOR ", 3), nomme<VOR>("abc ", 4)};
    s.liste_fixes = {nomme<FIXE>("TIGER", 7), nomme<FIXE>("ATIGR", 8), nomme<FIXE>("     ", 9)};
    RUNWAY piste{};
    piste.numero1 = "09";
    piste.numero2 = "27";
    piste.ligne = 11;
    s.liste_runway = {piste};
    s.liste_low_airway = {nomme<ROUTE>("UN869 TIGER BOR", 14)};
    s.liste_artcc_high = {nomme<ROUTE>("LFXX High Border", 20)};
    s.liste_define = {nomme<t_define>("tigre", 1)};
    return s;
}

std::vector<std::string> noms(const t_resultat_recherche& r)
{
    std::vector<std::string> n;
    for (const t_nom_trouve& t : r.noms)
        n.push_back(t.nom);
    return n;
}

} // namespace

TEST(RechercheNoms, noms_de_toutes_les_sections_le_debut_d_abord)
{
    const t_secteur s = secteur_essai();
    t_index_noms index;
    index.suivre(s);
    struct t_cas {
        std::string texte;
        std::vector<std::string> attendus;
    };
    const t_cas cas[] = {
        // Beginning with it first, then containing it, each in section order.
        {"tig", {"TIGER", "tigre", "ATIGR", "UN869 TIGER BOR"}},
        {"  BOR ", {"BOR ", "UN869 TIGER BOR", "LFXX High Border"}},
        {"09-2", {"09-27"}},
        // A text spanning the end of one name and the start of the next.
        {"BORA", {}},
        // A name counted once although it holds the text twice.
        {"R", {"BOR ", "TIGER", "ATIGR", "UN869 TIGER BOR", "LFXX High Border", "tigre"}},
        {"", {}},
        {"   ", {}},
    };
    for (const t_cas& c : cas)
        EXPECT_EQ(noms(index.chercher(c.texte, 50)), c.attendus) << c.texte;

    const t_resultat_recherche r = index.chercher("TIGER", 1);
    EXPECT_EQ(r.total, 2u);
    ASSERT_EQ(r.noms.size(), 1u);
    EXPECT_EQ(r.noms[0], (t_nom_trouve{3, 0, "TIGER", 7}));
    const t_resultat_recherche route = index.chercher("un869", 5);
    ASSERT_EQ(route.noms.size(), 1u);
    EXPECT_EQ(route.noms[0], (t_nom_trouve{8, 0, "UN869 TIGER BOR", 14}));
}

TEST(RechercheNoms, relu_quand_les_tables_changent)
{
    t_secteur s = secteur_essai();
    t_index_noms index;
    index.suivre(s);
    s.liste_fixes.push_back(nomme<FIXE>("ZULU", 10));
    // The same generation: the names read before are searched.
    index.suivre(s);
    EXPECT_TRUE(index.chercher("ZULU", 5).noms.empty());
    ++s.generation;
    index.suivre(s);
    EXPECT_EQ(noms(index.chercher("ZULU", 5)), std::vector<std::string>{"ZULU"});
    // A name rewritten in place moves no generation.
    s.liste_fixes.back().nom = "YANKEE";
    index.oublier();
    index.suivre(s);
    EXPECT_EQ(noms(index.chercher("YANK", 5)), std::vector<std::string>{"YANKEE"});
    EXPECT_TRUE(index.chercher("ZULU", 5).noms.empty());
}

TEST(RechercheNoms, section_nommee_comme_le_menu)
{
    EXPECT_EQ(section_trouvee(1), "VOR");
    EXPECT_EQ(section_trouvee(8), "LOW AIRWAY");
    EXPECT_EQ(section_trouvee(code_define), "DEFINE");
}
