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

inline t_extremites extremites(t_coord premiere, t_coord seconde)
{
    return {{premiere.lat, premiere.lon, seconde.lat, seconde.lon}};
}

// Whether a line and the same line drawn the other way are the same.
enum class t_sens : std::uint8_t { compte, indifferent };

// Ends in groups (a route, a colour), in one flat table probed in line:
// hundreds of thousands of map lines would otherwise be as many scattered
// allocations.
class t_ensemble_extremites {
  public:
    explicit t_ensemble_extremites(t_sens sens = t_sens::compte) : sens_(sens) {}

    // Room for `n` ends without growing.
    void reserver(std::size_t n);
    // Adds `e`; the rank of the first ends equal to `e` in the same group
    // added earlier, counting every ends added, or nothing when there were
    // none.
    std::optional<std::size_t> inserer(const t_extremites& e, std::uint64_t groupe = 0);
    bool contient(const t_extremites& e, std::uint64_t groupe = 0) const;

    // Adds `e` without looking for it, for `premiers_egaux` (a set filled
    // so is not for `inserer` and `contient`).
    void ajouter(const t_extremites& e, std::uint64_t groupe = 0);
    // For each ends added, in order, the rank of the first ends equal to
    // them in the same group: their own rank when none came before. The
    // lookups run one after the other over keys made beforehand, so that
    // those of neighbouring lines overlap their memory accesses.
    std::vector<std::uint32_t> premiers_egaux();
    // The group of the ends of rank `rang`.
    std::uint64_t groupe(std::size_t rang) const { return cles_[rang].groupe; }

  private:
    // Each end as the bits of its latitude and longitude, -0 and NaN made
    // one value each, so that equal ends have equal keys; in the set's order
    // of the two ends when their direction does not count.
    struct t_cle {
        std::uint64_t premiere;
        std::uint64_t seconde;
        std::uint64_t groupe;
        bool operator==(const t_cle& k) const
        {
            return premiere == k.premiere && seconde == k.seconde && groupe == k.groupe;
        }
    };
    // A slot: the index in `cles_` of the first of equal ends, or `vide`,
    // and bits of the hash of its key that the slot's place does not use,
    // so that a probe passing other keys seldom reads them.
    struct t_case {
        std::uint32_t rang;
        std::uint32_t empreinte;
    };
    static constexpr std::uint32_t vide = UINT32_MAX;

    t_cle cle(const t_extremites& e, std::uint64_t groupe) const;
    static std::uint64_t hacher(const t_cle& k);
    // The slot holding `k`, whose hash is `h`, or the free slot where it
    // belongs.
    std::size_t chercher(const t_cle& k, std::uint64_t h) const;
    // The slot of `cles_[n]`, taken if it was free.
    std::uint32_t placer(std::size_t n, std::uint64_t h);
    // Rebuilds the slots for the ends added and the room reserved.
    void agrandir();

    t_sens sens_;
    std::vector<t_cle> cles_; // every ends added, in order
    std::vector<t_case> cases_;
};
