/*
 * Tests the coordinate text routines: splitting on a separator, reading a latitude and longitude
 * pair from the dotted degree, minute, second and thousandth form, writing it back, the display
 * form, and finding a point by name in a sector. Tables of cases drive the reading and writing
 * tests. A wide sweep compares ajouter_une_coord with forme_definie, a long double reference that
 * follows the definition. The LirePoint fixture fills a t_secteur so that the search order and the
 * last-match rule can be checked through t_index_points and through chercher_point.
 */
#include "model/coord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include <cmath>
#include <cstdio>
#include <limits>

TEST(Decouper, PiecesKeepEmptyPartsAndAlwaysOneAtLeast)
{
    EXPECT_EQ(decouper('.', "N045.30.00.000"), (t_tranches{"N045", "30", "00", "000"}));
    EXPECT_EQ(decouper('.', ""), (t_tranches{""}));
    EXPECT_EQ(decouper('.', "a..b"), (t_tranches{"a", "", "b"}));
    EXPECT_EQ(decouper(' ', "#define X "), (t_tranches{"#define", "X", ""}));
}

// One reading case: the two texts, whether lire_coord should give a value, and the floats expected
// then; the floats are not looked at when it fails.
struct CasLecture {
    const char* lat;
    const char* lon;
    bool reussit;
    float attendu_lat;
    float attendu_lon;
};

class LireCoord : public testing::TestWithParam<CasLecture> {};

