#include "model/texte.h"

#include <gtest/gtest.h>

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
