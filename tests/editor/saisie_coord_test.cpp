/*
 * Drives the coordinate-entry dialog's rules through a table of form switches and through the
 * helpers those switches rely on. Each Conversion row builds a t_saisie_coord with one of the
 * three builders and asks changer_forme to switch it between the file form, degrees with decimal
 * minutes, and signed decimal degrees. A row with an expected text compares what vue shows of the
 * result; a row without one checks that nothing moved and which box boite_refusee blames. The
 * other tests pin down the lower steps: float conversion of minutes, reading and writing the file
 * text, per-box checks, and splitting a pasted pair.
 */
#include "editor/saisie_coord.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using F = t_forme_coord;
using B = t_boite_coord;
// Short aliases keep each table row to two lines; the axis picks the hemisphere letters and the
// degree limit, 90 for latitude and 180 for longitude.
constexpr t_axe lat = t_axe::latitude;
constexpr t_axe lon = t_axe::longitude;

// What the dialog shows of one coordinate in a form: the file text of the
// first form, letter, degrees and decimal minutes of the second, the signed
// number of the third.
std::string vue(const t_saisie_coord& s, t_axe axe, F forme)
{
    switch (forme) {
    case F::minutes_secondes: return texte_coord(s, axe);
    case F::minutes_decimales: return texte_coord(s, axe).substr(0, 4) + " " + s.minutes_decimales;
    // Decimal degrees carry the hemisphere in their sign, so the box is shown alone.
    default: return s.degres_decimaux;
    }
}

// The boxes are stored exactly as typed, so rows can feed unpadded, blank or malformed boxes to
// the checks.
t_saisie_coord dms(bool negatif, const char* d, const char* m, const char* s, const char* t)
{
    t_saisie_coord c;
    c.negatif = negatif;
    c.degres = d;
    c.minutes = m;
    c.secondes = s;
    c.milliemes = t;
    return c;
}

// Only the degrees and decimal-minutes boxes are set; the seconds and thousandths boxes keep their
// defaults.
t_saisie_coord decimales(bool negatif, const char* d, const char* minutes)
{
    t_saisie_coord c;
    c.negatif = negatif;
    c.degres = d;
    c.minutes_decimales = minutes;
    return c;
}

// negatif is kept beside the text: with "0" and true, the switch still writes S.
t_saisie_coord degres(const char* texte, bool negatif = false)
{
    t_saisie_coord c;
    c.negatif = negatif;
    c.degres_decimaux = texte;
    return c;
}

// nom also names the generated test. The test body never modifies entree, so a refused switch can
// be compared against it.
struct CasConversion {
    const char* nom;
    t_axe axe;
    t_saisie_coord entree;
    F depuis;
    F vers;
    // Empty when a box of `depuis` is refused, with `refusee` naming it.
    const char* attendu;
    // Read only when attendu is empty; the default lets success rows leave it out.
    B refusee = B::degres;
};

class Conversion : public testing::TestWithParam<CasConversion> {};

TEST_P(Conversion, ConvertsAsTheDialogShowsOrRefusesTheBadBox)
{
    const CasConversion& c = GetParam();
    t_saisie_coord s = c.entree;
    // changer_forme works in place on the copy s, leaving entree intact for the comparisons after
    // a refusal.
    const bool converti = changer_forme(s, c.axe, c.depuis, c.vers);
    if (*c.attendu == '\0') {
        EXPECT_FALSE(converti);
        EXPECT_EQ(s, c.entree) << "a refused switch changes nothing";
        // The blamed box is looked up on the original input in its original form, where the bad
        // box lives.
        EXPECT_EQ(boite_refusee(c.entree, c.axe, c.depuis), c.refusee);
        return;
    }
    ASSERT_TRUE(converti);
    // Compares the shown text rather than raw fields, so padding, truncation and signs are
    // covered. For deg_45_50833: 0.50833 degree × 60 = 30.4998 minutes, truncated to 30; then
    // 0.4998 × 60 = 29.988 seconds, giving N045.30.29.988.
    EXPECT_EQ(vue(s, c.axe, c.vers), c.attendu);
    // Whatever changer_forme writes must pass the target form's own checks; "N045 60.0000" passes
    // because 60 minutes is allowed.
    EXPECT_FALSE(boite_refusee(s, c.axe, c.vers)) << "what a switch shows passes its checks";
}

