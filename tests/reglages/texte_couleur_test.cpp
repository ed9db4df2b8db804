/*
 * Tests lire_couleur, which reads a colour either as a cl name in any case or as a signed 32-bit
 * integer in decimal, $ hex, or 0x or x hex. It also tests ecrire_couleur, which writes the name
 * when one matches the value and otherwise $ followed by eight hex digits.
 */
#include "reglages/texte_couleur.h"

#include <gtest/gtest.h>

TEST(TexteCouleur, ReadsNamesInAnyCaseAndIntegersInEveryForm)
{
    // Hex fills all 32 bits, so $FFFFFFFF reads as -1. Values past 32 bits read as nullopt.
    // Leading spaces are allowed, but a trailing space fails.
    const std::pair<const char*, std::optional<std::int32_t>> cas[] = {
        {"clRed", 0x0000FF},
        {"CLRED", 0x0000FF},
        {"clinfobk", static_cast<std::int32_t>(0x80000018u)},
        {"255", 255},
        {"  -16", -16},
        {"$0080FF", 0x0080FF},
        {"$FFFFFFFF", -1},
        {"0x10", 16},
        {"X10", 16},
        {"x1f", 31},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"rouge", std::nullopt},
        {"12 ", std::nullopt},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(lire_couleur(texte), attendu) << texte;
}

TEST(TexteCouleur, WritesANameWhenOneFitsElseEightHexDigits)
{
    EXPECT_EQ(ecrire_couleur(0x0000FF), "clRed");
    EXPECT_EQ(ecrire_couleur(0), "clBlack");
    EXPECT_EQ(ecrire_couleur(0x0080FF), "$000080FF");
    EXPECT_EQ(ecrire_couleur(-1), "$FFFFFFFF");
    EXPECT_EQ(ecrire_couleur(static_cast<std::int32_t>(0x8000000Fu)), "clBtnFace");
    // Each value must survive a write and a read, whether it is written by name or in hex.
    for (std::int32_t v : {0, 0x0080FF, -1, 0x1FFFFFFF, 123456})
        EXPECT_EQ(lire_couleur(ecrire_couleur(v)), v);
}
