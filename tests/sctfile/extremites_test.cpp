#include "sctfile/extremites.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>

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
void verifier_ensemble(const t_extremites& a, const t_extremites& b, bool egales)
{
    t_ensemble_extremites ensemble;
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
        EXPECT_EQ(sans_sens(c.a) == sans_sens(c.b), c.egales_sans_sens);
        verifier_ensemble(c.a, c.b, c.egales);
        verifier_ensemble(sans_sens(c.a), sans_sens(c.b), c.egales_sans_sens);
    }
}

TEST(Extremites, SansSensKeepsBothEnds)
{
    const t_extremites e = bouts(46, 6, 45.5f, 5.5f);
    const t_extremites s = sans_sens(e);
    EXPECT_TRUE(s == e || s == bouts(45.5f, 5.5f, 46, 6));
    EXPECT_TRUE(sans_sens(s) == s);
}

// A map line in a chain of short steps, as sectors draw coasts: neighbouring
// ends differ in their last bits only. Growing from an empty set, every end
// keeps its rank and nothing else is found.
TEST(Extremites, ManyNeighbouringEndsKeepTheirRanksAsTheSetGrows)
{
    constexpr int n = 20000;
    auto pas = [](int i) {
        const float lat = 45.0f + static_cast<float>(i) * 1e-5f;
        return bouts(lat, 5.0f, lat + 1e-5f, 5.0f);
    };
    t_ensemble_extremites ensemble;
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(ensemble.inserer(pas(i), static_cast<std::uint64_t>(i % 3)), std::nullopt) << i;
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(ensemble.inserer(pas(i), static_cast<std::uint64_t>(i % 3)), std::optional<std::size_t>(i)) << i;
        ASSERT_FALSE(ensemble.contient(pas(i), static_cast<std::uint64_t>(i % 3 + 1))) << i;
    }
    EXPECT_FALSE(ensemble.contient(pas(n)));
}

TEST(Extremites, ReservingKeepsWhatIsThere)
{
    t_ensemble_extremites ensemble;
    ensemble.inserer(bouts(1, 2, 3, 4));
    ensemble.reserver(1000);
    EXPECT_EQ(ensemble.inserer(bouts(1, 2, 3, 4)), std::optional<std::size_t>(0));
    EXPECT_EQ(ensemble.inserer(bouts(1, 2, 3, 5)), std::nullopt);
    EXPECT_EQ(ensemble.inserer(bouts(1, 2, 3, 5)), std::optional<std::size_t>(1));
}

} // namespace
