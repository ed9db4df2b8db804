/*
 * Keeps the radar view in step with a newly read sector text and keeps its index lists sorted:
 * placer adds or removes one index found by binary search, adding it only when it is absent.
 */
#include "radar/vue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void placer(std::vector<std::int32_t>& places, std::int32_t i, bool dedans)
{
    const auto ici = std::ranges::lower_bound(places, i);
    const bool present = ici != places.end() && *ici == i;
    if (dedans && !present)
        places.insert(ici, i);
    else if (!dedans && present)
        places.erase(ici);
}

void regler_vue_apres_lecture(t_vue& vue, const t_resultat_lecture& lecture)
{
    if (!vue.carte_affichee)
        vue.centre_vue = lecture.position_controleur;
    regler_vue_apres_relecture(vue, lecture);
}

void regler_vue_apres_relecture(t_vue& vue, const t_resultat_lecture& lecture)
{
    vue.nm_par_degre_lat = 60.0f;
    const long double lat = vue.centre_vue.lat;
    // Degrees go to radians, then 60 nm per degree is scaled by the cosine of the centre latitude:
    // at 60° latitude this gives 30 nm per degree of longitude.
    vue.nm_par_degre_lon = static_cast<float>(std::cos(lat * 2 * std::numbers::pi_v<long double> / 360) * 60);
    vue.declinaison = lecture.declinaison;
    vue.sid_montrees.clear();
    vue.star_montrees.clear();
    vue.fixes_cachees.clear();
}
