// Turning the map picture by one degree, as one click of the rotation
// dialog does: a 4000 x 3000 scan of a chart, turned from the picture as
// loaded into the picture drawn. Each iteration is one click; read the
// median.

#include "radar/carte.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

constexpr std::int32_t largeur = 4000;
constexpr std::int32_t hauteur = 3000;

std::uint32_t rgb(int r, int g, int b)
{
    const auto borne = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return 0xFF000000u | borne(r) << 16 | borne(g) << 8 | borne(b);
}

// What a scanned chart holds: paper with grain and uneven light, shaded
// relief, contour lines, a grid, roads and scattered marks.
t_image scan_de_carte()
{
    t_image image{largeur, hauteur, std::vector<std::uint32_t>(std::size_t(largeur) * hauteur)};
    std::mt19937 alea(12345);
    std::normal_distribution<float> grain(0.0f, 6.0f);
    for (std::int32_t y = 0; y < hauteur; ++y)
        for (std::int32_t x = 0; x < largeur; ++x) {
            const double relief = std::sin(x * 0.0021) * std::cos(y * 0.0017) + 0.5 * std::sin((x + y) * 0.0049);
            const double lumiere = 1.0 - 0.08 * (x + y) / double(largeur + hauteur);
            const int g = static_cast<int>(grain(alea));
            int r = static_cast<int>((238 - 30 * relief) * lumiere) + g;
            int v = static_cast<int>((228 - 12 * relief) * lumiere) + g;
            int b = static_cast<int>((200 + 10 * relief) * lumiere) + g;
            // Contour lines every 0.2 of relief.
            if (std::fabs(std::remainder(relief, 0.2)) < 0.006) {
                r -= 90;
                v -= 110;
                b -= 140;
            }
            // A grid every 250 pixels.
            if (x % 250 < 2 || y % 250 < 2) {
                r -= 120;
                v -= 80;
                b -= 20;
            }
            image.pixels[std::size_t(y) * largeur + x] = rgb(r, v, b);
        }
    // Roads: thick red polylines.
    std::uniform_int_distribution<int> px(0, largeur - 1);
    std::uniform_int_distribution<int> py(0, hauteur - 1);
    for (int route = 0; route < 60; ++route) {
        double x = px(alea);
        double y = py(alea);
        double cap = std::uniform_real_distribution<double>(0, 6.283)(alea);
        for (int pas = 0; pas < 3000; ++pas) {
            cap += std::normal_distribution<double>(0, 0.05)(alea);
            x += std::cos(cap);
            y += std::sin(cap);
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int xi = int(x) + dx;
                    const int yi = int(y) + dy;
                    if (xi >= 0 && xi < largeur && yi >= 0 && yi < hauteur)
                        image.pixels[std::size_t(yi) * largeur + xi] = rgb(200, 40, 30);
                }
        }
    }
    // Marks and lettering: small dark blobs.
    for (int marque = 0; marque < 20000; ++marque) {
        const int x0 = px(alea);
        const int y0 = py(alea);
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 3; ++dx)
                if (x0 + dx < largeur && y0 + dy < hauteur && (alea() & 1))
                    image.pixels[std::size_t(y0 + dy) * largeur + x0 + dx] = rgb(30, 30, 40);
    }
    return image;
}

void BM_tourner_carte_1_degre(benchmark::State& state)
{
    static t_carte carte = [] {
        t_carte c;
        charger_carte(c, scan_de_carte());
        return c;
    }();
    for (auto _ : state) {
        tourner_carte(carte, 1.0);
        benchmark::DoNotOptimize(carte.carte.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_tourner_carte_1_degre)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15);

} // namespace

BENCHMARK_MAIN();
