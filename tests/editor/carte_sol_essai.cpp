#include "carte_sol_essai.h"

#include <gtest/gtest.h>

t_banc_sol::t_banc_sol(const std::vector<std::string>& lignes) : document(vue)
{
    t_progression_muette progression;
    EXPECT_TRUE(document.charger("sol.sct", t_texte::depuis_chaines(lignes), progression).reussi);
}
