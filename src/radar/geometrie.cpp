#include "radar/geometrie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr long double degres_en_radians = 2 * std::numbers::pi_v<long double> / 360;
constexpr long double rayon_terre_nm = 3443.844L; // 6378 km

} // namespace

t_point_reel point_dans_direction(std::int32_t longueur, t_point_reel a, t_point_reel b, float rotation,
                                  t_diagnostic_angle* diagnostic)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const auto d = static_cast<float>(std::sqrt(static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy));
    // Double precision is ample for a result kept in 32-bit floats.
    double theta = 0;
    if (d != 0) {
        // arccos is used where the cosine is the larger of the two, arcsin
        // elsewhere; either way theta is the direction of a -> b.
        const bool par_cosinus = dx >= dy;
        const double rapport = std::min(static_cast<double>(par_cosinus ? dx : dy) / d, 1.0);
        if (rapport >= -1) {
            theta = par_cosinus ? std::acos(rapport) : std::asin(rapport);
            if (par_cosinus && dy < 0)
                theta = -theta;
            if (!par_cosinus && dx < 0)
                theta = std::numbers::pi - theta;
        } else if (diagnostic) {
            diagnostic->angle_impossible(par_cosinus ? t_fonction_arc::arccos : t_fonction_arc::arcsin, d,
                                         par_cosinus ? dx : dy);
        }
    }
    return {static_cast<float>(b.x + longueur * std::cos(theta - rotation)),
            static_cast<float>(b.y + longueur * std::sin(theta - rotation))};
}

float distance_orthodromique(t_coord p1, t_coord p2)
{
    const long double phi1 = p1.lat * degres_en_radians;
    const long double phi2 = p2.lat * degres_en_radians;
    const long double delta_lambda = (p2.lon - p1.lon) * degres_en_radians;
    // Rounding can push the cosine of a zero angle just above 1, where
    // arccos has no value: the same point must read 0.00.
    const long double cosinus =
        std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(delta_lambda);
    return static_cast<float>(std::acos(std::clamp(cosinus, -1.0L, 1.0L)) * rayon_terre_nm);
}

std::string texte_distance(float distance)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, "%4.2f", static_cast<double>(distance));
    return texte;
}

long double cap_ecran(const t_vue& vue, t_coord p1, t_pixel curseur)
{
    const t_facteurs f = facteurs_vue(vue);
    const long double y1 = (vue.bord_haut - static_cast<long double>(p1.lat)) * f.nm_par_degre_lat * f.echelle;
    const long double x1 = (p1.lon - static_cast<long double>(vue.bord_ouest)) * f.nm_par_degre_lon * f.echelle;
    const long double dyp = y1 - curseur.y; // positive when the cursor is above p1
    const long double dxp = curseur.x - x1; // positive when the cursor is right of p1
    long double a = 0;
    if (dyp == 0) {
        a = dxp > 0 ? 90 : dxp < 0 ? 270 : 0;
    } else {
        const long double t = std::atan(std::fabs(dxp) / std::fabs(dyp)) / degres_en_radians;
        if (dyp > 0)
            a = dxp >= 0 ? t : 360 - t;
        else
            a = dxp >= 0 ? 180 - t : 180 + t;
    }
    a += vue.declinaison;
    if (a > 360)
        a -= 360;
    if (a < 0)
        a += 360;
    return a;
}

std::string texte_cap(long double cap)
{
    const long double arrondi = arrondir(cap);
    if (!std::isfinite(arrondi) || std::fabs(arrondi) > 1e15L) {
        char texte[64];
        std::snprintf(texte, sizeof texte, "%.0Lf", arrondi);
        return texte;
    }
    return std::to_string(static_cast<long long>(arrondi));
}