// For dms_15s: 30 minutes plus 15/60 gives 30.25, written 30.2500. For dms_arrondi_a_60: 59 +
// 59.999/60 = 59.99998, which rounds to 60.0000 and is not carried into the degrees. For dec_05_1:
// 5.1 as a 32-bit float lies just below 5.1, so 0.0999… × 60 truncates to 5 seconds and 999
// thousandths. The last argument names each generated test after nom, so nom must stay unique and
// fit a test name.
INSTANTIATE_TEST_SUITE_P(
    Table, Conversion,
    testing::Values(
        // To decimal minutes, rounded to four decimals.
        CasConversion{"dms_15s", lat, dms(false, "045", "30", "15", "000"), F::minutes_secondes, F::minutes_decimales,
                      "N045 30.2500"},
        CasConversion{"dms_5m30s", lon, dms(true, "001", "05", "30", "000"), F::minutes_secondes, F::minutes_decimales,
                      "W001 05.5000"},
        CasConversion{"dms_arrondi_a_60", lat, dms(false, "045", "59", "59", "999"), F::minutes_secondes,
                      F::minutes_decimales, "N045 60.0000"},
        // Each box is checked alone: 90 degrees and 30 minutes pass, so do 60 minutes.
        CasConversion{"dms_90_30", lat, dms(false, "090", "30", "00", "000"), F::minutes_secondes, F::minutes_decimales,
                      "N090 30.0000"},
        CasConversion{"dms_60_minutes", lat, dms(false, "045", "60", "00", "000"), F::minutes_secondes,
                      F::minutes_decimales, "N045 60.0000"},
        // Back to minutes and seconds, every step truncated from the 32-bit value.
        CasConversion{"dec_30_25", lat, decimales(false, "045", "30.2500"), F::minutes_decimales, F::minutes_secondes,
                      "N045.30.15.000"},
        CasConversion{"dec_05_1", lat, decimales(false, "045", "05.1000"), F::minutes_decimales, F::minutes_secondes,
                      "N045.05.05.999"},
        CasConversion{"dec_59_9999", lon, decimales(false, "180", "59.9999"), F::minutes_decimales, F::minutes_secondes,
                      "E180.59.59.994"},
        CasConversion{"dec_60", lon, decimales(true, "002", "60.0000"), F::minutes_decimales, F::minutes_secondes,
                      "W002.60.00.000"},
        // Boxes left part empty by the mask are padded.
        CasConversion{"dms_complete", lat, dms(false, "45", "5", "0", "7"), F::minutes_secondes, F::minutes_decimales,
                      "N045 05.0001"},
        CasConversion{"dec_blancs", lat, decimales(false, "45", "5 .1   "), F::minutes_decimales, F::minutes_secondes,
                      "N045.05.05.999"},
        // Decimal degrees: the sign is the hemisphere, the file form truncated.
        CasConversion{"deg_45_50833", lat, degres("45.50833"), F::degres_decimaux, F::minutes_secondes,
                      "N045.30.29.988"},
        CasConversion{"deg_moins_1_25", lon, degres("-1.25"), F::degres_decimaux, F::minutes_secondes,
                      "W001.15.00.000"},
        CasConversion{"deg_moins_180", lon, degres(" -180 "), F::degres_decimaux, F::minutes_secondes,
                      "W180.00.00.000"},
        CasConversion{"deg_moins_90", lat, degres("-90"), F::degres_decimaux, F::minutes_decimales, "S090 00.0000"},
        CasConversion{"deg_zero_garde_l_hemisphere", lat, degres("0", true), F::degres_decimaux, F::minutes_secondes,
                      "S000.00.00.000"},
        CasConversion{"deg_depuis_dms", lat, dms(true, "045", "30", "00", "000"), F::minutes_secondes,
                      F::degres_decimaux, "-45.5"},
        CasConversion{"deg_depuis_dec", lat, decimales(false, "045", "30.2500"), F::minutes_decimales,
                      F::degres_decimaux, "45.50416667"},
        CasConversion{"deg_zero_sans_signe", lon, dms(true, "000", "00", "00", "000"), F::minutes_secondes,
                      F::degres_decimaux, "0"},
        // Refused boxes: the first that fails, in the order of the boxes.
        CasConversion{"lat_91", lat, dms(false, "091", "00", "00", "000"), F::minutes_secondes, F::minutes_decimales,
                      "", B::degres},
        CasConversion{"lon_181", lon, dms(false, "181", "00", "00", "000"), F::minutes_secondes, F::minutes_decimales,
                      "", B::degres},
        CasConversion{"99_minutes", lat, dms(false, "045", "99", "00", "000"), F::minutes_secondes,
                      F::minutes_decimales, "", B::minutes},
        CasConversion{"secondes_61", lat, dms(false, "045", "00", "61", "000"), F::minutes_secondes, F::degres_decimaux,
                      "", B::secondes},
        CasConversion{"lettres", lat, dms(false, "045", "00", "00", "0O0"), F::minutes_secondes, F::minutes_decimales,
                      "", B::milliemes},
        CasConversion{"negatif", lat, dms(false, "045", "-1", "00", "000"), F::minutes_secondes, F::minutes_decimales,
                      "", B::minutes},
        CasConversion{"vide", lat, dms(false, "", "00", "00", "000"), F::minutes_secondes, F::minutes_decimales, "",
                      B::degres},
        CasConversion{"trop_de_chiffres", lat, dms(false, "0045", "00", "00", "000"), F::minutes_secondes,
                      F::minutes_decimales, "", B::degres},
        CasConversion{"dec_99", lat, decimales(false, "045", "99.0000"), F::minutes_decimales, F::minutes_secondes, "",
                      B::minutes_decimales},
        CasConversion{"dec_60_0001", lat, decimales(false, "045", "60.0001"), F::minutes_decimales, F::minutes_secondes,
                      "", B::minutes_decimales},
        CasConversion{"dec_vide", lat, decimales(false, "045", "  .    "), F::minutes_decimales, F::minutes_secondes,
                      "", B::minutes_decimales},
        CasConversion{"deg_91", lat, degres("91"), F::degres_decimaux, F::minutes_secondes, "", B::degres_decimaux},
        CasConversion{"deg_moins_91", lat, degres("-91"), F::degres_decimaux, F::minutes_secondes, "",
                      B::degres_decimaux},
        CasConversion{"deg_moins_180_5", lon, degres("-180.5"), F::degres_decimaux, F::minutes_secondes, "",
                      B::degres_decimaux},
        CasConversion{"deg_1e400", lon, degres("1e400"), F::degres_decimaux, F::minutes_secondes, "",
                      B::degres_decimaux},
        CasConversion{"deg_nan", lon, degres("nan"), F::degres_decimaux, F::minutes_secondes, "", B::degres_decimaux},
        CasConversion{"deg_inf", lon, degres("-inf"), F::degres_decimaux, F::minutes_secondes, "", B::degres_decimaux},
        CasConversion{"deg_vide", lat, degres(""), F::degres_decimaux, F::minutes_secondes, "", B::degres_decimaux},
        CasConversion{"deg_virgule", lat, degres("45,5"), F::degres_decimaux, F::minutes_secondes, "",
                      B::degres_decimaux}),
    [](const testing::TestParamInfo<CasConversion>& i) { return std::string(i.param.nom); });

