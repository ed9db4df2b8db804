#include "radar/traceur.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Far enough that a cut end moves the visible part of its line by no more
// than picture size / 2^25 pixels, near enough to stay a 32-bit pixel.
constexpr long double garde = 1 << 24;
constexpr long double limite_exacte = 0x1p62L;

long double plus_grand_ecart(t_point_ecran p)
{
    return std::max(std::fabs(p.x), std::fabs(p.y));
}

struct t_morceau {
    t_point_ecran a;
    t_point_ecran b;
};

// The part of a -> b inside the guard frame (Liang and Barsky), computed
// from the nearer end so that the far one costs no precision.
std::optional<t_morceau> couper(t_point_ecran a, t_point_ecran b, long double largeur, long double hauteur)
{
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return std::nullopt;
    const bool inverse = plus_grand_ecart(b) < plus_grand_ecart(a);
    if (inverse)
        std::swap(a, b);
    if (plus_grand_ecart(a) > limite_exacte)
        return std::nullopt;
    const long double dx = b.x - a.x;
    const long double dy = b.y - a.y;
    long double t0 = 0;
    long double t1 = 1;
    const std::pair<long double, long double> bords[] = {
        {-dx, a.x + garde}, {dx, largeur + garde - a.x}, {-dy, a.y + garde}, {dy, hauteur + garde - a.y}};
    for (const auto& [p, q] : bords) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const long double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    if (t0 > t1)
        return std::nullopt;
    const auto point = [&](long double t) { return t_point_ecran{arrondir(a.x + t * dx), arrondir(a.y + t * dy)}; };
    t_morceau m{t0 > 0 ? point(t0) : a, t1 < 1 ? point(t1) : b};
    if (inverse)
        std::swap(m.a, m.b);
    return m;
}

} // namespace

std::optional<t_extremites> extremites_sur_le_canevas(const t_point_ecran& a, const t_point_ecran& b,
                                                      long double largeur, long double hauteur)
{
    if (sur_le_canevas(a) && sur_le_canevas(b))
        return t_extremites{pixel_de(a), pixel_de(b)};
    if (const auto m = couper(a, b, largeur, hauteur))
        return t_extremites{pixel_de(m->a), pixel_de(m->b)};
    return std::nullopt;
}

void t_traceur::tracer(const t_point_ecran& p)
{
    const t_point_ecran depart = courant_;
    courant_ = p;
    if (const auto e = extremites_sur_le_canevas(depart, p, largeur_, hauteur_))
        segment(e->a, e->b);
}
