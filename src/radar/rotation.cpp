#include "radar/rotation.h"

#include "model/parallele.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace {

constexpr std::uint32_t bleu = 0xFF0000FFu;

// The turn of one destination pixel, at doubled resolution so that the
// pixel centres fall on odd integers.
struct t_rotation {
    long double sinus;
    long double cosinus;
    double sinus_court;
    double cosinus_court;
    std::int64_t cx;
    std::int64_t cy;

    // Round half to even of u x c - v x s (or u x s + v x c). Worked out in
    // doubles, which agree with the extended precision unless the value lies
    // within a hair of a half, where the extended product decides.
    template <typename F> static std::int64_t arrondi(double court, F etendu)
    {
        constexpr double decalage = 0x1.8p52;
        const double r = (court + decalage) - decalage;
        if (std::fabs(court) < 0x1p50 && std::fabs(std::fabs(court - r) - 0.5) > 1e-6)
            return static_cast<std::int64_t>(r);
        return static_cast<std::int64_t>(arrondir(etendu()));
    }

    void ligne(const t_image& s, std::uint32_t* d, std::int64_t y) const
    {
        const std::int64_t v = 2 * (y - cy) + 1;
        const double vs = static_cast<double>(v) * sinus_court;
        const double vc = static_cast<double>(v) * cosinus_court;
        const std::int64_t largeur = s.largeur;
        const std::int64_t hauteur = s.hauteur;
        for (std::int64_t x = largeur - 1; x >= 0; --x) {
            const std::int64_t u = 2 * (x - cx) + 1;
            const double ud = static_cast<double>(u);
            const auto ul = static_cast<long double>(u);
            const auto vl = static_cast<long double>(v);
            const std::int64_t rx = arrondi(ud * cosinus_court - vs, [&] { return ul * cosinus - vl * sinus; });
            const std::int64_t ry = arrondi(ud * sinus_court + vc, [&] { return ul * sinus + vl * cosinus; });
            // Division toward zero, as the rule wants it, also for negatives.
            const std::int64_t sx = (rx - 1) / 2 + cx;
            const std::int64_t sy = (ry - 1) / 2 + cy;
            d[x] = sx >= 0 && sx < largeur && sy >= 0 && sy < hauteur
                       ? s.pixels[static_cast<std::size_t>(sy * largeur + sx)]
                       : bleu;
        }
    }
};

} // namespace

void tourner_image(const t_image& source, t_image& destination, t_pixel centre, double angle)
{
    destination.largeur = source.largeur;
    destination.hauteur = source.hauteur;
    const std::int64_t largeur = source.largeur;
    const std::int64_t hauteur = source.hauteur;
    destination.pixels.resize(static_cast<std::size_t>(largeur * hauteur));
    const long double theta = -static_cast<long double>(angle) * std::numbers::pi_v<long double> / 180;
    const long double s = std::sin(theta);
    const long double c = std::cos(theta);
    const t_rotation r{s, c, static_cast<double>(s), static_cast<double>(c), centre.x, centre.y};
    std::uint32_t* d = destination.pixels.data();
    const auto lignes = [&](std::int64_t premiere, std::int64_t fin) {
        for (std::int64_t y = fin - 1; y >= premiere; --y)
            r.ligne(source, d + y * largeur, y);
    };
    const std::int64_t milieu = hauteur / 2;
    en_parallele([&] { lignes(milieu, hauteur); }, [&] { lignes(0, milieu); });
}
