#include "model/texte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(Texte, EveryKindOfLineEndSplitsAndALastLineWithoutEndCounts)
{
    const t_texte t = t_texte::depuis_octets("a\r\nb\rc\nd\r\n\r\ne");
    EXPECT_EQ(t.en_chaines(), (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(t_texte::depuis_octets("x\r\n").size(), 1u);
    EXPECT_EQ(t_texte::depuis_octets("").size(), 0u);
    EXPECT_EQ(t_texte::depuis_octets("\n\n").en_chaines(), (std::vector<std::string>{"", ""}));
    const t_texte nul = t_texte::depuis_octets(std::string("a\0b", 3));
    EXPECT_EQ(nul[0], std::string_view("a\0b", 3));
}

// On two cores the bytes are cut just after the first LF past their middle:
// every text of up to seven bytes made of a letter, CR and LF puts that
// middle on every kind of place (inside a CR LF, on a lone CR, with no LF
// after it, a last line without an end), and must split as on one core,
// the dead bytes (the line ends) counted alike.
TEST(Texte, TwoCoresSplitEveryTextAsOneCoreDoes)
{
    constexpr std::string_view lettres = "a\r\n";
    for (std::size_t longueur = 0; longueur <= 7; ++longueur) {
        std::size_t combinaisons = 1;
        for (std::size_t k = 0; k < longueur; ++k)
            combinaisons *= lettres.size();
        for (std::size_t n = 0; n < combinaisons; ++n) {
            std::string octets;
            for (std::size_t k = 0, reste = n; k < longueur; ++k, reste /= lettres.size())
                octets += lettres[reste % lettres.size()];
            const t_texte un = t_texte::depuis_octets(octets, t_coeurs::un);
            const t_texte deux = t_texte::depuis_octets(octets, t_coeurs::deux);
            ASSERT_EQ(deux.en_chaines(), un.en_chaines()) << testing::PrintToString(octets);
            ASSERT_EQ(deux.octets_morts(), un.octets_morts()) << testing::PrintToString(octets);
        }
    }
}

// Lines long and short around a middle far from the text's ends, and
// texts of a few hundred bytes where line ends fall on every place of the
// blocks the lines are counted by, a CR on the last byte of one and its LF
// on the first of the next among them.
TEST(Texte, TwoCoresSplitALongTextAsOneCoreDoes)
{
    std::string octets;
    for (int i = 0; i < 20000; ++i)
        octets += std::string(static_cast<std::size_t>(i % 97), 'x') + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    octets += "fin";
    std::vector<std::string> textes{octets};
    std::uint32_t hasard = 12345;
    for (int n = 0; n < 1000; ++n) {
        std::string t;
        for (int k = 0; k < 300; ++k) {
            hasard = hasard * 1664525u + 1013904223u;
            t += "ab\r\n"[hasard >> 30];
        }
        textes.push_back(t);
    }
    for (const std::string& texte : textes) {
        const t_texte un = t_texte::depuis_octets(texte, t_coeurs::un);
        const t_texte deux = t_texte::depuis_octets(texte, t_coeurs::deux);
        ASSERT_TRUE(deux == un) << testing::PrintToString(texte);
        ASSERT_EQ(deux.octets_morts(), un.octets_morts());
    }
    EXPECT_EQ(t_texte::depuis_octets(octets, t_coeurs::deux).size(), 20001u);
}

TEST(Texte, EditsKeepOtherLinesAndCompactingChangesNothingVisible)
{
    t_texte t = t_texte::depuis_chaines({"un", "deux", "trois"});
    t.remplacer(1, "DEUX");
    t.inserer(0, "zero");
    t.supprimer(3);
    t.push_back("quatre");
    const std::vector<std::string> attendu{"zero", "un", "DEUX", "quatre"};
    EXPECT_EQ(t.en_chaines(), attendu);
    t.compacter();
    EXPECT_EQ(t.en_chaines(), attendu);
    EXPECT_THROW(t.supprimer(4), std::out_of_range);
}

TEST(Texte, LoneCarriageReturnsAndLineFeedsMixInAnyOrder)
{
    EXPECT_EQ(t_texte::depuis_octets("\r\r\n\n\r").en_chaines(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(t_texte::depuis_octets("x\ry\rz").en_chaines(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(t_texte::depuis_octets("\nx\r\ny\n\rz\r").en_chaines(),
              (std::vector<std::string>{"", "x", "y", "", "z"}));
}

TEST(Texte, DeadBytesFollowEveryEditAndOnlyAMostlyDeadBufferIsCompacted)
{
    // Line ends take no part in any line: 3 dead bytes from the start.
    t_texte t = t_texte::depuis_octets("un\r\ndeux\ntrois");
    EXPECT_EQ(t.octets_morts(), 3u);
    t.remplacer(1, "DEUX!");
    EXPECT_EQ(t.octets_morts(), 3u + 4u);
    t.supprimer(0);
    EXPECT_EQ(t.octets_morts(), 7u + 2u);
    t.inserer(0, std::vector<std::string>{"a", "b"});
    t.inserer(1, "c");
    EXPECT_EQ(t.octets_morts(), 9u);
    // The buffer: 14 bytes read, then 5 + 1 + 1 + 1 appended, 22 in all.
    EXPECT_FALSE(t.compacter_si_creux());
    EXPECT_EQ(t.octets_morts(), 9u);

    // Lines "c" and "b" go out for "xyz": 2 dead bytes more, 3 appended.
    t_texte autres = t_texte::depuis_chaines({"xyz"});
    t.echanger_lignes(1, 2, autres);
    EXPECT_EQ(autres.en_chaines(), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(t.octets_morts(), 11u);
    EXPECT_FALSE(t.compacter_si_creux()); // 11 of 25: not more than half

    t.remplacer(1, "Z");
    const std::vector<std::string> attendu{"a", "Z", "DEUX!", "trois"};
    EXPECT_EQ(t.en_chaines(), attendu);
    EXPECT_EQ(t.octets_morts(), 14u);
    const std::size_t avant = t.octets_occupes();
    EXPECT_TRUE(t.compacter_si_creux()); // 14 of 26
    EXPECT_EQ(t.en_chaines(), attendu);
    EXPECT_EQ(t.octets_morts(), 0u);
    EXPECT_LT(t.octets_occupes(), avant);

    t.supprimer(0, 4);
    EXPECT_EQ(t.octets_morts(), 12u);
    EXPECT_TRUE(t.compacter_si_creux());
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.octets_morts(), 0u);
}
