/*
 * Pairs the lines of two texts. In each range it first pairs the common leading and trailing
 * lines. It then anchors lines that occur exactly once on each side and keeps the anchors whose
 * longest run rises on both sides. The gaps around the anchors are worked the same way, through an
 * explicit stack instead of recursion. r[i] is the line of `b` for line i of `a`, or -1.
 */
#include "sctfile/appariement_lignes.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

struct t_plage {
    std::size_t a0, a1, b0, b1;
};

struct t_occurrences {
    std::uint32_t dans_a = 0;
    std::uint32_t dans_b = 0;
    std::size_t ligne_b = 0;
};

// The anchors' indexes in `paires` (pairs of lines, rising in `a`) that form
// the longest run rising in `b` too.
std::vector<std::size_t> plus_longue_suite(const std::vector<std::pair<std::size_t, std::size_t>>& paires)
{
    std::vector<std::size_t> fins;          // per length, the pair ending the best run of that length
    // paires.size() is the sentinel that ends the walk back at a run's first pair.
    std::vector<std::size_t> precedent(paires.size(), paires.size());
    for (std::size_t k = 0; k < paires.size(); ++k) {
        const auto place = std::ranges::lower_bound(fins, paires[k].second, {},
                                                    [&](std::size_t p) { return paires[p].second; });
        if (place != fins.begin())
            precedent[k] = *(place - 1);
        if (place == fins.end())
            fins.push_back(k);
        else
            *place = k;
    }
    std::vector<std::size_t> suite;
    // An empty fins starts at the sentinel, so no pairs are returned.
    for (std::size_t k = fins.empty() ? paires.size() : fins.back(); k < paires.size(); k = precedent[k])
        suite.push_back(k);
    std::ranges::reverse(suite);
    return suite;
}

} // namespace

std::vector<std::int32_t> apparier_lignes(const t_texte& a, const t_texte& b)
{
    std::vector<std::int32_t> r(a.size(), -1);
    std::vector<t_plage> pile{{0, a.size(), 0, b.size()}};
    std::unordered_map<std::string_view, t_occurrences> occurrences;
    std::vector<std::pair<std::size_t, std::size_t>> paires;
    while (!pile.empty()) {
        t_plage p = pile.back();
        pile.pop_back();
        for (; p.a0 < p.a1 && p.b0 < p.b1 && a[p.a0] == b[p.b0]; ++p.a0, ++p.b0)
            r[p.a0] = static_cast<std::int32_t>(p.b0);
        for (; p.a0 < p.a1 && p.b0 < p.b1 && a[p.a1 - 1] == b[p.b1 - 1]; --p.a1, --p.b1)
            r[p.a1 - 1] = static_cast<std::int32_t>(p.b1 - 1);
        // With one side empty, nothing more in this range can pair.
        if (p.a0 == p.a1 || p.b0 == p.b1)
            continue;
        occurrences.clear();
        for (std::size_t i = p.a0; i < p.a1; ++i)
            ++occurrences[a[i]].dans_a;
        // Only lines already seen in `a` are counted. ligne_b is the last one seen, and it is the
        // only one when dans_b is 1.
        for (std::size_t j = p.b0; j < p.b1; ++j)
            if (const auto o = occurrences.find(b[j]); o != occurrences.end()) {
                ++o->second.dans_b;
                o->second.ligne_b = j;
            }
        paires.clear();
        for (std::size_t i = p.a0; i < p.a1; ++i)
            if (const t_occurrences& o = occurrences[a[i]]; o.dans_a == 1 && o.dans_b == 1)
                paires.emplace_back(i, o.ligne_b);
        // Between two anchors, and on either side of them, the same again.
        std::size_t a0 = p.a0, b0 = p.b0;
        for (std::size_t k : plus_longue_suite(paires)) {
            const auto [i, j] = paires[k];
            r[i] = static_cast<std::int32_t>(j);
            // The gap before each anchor goes on the stack. Its start is the line after the
            // previous anchor.
            pile.push_back({a0, i, b0, j});
            a0 = i + 1;
            b0 = j + 1;
        }
        // True whenever an anchor was found, because a0 then exceeds p.a0. With no anchor, the
        // range is dropped and its lines stay -1.
        if (a0 != p.a0)
            pile.push_back({a0, p.a1, b0, p.b1});
    }
    return r;
}