TEST_P(LireCoord, ConvertsOrFailsAsTheTextSays)
{
    const CasLecture& c = GetParam();
    const auto r = lire_coord(c.lat, c.lon);
    // Asserting stops the case before r is dereferenced when success differs from the table.
    ASSERT_EQ(r.has_value(), c.reussit);
    if (c.reussit) {
        // The floats are compared exactly, so each expected value must be the float the reading
        // gives: 45 + 30/60 is 45.5, which a float holds exactly.
        EXPECT_EQ(r->lat, c.attendu_lat);
        EXPECT_EQ(r->lon, c.attendu_lon);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LireCoord,
    testing::Values(CasLecture{"N045.30.00.000", "E005.30.00.000", true, 45.5f, 5.5f},
                    CasLecture{"S012.00.00.000", "W001.15.00.000", true, -12.0f, -1.25f},
                    // Only an upper-case S or W makes the value negative.
                    CasLecture{"s012.00.00.000", "w001.15.00.000", true, 12.0f, 1.25f},
                    // The letters are not checked against the axis: W on a latitude is positive.
                    CasLecture{"W012.00.00.000", "S001.00.00.000", true, 12.0f, 1.0f},
                    CasLecture{"N45.30.00.000", "E5.30.00.000", true, 45.5f, 5.5f},
                    CasLecture{"N045,30,00,000", "E005 30 00 000", true, 45.5f, 5.5f},
                    CasLecture{"              ", "              ", true, 0.0f, 0.0f},
                    // Minutes out of range are taken as they come.
                    CasLecture{"N045.75.00.000", "E000.00.36.000", true, 46.25f, 0.01f},
                    // Pieces after the fourth are ignored; a letter inside a piece counts as 0.
                    CasLecture{"N045.30.00.000.999", "E0X5.30.00.000", true, 45.5f, 0.5f},
                    CasLecture{"", "E005.30.00.000", false, 0, 0},
                    CasLecture{"N045.30.00", "E005.30.00.000", false, 0, 0},
                    CasLecture{"N045.30.00.000", "E005.30", false, 0, 0}));

struct CasEcriture {
    t_coord position;
    const char* lat;
    const char* lon;
};

class EcrireCoord : public testing::TestWithParam<CasEcriture> {};

TEST_P(EcrireCoord, TruncatesEveryStep)
{
    const CasEcriture& c = GetParam();
    // ecrire_coord and ajouter_coord must agree: the second appends the latitude, one space, then
    // the longitude.
    const t_texte_coord t = ecrire_coord(c.position);
    EXPECT_EQ(t.lat, c.lat);
    EXPECT_EQ(t.lon, c.lon);
    std::string ensemble;
    ajouter_coord(ensemble, c.position);
    EXPECT_EQ(ensemble, std::string(c.lat) + " " + c.lon);
}

constexpr float infini = std::numeric_limits<float>::infinity();

// Zero and NaN are not above 0, so they take S or W. Infinities are written as zero degrees with
// their sign's letter. 1e30 keeps every integer digit because the degrees are padded to three
// digits but never cut.
INSTANTIATE_TEST_SUITE_P(
    Table, EcrireCoord,
    testing::Values(CasEcriture{{45.5f, 5.5f}, "N045.30.00.000", "E005.30.00.000"},
                    CasEcriture{{0.0f, 0.0f}, "S000.00.00.000", "W000.00.00.000"},
                    CasEcriture{{-12.0f, -179.25f}, "S012.00.00.000", "W179.15.00.000"},
                    // The 32-bit value lies just above or below the decimal one.
                    CasEcriture{*lire_coord("N045.43.34.000", "E004.56.10.000"), "N045.43.34.004", "E004.56.09.999"},
                    CasEcriture{{infini, -infini}, "N000.00.00.000", "W000.00.00.000"},
                    CasEcriture{{std::nanf(""), 1e30f}, "S000.00.00.000",
                                "E1000000015047466219876688855040.00.00.000"}));

// The file form by its definition: degrees, minutes, seconds and
// thousandths each truncated from the 80-bit value, one after the other.
std::string forme_definie(long double valeur)
{
    // Only the letter carries the sign; the digits come from the absolute value.
    long double a = std::fabs(valeur);
    // A non-finite value is written as zero degrees, matching the infinity and NaN rows of the
    // writing table.
    if (!std::isfinite(a))
        a = 0;
    const long double degres = std::trunc(a);
    const long double m = (a - degres) * 60;
    const long double minutes = std::trunc(m);
    const long double s = (m - minutes) * 60;
    const long double secondes = std::trunc(s);
    const long double millis = std::trunc((s - secondes) * 1000);
    char t[96];
    // The letter is N only above zero, so 0 and NaN give S, since NaN > 0 is false.
    std::snprintf(t, sizeof t, "%c%03.0Lf.%02u.%02u.%03u", valeur > 0 ? 'N' : 'S', degres,
                  static_cast<unsigned>(minutes), static_cast<unsigned>(secondes), static_cast<unsigned>(millis));
    return t;
}

// Floats spread over every exponent up to far beyond the earth, the floats
// on both sides of every degree, minute and second boundary of a few
// degrees, and values of more than a float's precision.
TEST(EcrireCoord, EveryValueIsWrittenAsItsDefinitionSays)
{
    std::vector<long double> valeurs;
    for (std::uint64_t bits = 0; bits < 0x4F000000u; bits += 4099) {
        float f;
        // memcpy turns the bit pattern into a float without breaking aliasing rules; the step of
        // 4099 visits patterns across every exponent, subnormals included.
        const auto b = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &b, sizeof f);
        valeurs.push_back(f);
        // Each value is also tested negated, so the S branch is covered as much as the N branch.
        valeurs.push_back(-f);
    }
    for (int degre = 0; degre < 4; ++degre)
        for (int seconde = 0; seconde < 3600; ++seconde) {
            // The boundary, computed in long double and rounded to a float, may land on either
            // side of the exact value; adding its two float neighbours brackets it.
            const float borne = static_cast<float>(degre + seconde / 3600.0L);
            for (const float f : {std::nextafter(borne, 0.0f), borne, std::nextafter(borne, 1e9f)})
                valeurs.push_back(f);
        }
    // These are long doubles with more precision than a float, since ajouter_une_coord is given
    // the value as it is.
    for (const long double v : {45.123456789012345L, 0x1p22L, 0x1p-18L, 0x1p-17L, 1e-40L, 359.99999999999L})
        valeurs.push_back(v);
    // Only the first five differences are reported, so a broken writer does not flood the output;
    // the count still covers all of them.
    std::size_t differents = 0;
    for (const long double v : valeurs) {
        std::string ecrite;
        ajouter_une_coord(ecrite, v, 'N', 'S');
        if (ecrite != forme_definie(v) && ++differents <= 5)
            ADD_FAILURE() << static_cast<double>(v) << " : " << ecrite << " au lieu de " << forme_definie(v);
    }
    EXPECT_EQ(differents, 0u);
}

TEST(EcrireCoordDm, DisplayFormHasUnpaddedDegreesAndDecimalMinutes)
{
    // Degrees are not padded and minutes have two decimals: 0.0875 × 60 = 5.25 minutes, which
    // gives "S0 5.25". A zero longitude takes W, as in the file form.
    const t_texte_coord t = ecrire_coord_dm({45.5f, 5.5f});
    EXPECT_EQ(t.lat, "N45 30.00");
    EXPECT_EQ(t.lon, "E5 30.00");
    const t_texte_coord u = ecrire_coord_dm({-0.0875f, 0.0f});
    EXPECT_EQ(u.lat, "S0 5.25");
    EXPECT_EQ(u.lon, "W0 0.00");
}

