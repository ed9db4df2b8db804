#pragma once

#include "radar/vue.h"

#include <cmath>
#include <cstdint>
#include <limits>

// A pixel of the radar picture: origin at the top-left corner, x to the
// right, y downwards.
struct t_pixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const t_pixel&, const t_pixel&) = default;
};

// A projected position before or after rounding, in the extended precision
// the projection is computed in. It may lie far outside the picture, or be
// infinite or not a number when the coordinate was.
struct t_point_ecran {
    long double x = 0;
    long double y = 0;
};

// Round half to even, as nearbyint in the default rounding mode. Below 2^62
// adding and taking off 1.5 x 2^63 leaves exactly that rounding in the 64
// bits of an extended mantissa, at a fraction of the cost of nearbyint,
// which saves and restores the floating-point environment on every call:
// the renderer rounds millions of coordinates a second.
inline long double arrondir(long double v)
{
    constexpr long double decalage = 0x1.8p63L;
    if (std::fabs(v) < 0x1p62L)
        return (v + decalage) - decalage;
    return std::nearbyint(v);
}

// Rounds half to even straight into a 64-bit integer, in one x87
// instruction where there is one; the lowest integer for a value out of
// range or not a number.
inline std::int64_t arrondir_en_entier(long double v)
{
#if defined(__x86_64__) || defined(__i386__)
    std::int64_t entier;
    asm("fistpll %0" : "=m"(entier) : "t"(v) : "st");
    return entier;
#else
    const long double a = arrondir(v);
    return std::fabs(a) < 0x1p62L ? static_cast<std::int64_t>(a) : std::numeric_limits<std::int64_t>::min();
#endif
}

// The rounded value as a pixel coordinate: values beyond the 32-bit range
// are held at its ends, and a value that is not a number goes to the far
// left (or top), where nothing is ever in view or under the cursor.
std::int32_t vers_entier(long double v);

// A scale of 0 or a factor of 0 (a centre at a pole gives 60 x cos 90 = 0
// nautical miles per degree of longitude) would make the edges divide by
// zero, and an infinite or undefined one would send every pixel to infinity.
// The arithmetic below therefore uses each of them held between these
// bounds, sign kept; a value that is not a number counts as the default.
constexpr float facteur_minimal = 1e-6f;
constexpr float facteur_maximal = 1e6f;
float facteur_borne(float valeur, float defaut);

// The scale and the two factors as the arithmetic uses them.
struct t_facteurs {
    long double echelle;
    long double nm_par_degre_lat;
    long double nm_par_degre_lon;
};
t_facteurs facteurs_vue(const t_vue& vue);

// Recomputes `bord_haut`, `bord_bas`, `bord_est` and `bord_ouest` for a
// picture of `largeur` x `hauteur` pixels.
void calculer_bords(t_vue& vue, std::int32_t largeur, std::int32_t hauteur);

// The projection from the edges of the last `calculer_bords`. The products
// are formed in extended precision in the order (edge - coordinate) x scale x
// factor, so that a position lands on the same pixel wherever it is
// projected (renderer, hit test, cursor).
class t_projecteur {
  public:
    explicit t_projecteur(const t_vue& vue);

    t_point_ecran sans_arrondi(t_coord c) const
    {
        return {(static_cast<long double>(c.lon) - bord_ouest_) * echelle_ * nm_lon_,
                (bord_haut_ - static_cast<long double>(c.lat)) * echelle_ * nm_lat_};
    }
    t_point_ecran arrondi(t_coord c) const
    {
        const t_point_ecran p = sans_arrondi(c);
        return {arrondir(p.x), arrondir(p.y)};
    }
    // The rounded projection as a pixel when it lies within 2^30 pixels of
    // the origin, the road of nearly every point; false for a point further
    // away, infinite or not a number, which takes the extended precision.
    //
    // The edges, the scale and the factors are floats, and so are the
    // coordinates: the same three operations in double land within 2^-51 x
    // |result| of the extended ones, at most 2^-21 pixel below 2^30. Unless
    // the double result lies that close to a half, both round to the same
    // whole number, and the x87 unit is not needed.
    bool pixel(t_coord c, t_pixel& p) const
    {
        const double x = (static_cast<double>(c.lon) - ouest_double_) * echelle_double_ * nm_lon_double_;
        const double y = (haut_double_ - static_cast<double>(c.lat)) * echelle_double_ * nm_lat_double_;
        const double rx = arrondi_double(x);
        const double ry = arrondi_double(y);
        if (std::fabs(x - rx) < loin_d_une_moitie && std::fabs(y - ry) < loin_d_une_moitie &&
            std::fabs(rx) <= limite_pixel && std::fabs(ry) <= limite_pixel) {
            p = {static_cast<std::int32_t>(rx), static_cast<std::int32_t>(ry)};
            return true;
        }
        return pixel_etendu(c, p);
    }

  private:
    t_projecteur(const t_vue& vue, const t_facteurs& f);

    static constexpr double limite_pixel = 0x1p30;
    static constexpr double loin_d_une_moitie = 0.5 - 0x1p-20;

    // Half to even, for |v| < 2^51; a value further off or not a number
    // comes back further than a half from `v`, or not a number.
    static double arrondi_double(double v)
    {
        constexpr double decalage = 0x1.8p52;
        return (v + decalage) - decalage;
    }

    bool pixel_etendu(t_coord c, t_pixel& p) const
    {
        const t_point_ecran e = sans_arrondi(c);
        const std::int64_t x = arrondir_en_entier(e.x);
        const std::int64_t y = arrondir_en_entier(e.y);
        constexpr std::int64_t limite = std::int64_t{1} << 30;
        if (x < -limite || x > limite || y < -limite || y > limite)
            return false;
        p = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
        return true;
    }

    long double bord_haut_;
    long double bord_ouest_;
    long double echelle_;
    long double nm_lat_;
    long double nm_lon_;
    double haut_double_;
    double ouest_double_;
    double echelle_double_;
    double nm_lat_double_;
    double nm_lon_double_;
};

t_point_ecran projeter_sans_arrondi(const t_vue& vue, t_coord c);
t_pixel projeter(const t_vue& vue, t_coord c);

// The coordinate under a pixel.
t_coord projeter_inverse(const t_vue& vue, t_pixel p);

// The centre that keeps `point_ancre` (the coordinate grabbed when the right
// button went down) under the cursor pixel while the picture is dragged.
t_coord centre_panoramique(const t_vue& vue, t_coord point_ancre, t_pixel curseur, std::int32_t largeur,
                           std::int32_t hauteur);
