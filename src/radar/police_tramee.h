#pragma once

#include "radar/trame.h"

#include <cstdint>
#include <string_view>

// A font whose characters are already pixels: a text can be drawn a few rows
// at a time, as the picture is drawn band by band, and from any thread, for
// drawing reads the characters without changing them.
class t_police_tramee {
  public:
    virtual ~t_police_tramee() = default;

    // The rows from `premiere` to `fin` excluded of `texte`, the top-left
    // corner of its box at `p`. Every character of `texte` must have been
    // measured before.
    virtual void ecrire_lignes(t_surface s, t_pixel p, std::string_view texte, std::uint32_t pixel,
                               std::int64_t premiere, std::int64_t fin) const = 0;

  protected:
    t_police_tramee() = default;
    t_police_tramee(const t_police_tramee&) = default;
    t_police_tramee& operator=(const t_police_tramee&) = default;
};
