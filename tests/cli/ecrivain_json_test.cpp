/*
 * Checks the JSON text that t_ecrivain_json writes to an ostream, one method call or sequence at a
 * time: floats with nine significant digits so that they read back exactly, fixed-decimal
 * measures, escaped strings (including Windows-1252 input) and commas placed between members and
 * elements at every nesting depth. Non-finite numbers come out as quoted strings rather than bare
 * numbers.
 */
#include "cli/ecrivain_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

// The writer lives in its own scope, so it is destroyed before the stream's text is taken.
template <class F> std::string json_de(F ecrire)
{
    std::ostringstream sortie;
    {
        t_ecrivain_json json(sortie);
        ecrire(json);
    }
    return sortie.str();
}

} // namespace

TEST(EcrivainJson, FloatsReadBackToTheSame32BitValue)
{
    using limites = std::numeric_limits<float>;
    // Nine significant digits tell any two floats apart: 0.1f is 0.10000000149…, written as
    // 0.100000001, and 123456789 has no float of its own, so the nearest one, 123456792, is
    // written.
    const std::pair<float, const char*> cas[] = {
        {0.1f, "0.100000001"},
        {1.0f, "1"},
        {-0.0f, "-0"},
        {43.4363899f, "43.4363899"},
        {123456789.0f, "123456792"},
        {1e10f, "1e+10"},
        {1e-5f, "9.99999975e-06"},
        {limites::max(), "3.40282347e+38"},
        {limites::denorm_min(), "1.40129846e-45"},
        {limites::infinity(), "\"inf\""},
        {-limites::infinity(), "\"-inf\""},
        {limites::quiet_NaN(), "\"nan\""},
    };
    for (const auto& [valeur, attendu] : cas) {
        const std::string texte = json_de([&](t_ecrivain_json& j) { j.nombre(valeur); });
        EXPECT_EQ(texte, attendu) << valeur;
        // Only finite values are read back, since strtof cannot parse the quoted "inf" or "nan".
        if (std::isfinite(valeur)) {
            EXPECT_EQ(std::strtof(texte.c_str(), nullptr), valeur) << texte;
        }
    }
}

TEST(EcrivainJson, MeasuresHaveTheirDecimals)
{
    // Three decimals round 0.0004 down to 0.000, and 1e12 stays in plain notation.
    const std::pair<double, const char*> cas[] = {
        {152.3, "152.300"},
        {0.0004, "0.000"},
        {1e12, "1000000000000.000"},
        {-2.5, "-2.500"},
        {std::numeric_limits<double>::quiet_NaN(), "\"nan\""},
    };
    for (const auto& [valeur, attendu] : cas)
        EXPECT_EQ(json_de([&](t_ecrivain_json& j) { j.nombre_fixe(valeur, 3); }), attendu) << valeur;
}

TEST(EcrivainJson, TextsAreEscaped)
{
    const std::pair<std::string_view, const char*> cas[] = {
        {"MTG ", R"("MTG ")"},
        {"a\"b\\c/d", R"("a\"b\\c/d")"},
        {"\r\n\t\b\f", R"("\r\n\t\b\f")"},
        {{"\x00\x01\x1F\x7F", 4}, "\"\\u0000\\u0001\\u001f\x7F\""},
        {"\xC3\xA9", "\"\xC3\xA9\""},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(json_de([&](t_ecrivain_json& j) { j.texte(texte); }), attendu) << texte;
    // The Windows-1252 byte 0xE9 comes out as the UTF-8 pair C3 A9 before escaping.
    EXPECT_EQ(json_de([](t_ecrivain_json& j) { j.texte_cp1252("\xE9\r"); }), "\"\xC3\xA9\\r\"");
}

TEST(EcrivainJson, CommasSeparateMembersAndElementsAtEveryDepth)
{
    const std::string texte = json_de([](t_ecrivain_json& j) {
        j.debut_objet();
        j.cle("a");
        j.debut_tableau();
        // The smallest 32-bit integer must come out whole, with no float rounding.
        j.entier(-2147483648LL);
        j.booleen(true);
        j.texte("x");
        j.fin_tableau();
        j.cle("b");
        j.debut_objet();
        j.fin_objet();
        j.cle("c");
        j.debut_tableau();
        j.debut_tableau();
        j.fin_tableau();
        j.debut_tableau();
        j.nombre(1.5f);
        j.booleen(false);
        j.fin_tableau();
        j.fin_tableau();
        j.fin_objet();
    });
    EXPECT_EQ(texte, R"({"a":[-2147483648,true,"x"],"b":{},"c":[[],[1.5,false]]})");
}
