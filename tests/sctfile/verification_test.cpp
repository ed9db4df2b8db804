#include "sctfile/verification.h"

#include "model/cp1252.h"
#include "model/fichier.h"
#include "placer.h"
#include "sctfile/chargement.h"
#include "sctfile/ecrivain.h"
#include "sctfile/fusion.h"
#include "sctfile/lecteur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

std::string vor(std::string_view nom, std::string_view frequence, std::string_view lat = "N045.30.00.000",
                std::string_view lon = "E005.30.00.000")
{
    return placer({{1, nom}, {6, frequence}, {14, lat}, {29, lon}});
}
std::string ndb(std::string_view nom, std::string_view frequence)
{
    return placer({{1, nom}, {7, frequence}, {15, "N045.00.00.000"}, {30, "E005.00.00.000"}});
}
std::string fixe(std::string_view nom, std::string_view lat = "N045.30.00.000", std::string_view lon = "E005.30.00.000")
{
    return placer({{1, nom}, {7, lat}, {22, lon}});
}
// From N045.00.00.000 E005.00.00.000 to 4 minutes east: a true bearing of
// about 90 degrees.
std::string piste(std::string_view d1, std::string_view d2, std::string_view cap1, std::string_view cap2,
                  std::string_view fin_lon = "E005.04.00.000")
{
    return placer({{1, d1},
                   {5, d2},
                   {9, cap1},
                   {13, cap2},
                   {17, "N045.00.00.000"},
                   {32, "E005.00.00.000"},
                   {47, "N045.00.00.000"},
                   {62, fin_lon}});
}
std::string artcc(std::string_view nom, std::string_view p1, std::string_view p2)
{
    return placer({{1, nom}, {12, p1}, {42, p2}});
}
std::string geo(std::string_view p1, std::string_view p2, std::string_view couleur = "COTE")
{
    return placer({{1, p1}, {31, p2}, {61, couleur}});
}

constexpr std::string_view pa = "N045.00.00.000 E005.00.00.000";
constexpr std::string_view pb = "N045.30.00.000 E005.30.00.000";
constexpr std::string_view pc = "N046.00.00.000 E006.00.00.000";

// Lines 1 to 11: a define and a valid [INFO] with a variation of 0.
std::vector<std::string> avec_info(std::vector<std::string> lignes)
{
    std::vector<std::string> t = {
        "#define COTE 255", "[INFO]", "NOM", "CALLSIGN", "LFXX", "N045.30.00.000",
        "E005.30.00.000",   "60",     "42",  "0",        "1",
    };
    t.insert(t.end(), lignes.begin(), lignes.end());
    return t;
}

using t_attendu = std::vector<std::pair<std::int32_t, std::string>>;

t_attendu lignes_et_regles(const std::vector<t_constat>& constats)
{
    t_attendu r;
    for (const t_constat& c : constats)
        r.emplace_back(c.ligne, std::string(c.regle));
    return r;
}

struct t_cas {
    const char* nom;
    std::vector<std::string> lignes;
    t_attendu attendu;
};

