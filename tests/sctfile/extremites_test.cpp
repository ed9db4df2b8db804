#include "sctfile/extremites.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr float nan_calme = std::numeric_limits<float>::quiet_NaN();
const float nan_autre = std::bit_cast<float>(0xFFC01234u); // negative, another payload

t_extremites bouts(float a, float b, float c, float d)
{
    return {{a, b, c, d}};
}

struct t_cas_egalite {
    const char* nom;
    t_extremites a;
    t_extremites b;
    bool egales;           // the same ends, in the same order
    bool egales_sans_sens; // the same ends, whichever way drawn
};

const t_cas_egalite cas_egalite[] = {
    {"the same four numbers", bouts(45.5f, 5.5f, 46, 6), bouts(45.5f, 5.5f, 46, 6), true, true},
    {"first latitude one step apart", bouts(45.5f, 5.5f, 46, 6), bouts(std::nextafter(45.5f, 90.0f), 5.5f, 46, 6),
     false, false},
    {"second longitude differs", bouts(45.5f, 5.5f, 46, 6), bouts(45.5f, 5.5f, 46, 7), false, false},
    {"0 and -0 in each number", bouts(0, 0, 0, 0), bouts(-0.0f, -0.0f, -0.0f, -0.0f), true, true},
    {"-0 in one number only", bouts(45.5f, 0, 46, 6), bouts(45.5f, -0.0f, 46, 6), true, true},
    {"NaN and NaN", bouts(nan_calme, 5.5f, 46, 6), bouts(nan_calme, 5.5f, 46, 6), true, true},
    {"NaNs of other sign and payload", bouts(45.5f, 5.5f, nan_calme, 6), bouts(45.5f, 5.5f, nan_autre, 6), true, true},
    {"NaN and a number", bouts(nan_calme, 5.5f, 46, 6), bouts(45.5f, 5.5f, 46, 6), false, false},
    {"NaN and 0", bouts(0, 5.5f, 46, 6), bouts(nan_calme, 5.5f, 46, 6), false, false},
    {"drawn the other way", bouts(45.5f, 5.5f, 46, 6), bouts(46, 6, 45.5f, 5.5f), false, true},
    {"the other way, with 0 and -0", bouts(0, 5.5f, -0.0f, 6), bouts(-0.0f, 6, 0, 5.5f), false, true},
    {"one end shared, the other not", bouts(45.5f, 5.5f, 46, 6), bouts(46, 6, 45.5f, 5.6f), false, false},
};

// The set must find exactly what the equality calls equal: ends that are
// equal but hash apart would be missed.
void verifier_ensemble(t_sens sens, const t_extremites& a, const t_extremites& b, bool egales)
{
    t_ensemble_extremites ensemble(sens);
    EXPECT_FALSE(ensemble.contient(a));
    EXPECT_EQ(ensemble.inserer(a), std::nullopt);
    EXPECT_EQ(ensemble.contient(b), egales);
    EXPECT_EQ(ensemble.inserer(b), egales ? std::optional<std::size_t>(0) : std::nullopt);
    // Another group holds neither.
    EXPECT_FALSE(ensemble.contient(a, 1));
    EXPECT_FALSE(ensemble.contient(b, 1));
}

TEST(Extremites, EqualityAndTheSetAgreeOnEveryCase)
{
    for (const t_cas_egalite& c : cas_egalite) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.a == c.b, c.egales);
        EXPECT_EQ(c.b == c.a, c.egales);
        verifier_ensemble(t_sens::compte, c.a, c.b, c.egales);
        verifier_ensemble(t_sens::indifferent, c.a, c.b, c.egales_sans_sens);
        verifier_ensemble(t_sens::indifferent, c.b, c.a, c.egales_sans_sens);
    }
}

// A map line in a chain of short steps, as sectors draw coasts: neighbouring
// ends differ in their last bits only. Growing from an empty set, every end
// keeps its rank and nothing else is found; drawn the other way, each is
// found only where the direction does not count.
TEST(Extremites, ManyNeighbouringEndsKeepTheirRanksAsTheSetGrows)
{
    constexpr int n = 20000;
    auto pas = [](int i) {
        const float lat = 45.0f + static_cast<float>(i) * 1e-5f;
        return bouts(lat, 5.0f, lat + 1e-5f, 5.0f);
    };
    auto retourne = [](const t_extremites& e) { return bouts(e.valeurs[2], e.valeurs[3], e.valeurs[0], e.valeurs[1]); };
    for (t_sens sens : {t_sens::compte, t_sens::indifferent}) {
        t_ensemble_extremites ensemble(sens);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(ensemble.inserer(pas(i), static_cast<std::uint64_t>(i % 3)), std::nullopt) << i;
        for (int i = 0; i < n; ++i) {
            const auto groupe = static_cast<std::uint64_t>(i % 3);
            ASSERT_EQ(ensemble.inserer(pas(i), groupe), std::optional<std::size_t>(i)) << i;
            ASSERT_EQ(ensemble.contient(retourne(pas(i)), groupe), sens == t_sens::indifferent) << i;
            ASSERT_FALSE(ensemble.contient(pas(i), groupe + 1)) << i;
        }
        EXPECT_FALSE(ensemble.contient(pas(n)));
    }
}

