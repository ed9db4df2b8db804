/*
 * Checks the _cp1252 literal, which turns readable source text into Windows-1252 bytes, and the
 * pair caractere_cp1252 and octet_cp1252, which map each byte to its character and back.
 * Characters outside that set give no byte.
 */
#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each literal checked against its bytes written out, and each byte of
// 0x80-0x9F mapped to its character and back.
TEST(Cp1252, LitterauxLisiblesDonnentLesOctetsWindows1252)
{
    EXPECT_EQ(std::string("fréquence"_cp1252), std::string("fr\xE9quence"));
    EXPECT_EQ(std::string("précédent (à côté)"_cp1252), std::string("pr\xE9" "c\xE9" "dent (\xE0 c\xF4t\xE9)"));
    EXPECT_EQ(std::string("€ … œ Ÿ ž"_cp1252), std::string("\x80 \x85 \x9C \x9F \x9E"));
    EXPECT_EQ(std::string("ASCII seul"_cp1252), std::string("ASCII seul"));
    EXPECT_EQ(std::string(""_cp1252), std::string());
    // The check runs at compile time, and each guillemet and ô becomes one byte: « contrôle » has
    // twelve characters and twelve bytes.
    static_assert(std::char_traits<char>::length("« contrôle »"_cp1252) == 12);
}

TEST(Cp1252, ChaqueOctetFaitLAllerRetour)
{
    for (int octet = 0; octet < 256; ++octet) {
        const char32_t c = caractere_cp1252(static_cast<unsigned char>(octet));
        const std::optional<char> retour = octet_cp1252(c);
        ASSERT_TRUE(retour) << octet;
        EXPECT_EQ(static_cast<unsigned char>(*retour), octet);
    }
    // Characters with no Windows-1252 byte give an empty result rather than a substitute byte.
    EXPECT_FALSE(octet_cp1252(U'\u4E2D'));
    EXPECT_FALSE(octet_cp1252(U'\u0100'));
}

} // namespace
