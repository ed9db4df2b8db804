#include "radar/peintres.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::int32_t borne_32(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The map picture from `decalage_carte` on, then the background colour
// wherever the picture does not reach: right of its last column and below
// its last row (and, for an offset that went negative, left and above it).
void peindre_carte(const t_cadre& cadre)
{
    static const t_image vide;
    const t_image& carte = cadre.contexte.carte ? *cadre.contexte.carte : vide;
    const std::int64_t dx = cadre.contexte.decalage_carte.x;
    const std::int64_t dy = cadre.contexte.decalage_carte.y;
    const std::int32_t w = cadre.largeur;
    const std::int32_t h = cadre.hauteur;
    canevas& c = cadre.c;
    c.copier(carte, {borne_32(dx), borne_32(dy), borne_32(dx + w), borne_32(dy + h)}, {0, 0, w, h});
    const std::int32_t gauche = borne_32(std::clamp<std::int64_t>(-dx, 0, w));
    const std::int32_t haut = borne_32(std::clamp<std::int64_t>(-dy, 0, h));
    const std::int32_t droite = borne_32(std::clamp<std::int64_t>(carte.largeur - dx, 0, w));
    const std::int32_t bas = borne_32(std::clamp<std::int64_t>(carte.hauteur - dy, 0, h));
    if (droite < w)
        c.remplir({droite, 0, w, h});
    if (bas < h)
        c.remplir({0, bas, w, h});
    if (gauche > 0)
        c.remplir({0, 0, gauche, h});
    if (haut > 0)
        c.remplir({0, 0, w, haut});
}

} // namespace

void peindre_fond(const t_cadre& cadre)
{
    cadre.c.couleur_brosse(cadre.couleur(couleur_fond));
    if (cadre.contexte.vue.carte_affichee)
        peindre_carte(cadre);
    else
        cadre.c.remplir({0, 0, cadre.largeur, cadre.hauteur});
}

void peindre_cercles(const t_cadre& cadre)
{
    canevas& c = cadre.c;
    c.couleur_stylo(cadre.couleur(couleur_cercles));
    c.style_stylo(t_style_stylo::plein);
    c.epaisseur_stylo(1);
    c.brosse_vide();

    const t_vue& vue = cadre.contexte.vue;
    const t_coord centre = vue.cercles_sur_ecran ? vue.centre_vue : cadre.contexte.secteur.controleur.position;
    const t_point_ecran p = cadre.projecteur.arrondi(centre);
    const long double pas = arrondir(vue.espacement_cercles * cadre.facteurs.echelle);
    // A step under one pixel would never end the loop; a centre further away
    // than this leaves no room for its rings in 32-bit pixels.
    constexpr long double limite_centre = 1 << 29;
    if (!(pas >= 1) || !(std::fabs(p.x) <= limite_centre && std::fabs(p.y) <= limite_centre))
        return;
    const long double w = cadre.largeur;
    const long double h = cadre.hauteur;
    const long double rayon_maximal = std::max({p.x, p.y, std::fabs(w - p.x), std::fabs(h - p.y)});
    // Only the rings that reach the picture are drawn: those between the
    // nearest and the farthest of its points, a pixel or two either side.
    const long double proche = std::hypot(std::max({0.0L, -p.x, p.x - w}), std::max({0.0L, -p.y, p.y - h}));
    const long double loin =
        std::hypot(std::max(std::fabs(p.x), std::fabs(w - p.x)), std::max(std::fabs(p.y), std::fabs(h - p.y)));
    const long double fin = std::min(rayon_maximal, loin + 2);
    const t_pixel centre_pixel = pixel_de(p);
    for (long double r = std::max(pas, std::ceil((proche - 2) / pas) * pas); r <= fin; r += pas) {
        const std::int32_t cx = centre_pixel.x;
        const std::int32_t cy = centre_pixel.y;
        const auto ri = static_cast<std::int32_t>(r);
        c.ellipse({cx - ri, cy - ri, cx + ri, cy + ri});
    }
}
