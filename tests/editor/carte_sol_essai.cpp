/*
 * Opens a small ground-map sector in a document for tests, and builds test sectors by putting the
 * [INFO] section first or by replacing a run of lines.
 */
#include "carte_sol_essai.h"

#include <gtest/gtest.h>

t_banc_sol::t_banc_sol(const std::vector<std::string>& lignes) : document(vue)
{
    t_progression_muette progression;
    // Loaded from memory under the name sol.sct; a failed load marks the test failed but the bench
    // is still built.
    EXPECT_TRUE(document.charger("sol.sct", t_texte::depuis_chaines(lignes), progression).reussi);
}

std::vector<std::string> avec_info(std::vector<std::string> suite)
{
    std::vector<std::string> r = {"[INFO]",         "SOL", "SOL_GND", "LFXX", "N045.00.00.000",
                                  "E005.00.00.000", "60",  "43",      "0",    "1"};
    r.insert(r.end(), suite.begin(), suite.end());
    return r;
}

std::vector<std::string> avec_lignes(std::vector<std::string> base, std::size_t premiere, std::size_t nombre,
                                     const std::vector<std::string>& lignes)
{
    const auto debut = base.begin() + static_cast<std::ptrdiff_t>(premiere);
    base.insert(base.erase(debut, debut + static_cast<std::ptrdiff_t>(nombre)), lignes.begin(), lignes.end());
    return base;
}
