#include "radar/vue.h"

#include <cmath>
#include <numbers>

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
    vue.nm_par_degre_lon = static_cast<float>(std::cos(lat * 2 * std::numbers::pi_v<long double> / 360) * 60);
    vue.declinaison = lecture.declinaison;
}
