/*
 * Keeps the map picture under the radar: loading fills both the drawn copy and an unrotated
 * original, arrow keys move the window offset by 5 pixels, and every turn starts again from the
 * original, so angles never add up.
 */
#include "radar/carte.h"

#include "radar/rotation.h"

#include <utility>

namespace {

constexpr std::int32_t pas_defilement = 5;

} // namespace

void charger_carte(t_carte& carte, t_image image)
{
    carte.carte_origine = image;
    // Copied before the move, because the original must be taken while `image` still holds the
    // picture.
    carte.carte = std::move(image);
    carte.carte_chargee = true;
}

void faire_defiler_carte(t_carte& carte, const t_vue& vue, t_fleche fleche, std::int32_t largeur, std::int32_t hauteur)
{
    if (!vue.carte_affichee)
        return;
    t_pixel& d = carte.decalage_carte;
    switch (fleche) {
    case t_fleche::gauche:
        if (d.x > 0)
            d.x -= pas_defilement;
        break;
    case t_fleche::haut:
        if (d.y > 0)
            d.y -= pas_defilement;
        break;
    case t_fleche::droite:
        // Widened to 64 bits so window size plus offset cannot overflow. For example, an 800-pixel
        // window at offset 300 over a 1200-pixel picture may still move right.
        if (std::int64_t{largeur} + d.x < carte.carte.largeur)
            d.x += pas_defilement;
        break;
    case t_fleche::bas:
        if (std::int64_t{hauteur} + d.y < carte.carte.hauteur)
            d.y += pas_defilement;
        break;
    }
}

void recentrer_carte(t_vue& vue, const t_carte& carte)
{
    if (vue.carte_affichee)
        vue.centre_vue = carte.position_fixee;
}

void tourner_carte(t_carte& carte, double angle)
{
    const t_image& origine = carte.carte_origine;
    tourner_image(origine, carte.carte, {origine.largeur / 2, origine.hauteur / 2 + 20}, angle);
}

void restaurer_carte(t_carte& carte)
{
    carte.carte = carte.carte_origine;
}
