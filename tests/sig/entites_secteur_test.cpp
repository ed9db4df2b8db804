// The features of a sector: one per element, with its section's fields.
#include "model/progression.h"
#include "sctfile/chargement.h"
#include "sig/entites_secteur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The fixture path is built by joining the VELTARO_FIXTURES prefix and the relative path as
// adjacent string literals.
const std::string carte = VELTARO_FIXTURES "/sig/carte.sct";

// The helper returns a value, so it checks loading with EXPECT_TRUE, because gtest's ASSERT macros
// only work in void functions. The identity lambda leaves each feature's line equal to its line in
// the loaded file.
std::vector<t_entite> entites_de(const std::string& chemin)
{
    t_secteur s;
    t_progression_muette progression;
    EXPECT_TRUE(charger_secteur(s, chemin, progression).reussi);
    const t_regions regions = lire_regions(s);
    const t_parametres parametres;
    return entites_du_secteur({s, regions, parametres, [](std::int32_t l) { return l; }});
}

std::string champ(const t_entite& e, const std::string& nom)
{
    // The projection compares each field's name, so only the first field with that name is
    // returned.
    const auto it = std::ranges::find(e.champs, nom, &std::pair<std::string, std::string>::first);
    // "(absent)" tells a missing field apart from a field whose value is empty.
    return it == e.champs.end() ? "(absent)" : it->second;
}

float degres(int d, int m, int signe = 1)
{
    // The sign is applied after the minutes are added, so degres(12, 20, -1) gives -(12 + 20/60) =
    // -12.3333.
    return static_cast<float>(signe * (d + m / 60.0));
}

} // namespace

TEST(EntitesSecteur, OneFeaturePerElementWithItsSectionsFields)
{
    const std::vector<t_entite> e = entites_de(carte);
    // ASSERT stops the test here, so the loop and the fixed indices below never read past the end.
    ASSERT_EQ(e.size(), 9u);
    struct t_attendu {
        const char* section;
        t_geometrie geometrie;
        const char* nom;
        const char* couleur;
        const char* rgb;
        std::int32_t ligne;
    };
    const t_parametres defaut;
    // Rows are in the order the features are expected, and their line numbers increase through the
    // file.
    const t_attendu attendus[] = {
        {"VOR", t_geometrie::point, "MTL", "VOR", "#00ffff", 16},
        {"AIRPORT", t_geometrie::point, "LFXX", "AIRPORT", "#ffffff", 18},
        {"RUNWAY", t_geometrie::ligne, "03/21", "RUNWAY", "#c0c0c0", 20},
        {"SID", t_geometrie::lignes, "SID1", "SID", "#00ff00", 22},
        {"GEO", t_geometrie::ligne, "C\xC3\xB4te est", "COTE", "#00ff00", 27},
        {"GEO", t_geometrie::ligne, "", "PISTE", "#808080", 28},
        {"REGIONS", t_geometrie::polygone, "Parking nord", "PISTE", "#808080", 31},
        {"REGIONS", t_geometrie::polygone, "Herbe", "COTE", "#00ff00", 35},
        {"LABELS", t_geometrie::point, "Tour de contr\xC3\xB4le", "COTE", "#00ff00", 40},
    };
    for (std::size_t i = 0; i < e.size(); ++i) {
        // A failing check then reports which feature index it came from.
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].section, attendus[i].section);
        EXPECT_EQ(e[i].geometrie, attendus[i].geometrie);
        EXPECT_EQ(e[i].nom, attendus[i].nom);
        EXPECT_EQ(e[i].couleur, attendus[i].couleur);
        EXPECT_EQ(e[i].ligne, attendus[i].ligne);
    }
    // Navaids take the colour the radar draws their section in.
    EXPECT_EQ(e[0].rgb, texte_rgb(defaut.couleurs[static_cast<std::size_t>(entree_couleur(t_section::vor))].couleur));
    EXPECT_EQ(e[4].rgb, "#00ff00");
    EXPECT_EQ(e[5].rgb, "#808080");
    EXPECT_EQ(champ(e[0], "frequence"), "113.550");
    EXPECT_EQ(champ(e[1], "classe"), "D");
    EXPECT_EQ(champ(e[2], "caps"), "030 210");
    // The runway has headings but no frequency, so the lookup falls back to the sentinel.
    EXPECT_EQ(champ(e[2], "frequence"), "(absent)");
}

TEST(EntitesSecteur, GeometriesFollowTheElements)
{
    const std::vector<t_entite> e = entites_de(carte);
    ASSERT_EQ(e.size(), 9u);
    // The SID's first two segments follow one another; the third starts
    // elsewhere and begins a second line.
    const t_entite& sid = e[3];
    ASSERT_EQ(sid.sommets.size(), 5u);
    // The first two segments share a point, so they give 3 vertices (0 to 2), and the third
    // segment's 2 vertices start a new line at index 3, for 5 in all.
    EXPECT_EQ(sid.debuts, std::vector<std::uint32_t>{3});
    EXPECT_FLOAT_EQ(sid.sommets[2].lat, degres(45, 20));
    EXPECT_FLOAT_EQ(sid.sommets[3].lat, degres(45, 40));
    // South and west are negative.
    EXPECT_FLOAT_EQ(e[5].sommets[1].lat, degres(12, 20, -1));
    // 5°10'30.5" west is -(5 + 0.16667 + 0.00847) = -5.17514, compared to within 1e-6.
    EXPECT_NEAR(e[5].sommets[1].lon, -(5 + 10 / 60.0 + 30.5 / 3600), 1e-6);
    // A polygon's ring is not closed again.
    EXPECT_EQ(e[6].sommets.size(), 3u);
    EXPECT_EQ(e[7].sommets.size(), 4u);
    EXPECT_FLOAT_EQ(e[7].sommets[2].lon, degres(4, 51));
}

TEST(EntitesSecteur, LinesAreThoseOfTheUsersFile)
{
    t_secteur s;
    t_progression_muette progression;
    ASSERT_TRUE(charger_secteur(s, carte, progression).reussi);
    const t_regions regions = lire_regions(s);
    const t_parametres parametres;
    const std::vector<t_entite> e =
        entites_du_secteur({s, regions, parametres, [](std::int32_t l) { return l + 1000; }});
    ASSERT_FALSE(e.empty());
    EXPECT_TRUE(std::ranges::all_of(e, [](const t_entite& x) { return x.ligne > 1000; }));
}

TEST(EntitesSecteur, RgbTexts)
{
    // Values hold their bytes in reverse order: 0x0000FF prints as "#ff0000" and 0x123456 as
    // "#563412".
    EXPECT_EQ(texte_rgb(0x0000FF), "#ff0000");
    EXPECT_EQ(texte_rgb(0x123456), "#563412");
    EXPECT_EQ(lire_rgb("#563412"), 0x123456);
    // Reading is the inverse and accepts uppercase hex digits.
    EXPECT_EQ(lire_rgb("#FF0000"), 0x0000FF);
    // Rejected forms are empty, a missing '#', 5 or 7 digits, a non-hex digit, and a sign.
    for (const char* faux : {"", "#", "ff0000", "#ff000", "#ff00000", "#gg0000", "#-f0000"})
        EXPECT_FALSE(lire_rgb(faux).has_value()) << faux;
}
