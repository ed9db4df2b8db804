/*
 * A seeded generator: each draw advances the state by a fixed step and mixes it, and entier, reel
 * and chance each take one draw, so the order of calls fixes every value.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// splitmix64: the same numbers on every machine, unlike the standard
// distributions.
class t_hasard {
  public:
    explicit t_hasard(std::uint64_t graine) : etat_(graine) {}
    std::uint64_t suivant()
    {
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // n must be above zero.
    std::size_t entier(std::size_t n) { return static_cast<std::size_t>(suivant() % n); }
    // The top 53 bits times 2^-53 give a fraction below 1, scaled onto min to max.
    double reel(double min, double max) { return min + (max - min) * static_cast<double>(suivant() >> 11) * 0x1.0p-53; }
    bool chance(double p) { return reel(0, 1) < p; }

  private:
    std::uint64_t etat_;
};
