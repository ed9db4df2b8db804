/*
 * Checks three text conversions of the CLI: Windows-1252 bytes to UTF-8, the same conversion with
 * control bytes escaped for printing to a terminal, and invalid UTF-8 repaired with replacement
 * characters. Each table pairs input bytes with the expected output, and a failing case prints its
 * input.
 */
#include "cli/texte_utf8.h"

#include <gtest/gtest.h>

TEST(TexteUtf8, EveryWindows1252ByteBecomesItsCharacter)
{
    const std::pair<std::string_view, std::string_view> cas[] = {
        {"abc ;[]", "abc ;[]"},
        {{"\x00\x7F", 2}, {"\x00\x7F", 2}},
        {"\xE9", "\xC3\xA9"},                                                 // é
        {"\x80", "\xE2\x82\xAC"},                                             // €
        {"\x8C", "\xC5\x92"},                                                 // Œ
        {"\x99", "\xE2\x84\xA2"},                                             // ™
        {"\x9F", "\xC5\xB8"},                                                 // Ÿ
        {"\xA0", "\xC2\xA0"},                                                 // no-break space
        {"\xFF", "\xC3\xBF"},                                                 // ÿ
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // unassigned: same code point
    };
    for (const auto& [octets, attendu] : cas)
        EXPECT_EQ(cp1252_vers_utf8(octets), attendu) << octets;
}

// Printed to a terminal, no byte of a sector file acts on it.
TEST(TexteUtf8, ControlCharactersAreEscapedForTheTerminal)
{
    // Tab and newline pass through, while ESC, NUL, CR, DEL and BEL become four-character \xHH
    // text; bytes above 0x7F are still converted as in the test above.
    const std::pair<std::string_view, std::string_view> cas[] = {
        {"abc \xE9\t;\nfin", "abc \xC3\xA9\t;\nfin"},
        {"\x1B[2J\x1B]0;titre\x07", "\\x1B[2J\\x1B]0;titre\\x07"},
        {{"a\x00\r\x7F", 4}, "a\\x00\\x0D\\x7F"},
        {"\x1B\x80\x81", "\\x1B\xE2\x82\xAC\xC2\x81"},
    };
    for (const auto& [octets, attendu] : cas)
        EXPECT_EQ(cp1252_pour_terminal(octets), attendu) << octets;
}

TEST(TexteUtf8, InvalidUtf8BytesBecomeReplacementCharacters)
{
    EXPECT_EQ(utf8_valide("secteurs/\xC3\xA9t\xC3\xA9.sct"), "secteurs/\xC3\xA9t\xC3\xA9.sct");
    // A lone byte that is not valid UTF-8 becomes one replacement character, and the bytes around
    // it are kept.
    EXPECT_EQ(utf8_valide("a\xE9z"), "a\xEF\xBF\xBDz");
}
