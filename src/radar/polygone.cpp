#include "radar/polygone.h"

#include "radar/division.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <utility>

namespace {

using entier = std::int64_t;
using large = t_large;

// Below this the products of `numerateur` stay far inside 64 bits.
constexpr entier petit = entier{1} << 28;

// Twice the crossing of row y's centre line less one half, times 2 dy:
// 2 x_haut dy - dy + (2 (y - haut) + 1) dx. Corners are 32-bit, so the
// products may need more than 64 bits; on the picture they do not, and a
// division of 64 bits costs a fraction of one of 128.
large numerateur(const t_arete& a, entier y)
{
    const entier h = y - a.haut;
    if (std::abs(a.x_haut) < petit && std::abs(a.dx) < petit && a.dy < petit && std::abs(h) < petit)
        return 2 * a.x_haut * a.dy - a.dy + (2 * h + 1) * a.dx;
    return large{2} * a.x_haut * a.dy - a.dy + (large{2} * h + 1) * a.dx;
}

// n / d rounded down, and what remains, with d > 0.
std::pair<entier, entier> division_avec_reste(large n, entier d)
{
    if (n >= std::numeric_limits<entier>::min() && n <= std::numeric_limits<entier>::max()) {
        const auto petit_n = static_cast<entier>(n);
        const entier q = division_basse(petit_n, d);
        return {q, petit_n - q * d};
    }
    const large q = division_basse(n, large{d});
    return {static_cast<entier>(q), static_cast<entier>(n - q * d)};
}

// Far enough that a cut corner moves what shows of its edges by no more
// than picture size / 2^25 pixels, near enough to stay a 32-bit pixel.
constexpr long double garde = 1 << 24;

// The part of the polygon on the inner side of one edge of the frame
// (Sutherland and Hodgman): `dedans` tells a point's side, `coupe` where a
// side of the polygon crosses the edge.
template <typename D, typename C>
void couper_un_bord(const std::vector<t_point_ecran>& entree, std::vector<t_point_ecran>& sortie, D dedans, C coupe)
{
    sortie.clear();
    for (std::size_t i = 0; i < entree.size(); ++i) {
        const t_point_ecran& a = entree[i];
        const t_point_ecran& b = entree[(i + 1) % entree.size()];
        const bool a_dedans = dedans(a);
        const bool b_dedans = dedans(b);
        if (a_dedans)
            sortie.push_back(a);
        if (a_dedans != b_dedans)
            sortie.push_back(coupe(a, b));
    }
}

// The polygon inside the frame [x1, x2] x [y1, y2], corners rounded.
void couper(std::span<const t_point_ecran> coins, long double x1, long double y1, long double x2, long double y2,
            std::vector<t_point_ecran>& resultat)
{
    std::vector<t_point_ecran> autre;
    resultat.assign(coins.begin(), coins.end());
    const auto sur_x = [](long double x) {
        return [x](const t_point_ecran& a, const t_point_ecran& b) {
            return t_point_ecran{x, arrondir(a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x))};
        };
    };
    const auto sur_y = [](long double y) {
        return [y](const t_point_ecran& a, const t_point_ecran& b) {
            return t_point_ecran{arrondir(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)), y};
        };
    };
    couper_un_bord(
        resultat, autre, [&](const t_point_ecran& p) { return p.x >= x1; }, sur_x(x1));
    couper_un_bord(
        autre, resultat, [&](const t_point_ecran& p) { return p.x <= x2; }, sur_x(x2));
    couper_un_bord(
        resultat, autre, [&](const t_point_ecran& p) { return p.y >= y1; }, sur_y(y1));
    couper_un_bord(
        autre, resultat, [&](const t_point_ecran& p) { return p.y <= y2; }, sur_y(y2));
}

} // namespace

void aretes_du_polygone(std::span<const t_pixel> sommets, std::vector<t_arete>& sortie)
{
    sortie.clear();
    for (std::size_t i = 0; i < sommets.size(); ++i) {
        t_pixel a = sommets[i];
        t_pixel b = sommets[(i + 1) % sommets.size()];
        if (a.y == b.y)
            continue;
        if (a.y > b.y)
            std::swap(a, b);
        sortie.push_back({a.y, b.y, a.x, entier{b.x} - a.x, entier{b.y} - a.y});
    }
}

std::int64_t colonne_de_passage(const t_arete& a, std::int64_t y)
{
    const auto [quotient, reste] = division_avec_reste(numerateur(a, y), 2 * a.dy);
    return quotient + (reste > 0);
}

t_passage::t_passage(const t_arete& a, std::int64_t y) : diviseur_(2 * a.dy)
{
    std::tie(quotient_, reste_) = division_avec_reste(numerateur(a, y), diviseur_);
    std::tie(pas_quotient_, pas_reste_) = division_avec_reste(2 * large{a.dx}, diviseur_);
}

bool pixel_dans_polygone(std::span<const t_pixel> sommets, t_pixel p)
{
    std::vector<t_arete> aretes;
    aretes_du_polygone(sommets, aretes);
    bool dedans = false;
    for (const t_arete& a : aretes)
        if (a.haut <= p.y && p.y < a.bas && colonne_de_passage(a, p.y) <= p.x)
            dedans = !dedans;
    return dedans;
}

bool projeter_polygone(const t_projecteur& projecteur, std::span<const t_coord> sommets, std::int32_t largeur,
                       std::int32_t hauteur, std::vector<t_point_ecran>& coins, std::vector<t_pixel>& sortie)
{
    // Two corners at a time, on the road of nearly every polygon.
    const std::size_t n = sommets.size();
    sortie.resize(n);
    bool rapide = true;
    for (std::size_t k = 0; rapide && k < n; k += 2) {
        const std::size_t suivant = std::min(k + 1, n - 1);
        rapide = projecteur.pixels(sommets[k], sommets[suivant], sortie[k], sortie[suivant]);
    }
    if (rapide)
        return true;
    coins.clear();
    for (const t_coord c : sommets)
        coins.push_back(projecteur.arrondi(c));
    return sommets_sur_le_canevas(coins, largeur, hauteur, sortie);
}

bool sommets_sur_le_canevas(std::span<const t_point_ecran> coins, long double largeur, long double hauteur,
                            std::vector<t_pixel>& sortie)
{
    sortie.clear();
    bool dans_le_cadre = true;
    for (const t_point_ecran& c : coins) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            return false;
        dans_le_cadre =
            dans_le_cadre && c.x >= -garde && c.x <= largeur + garde && c.y >= -garde && c.y <= hauteur + garde;
    }
    const auto garder = [&](std::span<const t_point_ecran> points) {
        for (const t_point_ecran& c : points)
            sortie.push_back({static_cast<std::int32_t>(c.x), static_cast<std::int32_t>(c.y)});
    };
    if (dans_le_cadre) {
        garder(coins);
        return true;
    }
    std::vector<t_point_ecran> coupe;
    couper(coins, -garde, -garde, largeur + garde, hauteur + garde, coupe);
    garder(coupe);
    return true;
}
