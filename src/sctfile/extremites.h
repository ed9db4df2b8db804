#pragma once

// The two ends of a runway, a route segment or a [GEO] line, and a set of
// them: the merge finds with it the runways and [GEO] lines it already
// holds, the check the lines given twice.

#include "model/secteur.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Latitude and longitude of the first end, then of the second.
struct t_extremites {
    std::array<float, 4> valeurs;

    // Equal when each of the four numbers is the same number: -0 is 0, and
    // a NaN is the same as any NaN, so that ends always equal themselves (a
    // file merged into itself adds no line again).
    friend bool operator==(const t_extremites& a, const t_extremites& b);
};

t_extremites extremites(t_coord premiere, t_coord seconde);
// The ends in a fixed order: a line and the same line drawn the other way
// give the same ends.
t_extremites sans_sens(const t_extremites& e);

// Ends in groups (a route, a colour), in one flat table probed in line:
// hundreds of thousands of map lines would otherwise be as many scattered
// allocations.
class t_ensemble_extremites {
  public:
    // Room for `n` ends without growing.
    void reserver(std::size_t n);
    // The rank, in the order they were added, of ends equal to `e` in the
    // same group added earlier; nothing when there were none, and `e` is
    // then added.
    std::optional<std::size_t> inserer(const t_extremites& e, std::uint64_t groupe = 0);
    bool contient(const t_extremites& e, std::uint64_t groupe = 0) const;

  private:
    // The bits of the four numbers, -0 and NaN made one value each: equal
    // ends have equal keys.
    struct t_cle {
        std::array<std::uint32_t, 4> bits;
        std::uint64_t groupe;
        friend bool operator==(const t_cle&, const t_cle&) = default;
    };
    static t_cle cle(const t_extremites& e, std::uint64_t groupe);
    static std::uint64_t hacher(const t_cle& k);
    // The slot holding `k`, or the empty slot where it belongs.
    std::size_t chercher(const t_cle& k) const;
    void agrandir(std::size_t capacite);

    static constexpr std::uint32_t vide = UINT32_MAX;
    std::vector<t_cle> cles_;          // in the order they were added
    std::vector<std::uint32_t> cases_; // an index in `cles_`, or `vide`
};