// Each case trips its rule, and nothing else unless the fault really does
// more (a 5-letter VOR name is also cut to 4 letters, which a point field cannot reach).
const std::vector<t_cas> cas = {
    {"point_inconnu",
     avec_info(
         {"[FIXES]", fixe("ABCDE"), "[SID]", route("SID1", "ABCDE", "XYZ"), route("", "XYZ", "N045.30.00.000 E005")}),
     {{15, "point-inconnu"}, {16, "point-inconnu"}, {16, "point-inconnu"}}},
    {"couleur_inconnue",
     avec_info({"[GEO]", geo(pa, pb, "RIVIERE"), geo(pb, pc, "")}),
     {{13, "couleur-inconnue"}, {14, "couleur-inconnue"}}},
    {"define_invalide",
     avec_info({"#define MER rouge", "#define LAC $00FF0000", "#define CIEL clAqua"}),
     {{12, "define-invalide"}}},
    {"coord_illisible",
     avec_info({"[FIXES]", fixe("ABCDE", "N045.3O.00.000"), "BCDEF N045.30.00.000", fixe("CDEFG", "N0450.30.00.00")}),
     {{13, "coord-illisible"}, {14, "coord-illisible"}, {15, "coord-illisible"}}},
    {"coord_hors_limites",
     avec_info({"[FIXES]", fixe("ABCDE", "N090.30.00.000"), fixe("BCDEF", "N045.60.00.000"),
                fixe("CDEFG", "N045.30.60.000"), fixe("DEFGH", "N045.30.00.000", "W180.00.01.000"),
                fixe("EFGHI", "N090.00.00.000", "W180.00.00.000")}),
     {{13, "coord-hors-limites"}, {14, "coord-hors-limites"}, {15, "coord-hors-limites"}, {16, "coord-hors-limites"}}},
    {"hemisphere",
     avec_info({"[FIXES]", fixe("ABCDE", "s045.30.00.000"), fixe("BCDEF", "N045.30.00.000", "w005.30.00.000"),
                fixe("CDEFG", "E045.30.00.000"), fixe("DEFGH", "S045.30.00.000", "W005.30.00.000")}),
     {{13, "hemisphere"}, {14, "hemisphere"}, {15, "hemisphere"}}},
    {"position_nulle",
     avec_info({"[FIXES]", fixe("ABCDE", "N000.00.00.000", "E000.00.00.000"),
                fixe("BCDEF", "              ", "              "), "[GEO]", geo(pa, "S000.00.00.000 W000.00.00.000")}),
     {{13, "position-nulle"}, {14, "position-nulle"}, {16, "position-nulle"}}},
    {"nom_double",
     avec_info({"[VOR]", vor("ABC", "114.500"), vor("ABC", "114.500", "N046.00.00.000"), "[FIXES]", fixe("ABCDE"),
                fixe("ABCDE", "N046.00.00.000")}),
     {{14, "nom-double"}, {17, "nom-double"}}},
    {"nom_masque",
     avec_info({"[VOR]", vor("ABCD", "114.500"), vor("XYZ", "114.500", "N046.00.00.000"), "[NDB]",
                ndb("XYZ", "300.000"), "[AIRPORT]", placer({{1, "XYZA"}, {14, pc}})}),
     {{13, "nom-masque"}, {14, "nom-masque"}, {18, "nom-masque"}}},
    {"frequence",
     avec_info({"[VOR]", vor("ABC", "118.000"), vor("BCD", "107.950", "N046.00.00.000"),
                vor("CDE", "117.950", "N047.00.00.000"), vor("DEF", "", "N048.00.00.000"), "[NDB]",
                ndb("AB", "180.000"), ndb("BC", "1750.00"), ndb("CD", "1800.0")}),
     {{13, "frequence"}, {14, "frequence"}, {16, "frequence"}, {18, "frequence"}, {20, "frequence"}}},
    {"piste",
     avec_info({"[RUNWAY]", piste("09", "27", "090", "270"), piste("09", "27", "090", "275"),
                piste("09", "27", "090", "270", "E004.56.00.000"), piste("14", "32", "090", "270"),
                piste("09", "27", "ABC", "270"), piste("09L", "27R", "091", "271")}),
     {{14, "piste"}, {15, "piste"}, {16, "piste"}, {16, "piste"}, {17, "piste"}}},
    {"trou",
     avec_info({"[SID]", route("SID1", pa, pb), route("", pb, pc), route("", pa, pc), "[STAR]", route("STAR1", pa, pb),
                route("STAR2", pc, pa)}),
     {{15, "trou"}}},
    {"non_ferme",
     avec_info({"[ARTCC]", artcc("FIR", pa, pb), artcc("", pb, pc), "[ARTCC LOW]", artcc("TMA", pa, pb),
                artcc("", pb, pc), artcc("", pc, pa), "[ARTCC HIGH]", artcc("UIR", pa, pb)}),
     {{13, "non-ferme"}, {20, "non-ferme"}}},
    {"segment_nul",
     avec_info({"[SID]", route("SID1", pa, pa), "[GEO]", geo(pb, pb), "[RUNWAY]",
                piste("09", "27", "090", "270", "E005.00.00.000")}),
     {{13, "segment-nul"}, {15, "segment-nul"}, {17, "segment-nul"}}},
    {"ligne_double",
     avec_info({"[VOR]", vor("ABC", "114.500"), vor("ABC", "114.500"), "[ARTCC]", artcc("FIR", pa, pb),
                artcc("", pb, pa), "[GEO]", geo(pa, pb), geo(pa, pb, "coast"), geo(pb, pa)}),
     {{14, "ligne-double"}, {17, "ligne-double"}, {20, "couleur-inconnue"}, {21, "ligne-double"}}},
    {"ligne_double_zero_signe",
     avec_info({"[SID]", route("SID1", "N000.00.00.000 E005.00.00.000", pb),
                route("", pb, "S000.00.00.000 E005.00.00.000"), "[GEO]", geo("N000.00.00.000 E005.00.00.000", pb),
                geo("S000.00.00.000 E005.00.00.000", pb)}),
     {{14, "ligne-double"}, {17, "ligne-double"}}},
    {"section_ignoree",
     avec_info({" [VOR]", "[FIXES]", fixe("ABCDE"), "[fixes]  ", fixe("BCDEF")}),
     {{12, "section-ignoree"}, {15, "section-ignoree"}}},
    {"section_inconnue", avec_info({"[REGIONS]", "ZONE", "[FIXES]", fixe("ABCDE")}), {{12, "section-inconnue"}}},
    {"colonnes",
     avec_info({"[VOR]", placer({{1, "ABCDE114.500"}, {14, "N045.30.00.000"}, {29, "E005.30.00.000"}}), "[FIXES]",
                fixe("ABCDE") + ";commentaire", fixe("BCDEF") + "X", "[GEO]",
                placer({{1, pa}, {30, "X"}, {31, pb}, {61, "COTE"}})}),
     {{13, "nom-masque"}, {13, "colonnes"}, {16, "colonnes"}, {18, "colonnes"}}},
    {"info",
     {"[INFO]", "NOM", "CALLSIGN", "LFXX", "N045.30.00.000", "E005.30.00.000", "soixante", "42", "2,5", "1"},
     {{7, "info"}, {9, "info"}}},
    {"info_courte",
     {"[INFO]", "NOM", "CALLSIGN", "LFXX", "N045.30.00.000", "E005.30.00.000", "60", "42", "[VOR]"},
     {{9, "info"}, {9, "info"}}},
    {"sans_info", {"[FIXES]", fixe("ABCDE")}, {{1, "info"}}},
};