// minutes_decimales turns minutes, seconds and thousandths into a 32-bit float, and
// texte_minutes_decimales writes it with two integer digits and four decimals: 5 minutes 30
// seconds becomes 5.5, shown as "05.5000".
TEST(MinutesDecimales, TruncatesEveryStepFromThe32BitValue)
{
    EXPECT_EQ(texte_minutes_decimales(minutes_decimales(30, 15, 0)), "30.2500");
    EXPECT_EQ(texte_minutes_decimales(minutes_decimales(5, 30, 0)), "05.5000");
    // 30.25 is exact in a float, so truncating loses nothing: 15 seconds, 0 thousandths.
    EXPECT_EQ(minutes_secondes(30.25f), (t_minutes_secondes{30, 15, 0}));
    // 5.1f sits just below 5.1, and truncation gives 5 seconds 999 rather than 6 seconds.
    EXPECT_EQ(minutes_secondes(5.1f), (t_minutes_secondes{5, 5, 999}));
    // Nothing that is not a number reaches the boxes.
    EXPECT_EQ(minutes_secondes(std::numeric_limits<float>::quiet_NaN()), (t_minutes_secondes{}));
    EXPECT_EQ(minutes_secondes(std::numeric_limits<float>::infinity()), (t_minutes_secondes{}));
}

