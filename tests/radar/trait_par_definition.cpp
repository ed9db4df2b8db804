/*
 * Reference line drawer: each pixel is computed directly from its step number, so it can check
 * tracer_trait pixel for pixel.
 */
#include "trait_par_definition.h"

#include <algorithm>
#include <cstdlib>

void tracer_par_definition(t_surface s, t_pixel a, t_pixel b, std::uint32_t pixel)
{
    // 64-bit differences and products keep 2 i m from overflowing for ends anywhere in the 32-bit
    // range.
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const std::int64_t n = std::max(std::abs(dx), std::abs(dy));
    const bool selon_x = std::abs(dx) >= std::abs(dy);
    const std::int64_t m = selon_x ? std::abs(dy) : std::abs(dx);
    for (std::int64_t i = 0; i < n; ++i) {
        // Rounded division: dx = 4, dy = 1 gives n = 4, m = 1 and minor advances 0, 0, 1, 1 for i
        // = 0 to 3.
        const std::int64_t avance = (2 * i * m + n) / (2 * n);
        const std::int64_t x = a.x + (selon_x ? i * (dx < 0 ? -1 : 1) : avance * (dx < 0 ? -1 : 1));
        const std::int64_t y = a.y + (selon_x ? avance * (dy < 0 ? -1 : 1) : i * (dy < 0 ? -1 : 1));
        if (x >= 0 && x < s.largeur && y >= 0 && y < s.hauteur)
            s.pixels[y * s.pas + x] = pixel;
    }
}