// Gathered first, many neighbouring ends of a few groups, each given twice
// further on: the lookups run ahead of each other, and each second one finds
// its first, and nothing else is found.
TEST(Extremites, FirstEqualEndsAmongManyNeighbouringEnds)
{
    constexpr std::uint32_t n = 20000;
    auto pas = [](std::uint32_t i) {
        const float lat = 45.0f + static_cast<float>(i) * 1e-5f;
        return bouts(lat, 5.0f, lat + 1e-5f, 5.0f);
    };
    t_ensemble_extremites ensemble(t_sens::indifferent);
    std::vector<std::uint32_t> attendus;
    for (std::uint32_t i = 0; i < n; ++i) {
        ensemble.ajouter(pas(i), i % 3);
        attendus.push_back(i);
    }
    for (std::uint32_t i = 0; i < n; i += 7) {
        ensemble.ajouter(bouts(pas(i).valeurs[2], pas(i).valeurs[3], pas(i).valeurs[0], pas(i).valeurs[1]), i % 3);
        attendus.push_back(i);
        ensemble.ajouter(pas(i), i % 3 + 1); // another group
        attendus.push_back(static_cast<std::uint32_t>(attendus.size()));
    }
    EXPECT_EQ(ensemble.premiers_egaux(), attendus);
}

// Ranks count every ends added, those found equal included.
TEST(Extremites, ReservingKeepsWhatIsThere)
{
    t_ensemble_extremites ensemble;
    ensemble.inserer(bouts(1, 2, 3, 4));
    ensemble.reserver(1000);
    EXPECT_EQ(ensemble.inserer(bouts(1, 2, 3, 4)), std::optional<std::size_t>(0));
    EXPECT_EQ(ensemble.inserer(bouts(1, 2, 3, 5)), std::nullopt);
    EXPECT_EQ(ensemble.inserer(bouts(1, 2, 3, 5)), std::optional<std::size_t>(2));
}

// The same answers, ends gathered first: each points at the first equal
// ends of its group, or at itself.
TEST(Extremites, FirstEqualEndsOfEndsGatheredFirst)
{
    const float n = std::numeric_limits<float>::quiet_NaN();
    const std::pair<t_extremites, std::uint64_t> ajoutees[] = {
        {bouts(45.5f, 5.5f, 46, 6), 0},       // 0
        {bouts(46, 6, 45.5f, 5.5f), 0},       // 1: 0 drawn the other way
        {bouts(46, 6, 45.5f, 5.5f), 1},       // 2: another group
        {bouts(0, 5.5f, 46, 6), 0},           // 3
        {bouts(-0.0f, 5.5f, 46, 6), 0},       // 4: 3 with -0
        {bouts(n, 5.5f, 46, 6), 0},           // 5
        {bouts(46, 6, nan_autre, 5.5f), 0},   // 6: 5 the other way, another NaN
        {bouts(45.5f, 5.5f, 46, 6.0001f), 0}, // 7
        {bouts(45.5f, 5.5f, 46, 6), 1},       // 8: 2 drawn the other way
    };
    for (t_sens sens : {t_sens::compte, t_sens::indifferent}) {
        SCOPED_TRACE(sens == t_sens::compte ? "in order" : "either way");
        t_ensemble_extremites ensemble(sens);
        for (const auto& [e, groupe] : ajoutees)
            ensemble.ajouter(e, groupe);
        const std::vector<std::uint32_t> attendus = sens == t_sens::compte
                                                        ? std::vector<std::uint32_t>{0, 1, 2, 3, 3, 5, 6, 7, 8}
                                                        : std::vector<std::uint32_t>{0, 0, 2, 3, 3, 5, 5, 7, 2};
        EXPECT_EQ(ensemble.premiers_egaux(), attendus);
    }
}

} // namespace
