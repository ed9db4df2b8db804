/*
 * Maps latitude and longitude to pixels of the radar picture and back. Each function first bounds
 * the scale and both factors through facteurs_vue. calculer_bords turns the view's centre into its
 * four edges, and t_projecteur, the inverse and the panning centre all measure from those edges,
 * so calculer_bords must run again after any change of centre, scale or picture size.
 */
#include "radar/projection.h"

#include <algorithm>
#include <limits>

std::int32_t vers_entier(long double v)
{
    constexpr auto plus_petit = std::numeric_limits<std::int32_t>::min();
    constexpr auto plus_grand = std::numeric_limits<std::int32_t>::max();
    // A value that is not a number fails both comparisons, so it is tested first and sent to the
    // minimum along with the values below the range.
    if (std::isnan(v) || v <= plus_petit)
        return plus_petit;
    if (v >= plus_grand)
        return plus_grand;
    // Through double, exact for a whole number in this range, because a
    // conversion straight from extended precision switches the processor's
    // rounding mode twice.
    return static_cast<std::int32_t>(static_cast<double>(v));
}

float facteur_borne(float valeur, float defaut)
{
    if (std::isnan(valeur))
        return defaut;
    // The magnitude is clamped and the sign put back: 0 becomes 1e-6, -1e9 becomes -1e6, and
    // infinity becomes 1e6.
    return std::copysign(std::clamp(std::fabs(valeur), facteur_minimal, facteur_maximal), valeur);
}

t_facteurs facteurs_vue(const t_vue& vue)
{
    return {facteur_borne(vue.echelle, 1.0f), facteur_borne(vue.nm_par_degre_lat, 60.0f),
            facteur_borne(vue.nm_par_degre_lon, 60.0f)};
}

void calculer_bords(t_vue& vue, std::int32_t largeur, std::int32_t hauteur)
{
    const t_facteurs f = facteurs_vue(vue);
    // Half the picture in degrees: 600 rows at 60 nm per degree and scale 1 give 5, so a centre at
    // latitude 45 puts the top edge at 50 and the bottom edge at 40.
    const long double demi_hauteur = hauteur / (2 * f.nm_par_degre_lat * f.echelle);
    const long double demi_largeur = largeur / (2 * f.nm_par_degre_lon * f.echelle);
    vue.bord_haut = static_cast<float>(vue.centre_vue.lat + demi_hauteur);
    vue.bord_bas = static_cast<float>(vue.centre_vue.lat - demi_hauteur);
    vue.bord_est = static_cast<float>(vue.centre_vue.lon + demi_largeur);
    vue.bord_ouest = static_cast<float>(vue.centre_vue.lon - demi_largeur);
}

t_projecteur::t_projecteur(const t_vue& vue) : t_projecteur(vue, facteurs_vue(vue)) {}

t_projecteur::t_projecteur(const t_vue& vue, const t_facteurs& f)
    : bord_haut_(vue.bord_haut), bord_ouest_(vue.bord_ouest), echelle_(f.echelle), nm_lat_(f.nm_par_degre_lat),
      nm_lon_(f.nm_par_degre_lon), haut_double_(vue.bord_haut), ouest_double_(vue.bord_ouest),
      echelle_double_(static_cast<double>(f.echelle)), nm_lat_double_(static_cast<double>(f.nm_par_degre_lat)),
      nm_lon_double_(static_cast<double>(f.nm_par_degre_lon))
{
}

t_pixel projeter(const t_vue& vue, t_coord c)
{
    return t_projecteur(vue).pixel(c);
}

t_coord projeter_inverse(const t_vue& vue, t_pixel p)
{
    const t_facteurs f = facteurs_vue(vue);
    // Undoes sans_arrondi without its rounding, dividing by the same bounded scale and factors.
    return {static_cast<float>(vue.bord_haut - p.y / f.echelle / f.nm_par_degre_lat),
            static_cast<float>(p.x / f.echelle / f.nm_par_degre_lon + vue.bord_ouest)};
}

t_coord centre_panoramique(const t_vue& vue, t_coord point_ancre, t_pixel curseur, std::int32_t largeur,
                           std::int32_t hauteur)
{
    const t_facteurs f = facteurs_vue(vue);
    // Setting the anchor's projection equal to the cursor gives a top edge of anchor latitude +
    // cursor.y / (scale x factor), and the centre lies half a picture below it; longitude works
    // the same way with the signs reversed.
    return {static_cast<float>(point_ancre.lat + curseur.y / (f.echelle * f.nm_par_degre_lat) -
                               hauteur / (2 * f.nm_par_degre_lat * f.echelle)),
            static_cast<float>(point_ancre.lon - curseur.x / (f.echelle * f.nm_par_degre_lon) +
                               largeur / (2 * f.nm_par_degre_lon * f.echelle))};
}
