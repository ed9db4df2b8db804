#include "radar/trame.h"

#include "trait_par_definition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Lines drawn run by run and cut to the picture before they are walked
// must give exactly the pixels of their definition, later lines over
// earlier ones, whatever their slope, direction and length.
TEST(Trame, SolidLinesHaveExactlyThePixelsOfTheirDefinition)
{
    constexpr std::int32_t largeur = 1000;
    constexpr std::int32_t hauteur = 400;
    std::vector<std::uint32_t> attendu(largeur * hauteur);
    std::vector<std::uint32_t> trace(largeur * hauteur);
    const t_surface s{trace.data(), largeur, hauteur, largeur};
    std::uint32_t hasard = 12345;
    const auto tirer = [&](std::int32_t min, std::int32_t max) {
        hasard = hasard * 1103515245u + 12345u;
        return min + static_cast<std::int32_t>((hasard >> 8) % static_cast<std::uint32_t>(max - min));
    };
    for (int i = 0; i < 4000; ++i) {
        const t_pixel debut{tirer(-300, 1300), tirer(-300, 700)};
        const t_pixel fin = i % 5 == 0   ? t_pixel{debut.x, tirer(-300, 700)}
                            : i % 7 == 0 ? t_pixel{tirer(-300, 1300), debut.y}
                            : i % 3 == 0 ? t_pixel{debut.x + tirer(-20, 20), debut.y + tirer(-20, 20)}
                                         : t_pixel{tirer(-300, 1300), tirer(-300, 700)};
        const auto pixel = static_cast<std::uint32_t>(i + 1);
        tracer_par_definition({attendu.data(), largeur, hauteur, largeur}, debut, fin, pixel);
        tracer_trait(s, debut, fin, {pixel, t_style_stylo::plein, 1});
    }
    EXPECT_TRUE(attendu == trace);
    EXPECT_GT(std::ranges::count_if(trace, [](std::uint32_t p) { return p != 0; }), largeur * hauteur / 2);
}

// Fills of every small width at every alignment, corners in either order
// and partly off the picture: exactly the pixels from (x1, y1) to (x2, y2)
// excluded that lie on the picture.
TEST(Trame, FillsCoverExactlyTheirRectangle)
{
    constexpr std::int32_t largeur = 13;
    constexpr std::int32_t hauteur = 4;
    for (std::int32_t x1 = -3; x1 < largeur + 2; ++x1)
        for (std::int32_t l = 0; l <= 11; ++l) {
            std::vector<std::uint32_t> pixels(largeur * hauteur, 0);
            const t_surface s{pixels.data(), largeur, hauteur, largeur};
            const std::int32_t x2 = x1 + l;
            remplir_rect(s, l % 2 == 0 ? t_rect{x1, 1, x2, 3} : t_rect{x2, 3, x1, 1}, 7);
            for (std::int32_t y = 0; y < hauteur; ++y)
                for (std::int32_t x = 0; x < largeur; ++x) {
                    const bool dedans = x >= x1 && x < x2 && y >= 1 && y < 3;
                    ASSERT_EQ(pixels[y * largeur + x], dedans ? 7u : 0u) << x1 << " " << l << " " << x << " " << y;
                }
        }
}

} // namespace
