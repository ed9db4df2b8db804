#include "editor/nature_geo.h"

#include "sctfile/export_libre.h"
#include "sctfile/import_secteur.h"
#include "sctfile/lecteur.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Lines 1 and 2 share the define COTE (the reader names both "COTE"), line 3
// uses LAC, line 4 a name defined nowhere, line 5 is too short to reach the
// colour column; a comment sits between them.
const std::vector<std::string> fixture = {
    "#define COTE 65280",
    "#define LAC clBlue",
    "[GEO]",
    "N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 COTE",
    "N045.10.00.000 E005.10.00.000 N045.20.00.000 E005.20.00.000 cote",
    "; le lac",
    "N045.20.00.000 E005.20.00.000 N045.30.00.000 E005.30.00.000 LAC",
    "N045.30.00.000 E005.30.00.000 N045.40.00.000 E005.40.00.000 RIVIERE",
    "N045.40.00.000 E005.40.00.000 N045.50.00.000",
};
const std::vector<t_define> details = {{"RIVAGE", "clAqua", 0}, {"ROUTE", "$000080FF", 0}};

t_secteur lire(const std::vector<std::string>& lignes)
{
    t_secteur s;
    s.liste_detail = details;
    s.texte_secteur = t_texte::depuis_chaines(lignes);
    t_progression_muette p;
    lire_secteur(s, p);
    return s;
}

class t_progression_notee final : public t_progression {
  public:
    int max = -2;
    int derniere = -1;
    void maximum(int v) override { max = v; }
    void position(int v) override { derniere = v; }
};

struct CasNature {
    const char* nom;
    const char* ancienne;
    t_choix_nature choix;
    std::set<std::size_t> lignes_changees; // indices in the text
    std::int32_t couleur;
    // The rewritten lines as they must read, in order.
    std::vector<std::string> attendues;
};

class Nature : public testing::TestWithParam<CasNature> {};

TEST_P(Nature, RewritesExactlyTheLinesOfThatNature)
{
    const CasNature& c = GetParam();
    const t_secteur avant = lire(fixture);
    t_secteur s = avant;
    t_progression_notee p;
    const auto changees = changer_nature_geo(s, c.ancienne, c.choix, p);
    ASSERT_EQ(changees, c.lignes_changees.size());
    EXPECT_EQ(p.max, static_cast<int>(avant.liste_geo.size()) - 1);
    EXPECT_EQ(p.derniere, p.max);

    std::size_t attendue = 0;
    for (std::size_t i = 0; i < fixture.size(); ++i) {
        if (c.lignes_changees.count(i))
            EXPECT_EQ(s.texte_secteur[i], c.attendues[attendue++]) << "line " << i + 1;
        else
            EXPECT_EQ(s.texte_secteur[i], avant.texte_secteur[i]) << "line " << i + 1;
    }
    for (std::size_t k = 0; k < s.liste_geo.size(); ++k) {
        const GEO& g = s.liste_geo[k];
        const GEO& a = avant.liste_geo[k];
        EXPECT_EQ(g.point1, a.point1);
        EXPECT_EQ(g.point2, a.point2);
        EXPECT_EQ(g.ligne, a.ligne);
        if (c.lignes_changees.count(static_cast<std::size_t>(g.ligne - 1))) {
            EXPECT_EQ(g.nom_couleur, c.choix.choix);
            EXPECT_EQ(g.couleur, c.couleur);
            EXPECT_EQ(g.index_detail, c.choix.index_detail);
        } else {
            EXPECT_EQ(g, a) << "GEO " << k;
        }
    }
    // The records agree with what a new read of the text gives them.
    const t_secteur relu = lire(s.texte_secteur.en_chaines());
    EXPECT_EQ(relu.liste_geo, s.liste_geo);
}

INSTANTIATE_TEST_SUITE_P(Fixture, Nature,
                         testing::Values(
                             // To a detail: "cote" read as the define COTE is of that nature.
                             CasNature{"vers_un_detail",
                                       "COTE",
                                       {"ROUTE", 1, 1},
                                       {3, 4},
                                       0x0080FF,
                                       {"N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 ROUTE",
                                        "N045.10.00.000 E005.10.00.000 N045.20.00.000 E005.20.00.000 ROUTE"}},
                             // To a define; the short line is padded so that the name lands in
                             // the column the reader takes it from.
                             CasNature{"sans_nom_vers_un_define",
                                       "",
                                       {"LAC", 1, -1},
                                       {7, 8},
                                       0xFF0000,
                                       {"N045.30.00.000 E005.30.00.000 N045.40.00.000 E005.40.00.000 LAC",
                                        "N045.40.00.000 E005.40.00.000 N045.50.00.000" + std::string(16, ' ') + "LAC"}},
                             // The comparison is exact: no line is named "cote".
                             CasNature{"casse_exacte", "cote", {"RIVAGE", 0, 0}, {}, 0, {}}),
                         [](const testing::TestParamInfo<CasNature>& i) { return std::string(i.param.nom); });

TEST(NatureGeo, APickOutsideItsListChangesNothing)
{
    const t_secteur avant = lire(fixture);
    t_secteur s = avant;
    t_progression_muette p;
    EXPECT_EQ(changer_nature_geo(s, "COTE", {"X", 2, -1}, p), std::nullopt);
    EXPECT_EQ(changer_nature_geo(s, "COTE", {"X", 2, 2}, p), std::nullopt);
    EXPECT_EQ(changer_nature_geo(s, "COTE", {"X", -1, -1}, p), std::nullopt);
    EXPECT_EQ(s, avant);
}

TEST(NatureGeo, TheOldNameMayBeARecordsOwn)
{
    t_secteur s = lire(fixture);
    t_progression_muette p;
    // The first matching record's name changes while the others are compared.
    const std::string& nom = s.liste_geo[0].nom_couleur;
    EXPECT_EQ(changer_nature_geo(s, nom, {"LAC", 1, -1}, p), std::size_t{2});
    EXPECT_EQ(s.liste_geo[1].nom_couleur, "LAC");
}

} // namespace

// A [GEO] line imported from the free form keeps its description, on the
// comment line the import put above it, through a change of nature: the
// export puts it back in place, before the new colour.
TEST(NatureGeo, LaDescriptionImporteeSuitLaLigne)
{
    const t_import import = importer_secteur("#define COTE 65280\n#define LAC 255\n[GEO]\n"
                                             "Cote Bleue N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 "
                                             "COTE ;falaise\n");
    t_secteur s = lire(import.texte.en_chaines());
    t_progression_muette p;
    ASSERT_EQ(changer_nature_geo(s, "COTE", {"LAC", 1, -1}, p), std::optional<std::size_t>(1));
    const t_texte libre = lignes_format_libre(s);
    EXPECT_EQ(libre[3], "Cote Bleue N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000 LAC ;falaise");
}
