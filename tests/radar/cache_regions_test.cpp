#include "radar/cache_regions.h"

#include <gtest/gtest.h>

namespace {

t_secteur secteur_a_une_region(const char* couleur)
{
    t_secteur s;
    s.liste_detail = {{"HERBE", "65280", 0}};
    s.texte_secteur = t_texte::depuis_chaines({
        "[REGIONS]",
        std::string(couleur) + " N045.00.00.000 E005.00.00.000",
        "N045.00.00.000 E005.01.00.000",
        "N045.01.00.000 E005.00.00.000",
    });
    return s;
}

std::int32_t couleur_lue(t_cache_regions& cache, const t_secteur& s)
{
    const t_regions& r = cache.regions(s);
    return r.polygones.empty() ? -1 : r.polygones[0].couleur;
}

// The text is read once, then again after each change the cache is told
// of by the sector: its generation, its number of lines, the details.
TEST(CacheRegions, TheTextIsReadAgainOnlyWhenTheSectorChanged)
{
    t_secteur s = secteur_a_une_region("255");
    t_cache_regions cache;
    EXPECT_EQ(couleur_lue(cache, s), 255);

    // An edit that moves nothing the cache watches is not read.
    s.texte_secteur.remplacer(1, "HERBE N045.00.00.000 E005.00.00.000");
    EXPECT_EQ(couleur_lue(cache, s), 255);
    ++s.generation;
    EXPECT_EQ(couleur_lue(cache, s), 65280);

    s.liste_detail[0].valeur = "16711680";
    EXPECT_EQ(couleur_lue(cache, s), 16711680);

    s.texte_secteur.remplacer(1, "255 N045.00.00.000 E005.00.00.000");
    s.texte_secteur.push_back("; une ligne de plus");
    EXPECT_EQ(couleur_lue(cache, s), 255);

    const t_secteur autre = secteur_a_une_region("HERBE");
    EXPECT_EQ(couleur_lue(cache, autre), 65280);
}

} // namespace
