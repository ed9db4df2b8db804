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
    // `arrondi` as a pixel: for a position in view, which lies on the picture.
    t_pixel pixel(t_coord c) const
    {
        const t_point_ecran p = arrondi(c);
        return {vers_entier(p.x), vers_entier(p.y)};
    }
    // The projection in double precision: within 2^-50 x |result| of
    // `sans_arrondi`, for tests that keep a margin of some pixels.
    struct t_point_double {
        double x;
        double y;
    };
    t_point_double approche(t_coord c) const
    {
        return {(static_cast<double>(c.lon) - ouest_double_) * echelle_double_ * nm_lon_double_,
                (haut_double_ - static_cast<double>(c.lat)) * echelle_double_ * nm_lat_double_};
    }

    // The rounded projections of both ends of a line as pixels, when both
    // lie within 2^30 pixels of the origin and neither lies too close to a
    // half, the road of nearly every line; false otherwise, and the line
    // takes `arrondi`.
    //
    // The edges, the scale and the factors are floats, and so are the
    // coordinates: the same three operations in double land within 2^-51 x
    // |result| of the extended ones, at most 2^-21 pixel below 2^30. Unless
    // the double result lies that close to a half, both round to the same
    // whole number. Both ends go through the vector unit together.
    bool pixels(t_coord a, t_coord b, t_pixel& pa, t_pixel& pb) const
    {
        using t_deux = double __attribute__((vector_size(16)));
        const t_deux x = (t_deux{a.lon, b.lon} - ouest_double_) * echelle_double_ * nm_lon_double_;
        const t_deux y = (haut_double_ - t_deux{a.lat, b.lat}) * echelle_double_ * nm_lat_double_;
        // Half to even below 2^51; beyond, or not a number, the tests fail.
        constexpr double decalage = 0x1.8p52;
        const t_deux rx = (x + decalage) - decalage;
        const t_deux ry = (y + decalage) - decalage;
        const t_deux ex = x - rx;
        const t_deux ey = y - ry;
        const auto bons = (ex < loin_d_une_moitie) & (-ex < loin_d_une_moitie) & (ey < loin_d_une_moitie) &
                          (-ey < loin_d_une_moitie) & (rx <= limite_pixel) & (-rx <= limite_pixel) &
                          (ry <= limite_pixel) & (-ry <= limite_pixel);
        if (!(bons[0] & bons[1]))
            return false;
        pa = {static_cast<std::int32_t>(rx[0]), static_cast<std::int32_t>(ry[0])};
        pb = {static_cast<std::int32_t>(rx[1]), static_cast<std::int32_t>(ry[1])};
        return true;
    }

  private:
    t_projecteur(const t_vue& vue, const t_facteurs& f);

    static constexpr double limite_pixel = 0x1p30;
    static constexpr double loin_d_une_moitie = 0.5 - 0x1p-20;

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

t_pixel projeter(const t_vue& vue, t_coord c);

// The coordinate under a pixel.
t_coord projeter_inverse(const t_vue& vue, t_pixel p);

// The centre that keeps `point_ancre` (the coordinate grabbed when the right
// button went down) under the cursor pixel while the picture is dragged.
t_coord centre_panoramique(const t_vue& vue, t_coord point_ancre, t_pixel curseur, std::int32_t largeur,
                           std::int32_t hauteur);