class t_verification_cas : public testing::TestWithParam<t_cas> {};

TEST_P(t_verification_cas, signale_chaque_faute_a_sa_ligne)
{
    const t_cas& c = GetParam();
    t_attendu obtenu = lignes_et_regles(verifier_secteur(secteur_lu(c.lignes)));
    t_attendu attendu = c.attendu;
    // On one line the order follows the checks: compare as sets of lines.
    std::ranges::sort(obtenu);
    std::ranges::sort(attendu);
    EXPECT_EQ(obtenu, attendu);
}

INSTANTIATE_TEST_SUITE_P(regles, t_verification_cas, testing::ValuesIn(cas),
                         [](const testing::TestParamInfo<t_cas>& i) { return std::string(i.param.nom); });

TEST(verification, chaque_regle_a_un_cas_et_une_description)
{
    for (const t_regle& r : regles_verification()) {
        EXPECT_FALSE(r.description.empty()) << r.identifiant;
        EXPECT_EQ(trouver_regle(r.identifiant), &r);
        const bool a_un_cas = std::ranges::any_of(cas, [&](const t_cas& c) {
            return std::ranges::any_of(c.attendu, [&](const auto& a) { return a.second == r.identifiant; });
        });
        EXPECT_TRUE(a_un_cas) << r.identifiant;
    }
    EXPECT_EQ(trouver_regle("pas-une-regle"), nullptr);
}

TEST(verification, les_messages_nomment_ce_qui_est_faux)
{
    const auto constats = verifier_secteur(
        secteur_lu(avec_info({"[FIXES]", fixe("ABCDE", "s045.30.00.000"), "[SID]", route("SID1", "ABCDE", "XYZ")})));
    ASSERT_EQ(constats.size(), 2u);
    EXPECT_EQ(constats[0].gravite, t_gravite::erreur);
    EXPECT_EQ(constats[0].message,
              "position : latitude « s045.30.00.000 » : la lettre « s » en minuscule, lue N (nord)"_cp1252);
    EXPECT_EQ(constats[1].message, "point 2 « XYZ » ne nomme aucun fixe, NDB, VOR ou aéroport : lu 0, 0"_cp1252);
}

TEST(verification, les_constats_sont_dans_l_ordre_des_lignes)
{
    // The checks run family by family; the result is sorted by line.
    const auto constats = verifier_secteur(
        secteur_lu(avec_info({"[VOR]", vor("ABC", "150.000"), "[FIXES]", fixe("ABCDE", "s045.30.00.000"), "[VOR]"})));
    ASSERT_EQ(constats.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(constats, {}, &t_constat::ligne));
}

t_secteur charger(const std::string& fichier)
{
    t_secteur s;
    t_progression_muette progression;
    EXPECT_TRUE(charger_secteur(s, std::string(VELTARO_FIXTURES) + "/verification/" + fichier, progression).reussi);
    return s;
}

TEST(verification, un_secteur_propre_ne_declenche_rien)
{
    EXPECT_EQ(verifier_secteur(charger("propre.sct")), std::vector<t_constat>{});
    EXPECT_EQ(verifier_secteur(charger("voisin_propre.sct")), std::vector<t_constat>{});
}

TEST(verification, la_fusion_reecrite_de_deux_secteurs_propres_reste_propre)
{
    t_secteur s = charger("propre.sct");
    t_textes_info boites;
    std::copy_n(s.info.begin(), boites.size(), boites.begin());
    t_progression_muette progression;
    const t_resultat_fusion r = fusionner_secteur(
        s, boites, std::string(VELTARO_FIXTURES) + "/verification/voisin_propre.sct", s.sections_trouvees, progression);
    ASSERT_TRUE(r.reussi);
    ASSERT_GT(s.liste_vor.size(), 2u);
    EXPECT_EQ(verifier_secteur(s), std::vector<t_constat>{});
}

TEST(verification, un_define_reecrit_est_signale_a_sa_nouvelle_ligne)
{
    // The writer moves the definitions after the [INFO] values and leaves
    // their `ligne` as it was: the finding follows the text.
    t_secteur s = secteur_lu(avec_info({"#define MER bleu", "[FIXES]", fixe("ABCDE")}));
    t_textes_info boites;
    std::copy_n(s.info.begin(), boites.size(), boites.begin());
    t_progression_muette progression;
    ecrire_secteur(s, boites, progression);
    const auto constats = verifier_secteur(s);
    ASSERT_EQ(lignes_et_regles(constats).size(), 1u);
    EXPECT_EQ(constats[0].regle, "define-invalide");
    EXPECT_EQ(s.texte_secteur[static_cast<std::size_t>(constats[0].ligne - 1)], "#define MER bleu");
}

} // namespace