class LirePoint : public testing::Test {
protected:
    void SetUp() override
    {
        // This fix name ends in blanks, yet the longer padded query "LMG" with more blanks still
        // finds it.
        fixe("LMG  ", {1, 1});
        fixe("ABCDE", {2, 2});
        // Two fixes share ABCDE so that the test can show the last one wins.
        fixe("ABCDE", {3, 3});
        balise(s.liste_ndb, "LMG", {4, 4});
        balise(s.liste_ndb, "XY", {5, 5});
        balise(s.liste_vor, "XY ", {6, 6});
        balise(s.liste_vor, "TOU", {7, 7});
        // A four-character VOR name, which the lookup never finds.
        balise(s.liste_vor, "ABCD", {8, 8});
        Airport a;
        a.nom = "LFPG";
        a.position = {9, 9};
        s.liste_airport.push_back(a);
    }
    void fixe(const char* nom, t_coord p)
    {
        FIXE f;
        f.nom = nom;
        f.position = p;
        s.liste_fixes.push_back(f);
    }
    static void balise(std::vector<VOR>& table, const char* nom, t_coord p)
    {
        VOR v;
        v.nom = nom;
        v.position = p;
        table.push_back(v);
    }
    // Gtest builds a new fixture for each test, so each test starts from this sector as SetUp
    // fills it.
    t_secteur s;
};

TEST_F(LirePoint, NamesFollowTheSearchOrderAndTheLastMatchWins)
{
    // The index is built from s after SetUp has filled it.
    const t_index_points index(s);
    auto point = [&](const char* champ) { return lire_point(champ, index); };
    EXPECT_EQ(point("LMG                          "), (t_coord{1, 1})); // a fix before an NDB
    EXPECT_EQ(point("ABCDE                        "), (t_coord{3, 3})); // the last fix of that name
    EXPECT_EQ(point("XY"), (t_coord{5, 5}));                             // an NDB before a VOR
    EXPECT_EQ(point("TOU"), (t_coord{7, 7}));
    EXPECT_EQ(point("ABCD"), (t_coord{0, 0}));  // only three characters name a VOR
    EXPECT_EQ(point("LFPG"), (t_coord{9, 9}));
    EXPECT_EQ(point("lfpg"), (t_coord{0, 0}));  // names are case-sensitive
    EXPECT_EQ(point("ZZZZZ"), (t_coord{0, 0})); // unknown names are no failure
}

TEST_F(LirePoint, TheSearchWithoutIndexFindsWhatTheIndexFinds)
{
    const t_index_points index(s);
    // "LMG L" and "TOUX" are longer than known names, so they check that a name is not found by
    // its first letters alone.
    for (const char* nom : {"LMG", "ABCDE", "XY", "TOU", "ABCD", "LFPG", "lfpg", "ZZZZZ", "LMG L", "TOUX"})
        EXPECT_EQ(chercher_point(s, nom), index.chercher(nom)) << nom;
}

TEST_F(LirePoint, FullFieldsAreCoordinates)
{
    const t_index_points index(s);
    EXPECT_EQ(lire_point("N045.30.00.000 E005.30.00.000", index), (t_coord{45.5f, 5.5f}));
    // Text that is neither a readable pair nor a name gives no value, while an unknown name such
    // as ZZZZZ gives {0, 0}.
    EXPECT_FALSE(lire_point("N045.30.00.000 E005-30-00-000", index).has_value());
}

TEST(LireCoord, TheExactFileFormReadsLikeTheSameTextSplitAtCommas)
{
    // The exact form has a path of its own; commas force the general split.
    const char* textes[] = {"N045.43.34.000", "E004.56.10.000", "S089.59.59.999", "W179.00.00.001",
                            "N000.00.00.000", "X999.99.99.999", "1045.30.00.500", "N045.75.99.999"};
    for (const char* texte : textes) {
        std::string virgules = texte;
        std::replace(virgules.begin(), virgules.end(), '.', ',');
        EXPECT_EQ(lire_coord(texte, texte), lire_coord(virgules, virgules)) << texte;
    }
    for (std::uint32_t i = 0; i < 20000; ++i) {
        // A multiplicative hash spreads i over the fields, so minutes and seconds up to 99, above
        // 59, are tried too.
        const std::uint32_t h = i * 2654435761u;
        // Fifteen bytes hold the fourteen characters and the terminating null.
        char texte[15];
        std::snprintf(texte, sizeof texte, "N%03u.%02u.%02u.%03u", h % 1000, (h >> 10) % 100, (h >> 17) % 100,
                      (h >> 3) % 1000);
        std::string virgules = texte;
        std::replace(virgules.begin(), virgules.end(), '.', ',');
        // Asserting stops at the first mismatch instead of reporting up to 20000 failures.
        ASSERT_EQ(lire_coord(texte, texte), lire_coord(virgules, virgules)) << texte;
    }
}
