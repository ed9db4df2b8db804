#include "radar/zoom.h"

#include <cmath>

namespace {

// Every new scale goes through here: a scale that is not a positive finite
// number (after a zoom sensitivity of 0 or a client width of 0) would leave
// nothing to draw, so the old scale stays.
void changer_echelle(t_vue& vue, long double nouvelle)
{
    const auto echelle = static_cast<float>(nouvelle);
    if (std::isfinite(echelle) && echelle > 0)
        vue.echelle = echelle;
}

long double longueur_visu(const t_vue& vue, std::int32_t distance_visu)
{
    return std::trunc(static_cast<long double>(distance_visu) * vue.echelle);
}

} // namespace

void zoomer_avant(t_vue& vue, std::int32_t distance_visu)
{
    if (longueur_visu(vue, distance_visu) < 100000)
        changer_echelle(vue, static_cast<long double>(vue.sensibilite_zoom) * vue.echelle / 100);
}

void zoomer_arriere(t_vue& vue, std::int32_t distance_visu, std::int32_t hauteur_client)
{
    if (vue.sensibilite_zoom > 0 && hauteur_client < longueur_visu(vue, distance_visu))
        changer_echelle(vue, static_cast<long double>(vue.echelle) / vue.sensibilite_zoom * 100);
}

float ratio_visu(const t_vue& vue, std::int32_t distance_visu, std::int32_t largeur_client)
{
    if (largeur_client <= 0)
        return 0; // refused by the rescale that follows
    return static_cast<float>(static_cast<long double>(distance_visu) * vue.echelle / largeur_client);
}

void changer_distance_visu(t_vue& vue, std::int32_t& distance_visu, std::int32_t nouvelle_distance, float ratio,
                           std::int32_t largeur_client)
{
    if (nouvelle_distance <= 0)
        return;
    distance_visu = nouvelle_distance;
    changer_echelle(vue, static_cast<long double>(largeur_client) * ratio / nouvelle_distance);
}