// lire_texte_coord sets every box and negatif from a dotted text, and texte_coord rebuilds the
// same text, so the two round-trip.
TEST(TexteCoord, FillsTheFirstFormFromAnEditorTextAndWritesItBack)
{
    // Starts from other values, with negatif set, to show that reading replaces all of them.
    t_saisie_coord s = dms(true, "001", "02", "03", "004");
    lire_texte_coord(s, lat, "N045.30.00.000");
    EXPECT_EQ(s, dms(false, "045", "30", "00", "000"));
    EXPECT_EQ(texte_coord(s, lat), "N045.30.00.000");

    // Without "." nothing changes: the boxes keep the last use's values.
    lire_texte_coord(s, lat, "LMG");
    EXPECT_EQ(s, dms(false, "045", "30", "00", "000"));
    // An empty text is treated like one without a dot: texte_coord still gives the earlier
    // coordinate.
    lire_texte_coord(s, lat, "");
    EXPECT_EQ(texte_coord(s, lat), "N045.30.00.000");

    // Missing pieces are empty; a letter of the other axis leaves the hemisphere.
    s.negatif = true;
    // The text is split on dots, so "E005.7" gives degrees "005" and minutes "7" unpadded; E
    // clears negatif.
    lire_texte_coord(s, lon, "E005.7");
    EXPECT_EQ(s, dms(false, "005", "7", "", ""));
    // negatif was already false after the E text, so this only shows that the N did not set it.
    lire_texte_coord(s, lon, "N012.00.00.000");
    EXPECT_FALSE(s.negatif);
    // W sets negatif, and texte_coord writes it back as W on the longitude axis.
    lire_texte_coord(s, lon, "W012.00.00.000");
    EXPECT_EQ(texte_coord(s, lon), "W012.00.00.000");
}

// verifier_boite returns the box text normalised when it passes: zero-padded to the box width, or
// for decimal degrees with trailing zeros dropped and "-0" turned into "0". Otherwise it returns
// std::nullopt.
TEST(VerifierBoite, PadsWhatPassesAndRefusesTheRest)
{
    EXPECT_EQ(verifier_boite(B::degres, lat, "90"), "090");
    EXPECT_EQ(verifier_boite(B::degres, lon, "180"), "180");
    EXPECT_EQ(verifier_boite(B::minutes, lat, "5"), "05");
    EXPECT_EQ(verifier_boite(B::milliemes, lat, "999"), "999");
    EXPECT_EQ(verifier_boite(B::minutes_decimales, lat, "60.0000"), "60.0000");
    EXPECT_EQ(verifier_boite(B::degres_decimaux, lat, "45.508330"), "45.50833");
    EXPECT_EQ(verifier_boite(B::degres_decimaux, lon, "-0"), "0");
    EXPECT_EQ(verifier_boite(B::degres, lat, "91"), std::nullopt);
    EXPECT_EQ(verifier_boite(B::degres, lon, "181"), std::nullopt);
    EXPECT_EQ(verifier_boite(B::secondes, lat, "61"), std::nullopt);
    // Thousandths stop at three digits, so 1000 is refused.
    EXPECT_EQ(verifier_boite(B::milliemes, lat, "1000"), std::nullopt);
    // Inner blanks are refused rather than trimmed, as is a second number in a decimal-degrees
    // box.
    EXPECT_EQ(verifier_boite(B::minutes, lat, "4 5"), std::nullopt);
    EXPECT_EQ(verifier_boite(B::degres_decimaux, lat, "45.5 -1.25"), std::nullopt);
}

// paire_degres accepts exactly two numbers, separated by a comma, by blanks and tabs, or by both,
// and ignores blanks at the ends. A single number, a word, a third value or a bare comma gives
// std::nullopt.
TEST(PaireDegres, SplitsAPastedLatitudeAndLongitude)
{
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(paire_degres("45.50833, -1.25"), (P{"45.50833", "-1.25"}));
    EXPECT_EQ(paire_degres("45.50833 -1.25"), (P{"45.50833", "-1.25"}));
    EXPECT_EQ(paire_degres(" 45.50833,-1.25\t"), (P{"45.50833", "-1.25"}));
    EXPECT_EQ(paire_degres("45.50833\t \t-1.25"), (P{"45.50833", "-1.25"}));
    EXPECT_EQ(paire_degres("45.50833"), std::nullopt);
    EXPECT_EQ(paire_degres("45.5, nord"), std::nullopt);
    EXPECT_EQ(paire_degres("45.5, -1.25, 3"), std::nullopt);
    EXPECT_EQ(paire_degres("1 2 3"), std::nullopt);
    EXPECT_EQ(paire_degres(","), std::nullopt);
}

} // namespace
