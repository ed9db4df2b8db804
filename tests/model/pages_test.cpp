#include "model/pages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

// Taking the pages at once must leave every byte as it was, on one core or
// two, from a place that is no page boundary.
TEST(AmorcerPages, LeavesEveryByteAsItWas)
{
    for (const t_coeurs coeurs : {t_coeurs::un, t_coeurs::deux}) {
        std::string octets(std::size_t{5} << 20, '\0');
        for (std::size_t i = 0; i < octets.size(); ++i)
            octets[i] = static_cast<char>(i * 7 + i / 4096);
        const std::string avant = octets;
        amorcer_pages(octets.data() + 3, octets.size() - 5, coeurs);
        EXPECT_TRUE(octets == avant);
    }
}
