/*
 * Finds the region polygon or label a click falls on by walking each table from its end, so the
 * element drawn last, which lies on top, wins. A polygon is culled on its box in degrees, then
 * projected with the click's projection and picture size before its pixels are tested. A label is
 * tested against the box measured from its rounded corner.
 */
#include "radar/pointage_regions.h"

#include "radar/polygone.h"
#include "radar/traceur.h"

#include <vector>

std::optional<std::size_t> region_touchee(const t_regions& regions, const t_clic_radar& c)
{
    // These buffers are reused across polygons by projeter_polygone.
    std::vector<t_point_ecran> coins;
    std::vector<t_pixel> pixels;
    for (auto p = regions.polygones.rbegin(); p != regions.polygones.rend(); ++p) {
        if (c.bords.hors_de_la_vue(p->sud_ouest, p->nord_est))
            continue;
        const std::span<const t_coord> sommets(regions.sommets.data() + p->premier_sommet, p->nombre_sommets);
        if (projeter_polygone(c.projecteur, sommets, c.largeur, c.hauteur, coins, pixels) &&
            pixel_dans_polygone(pixels, c.clic))
            return p->ligne;
    }
    return std::nullopt;
}

std::optional<std::size_t> label_touche(const t_regions& regions, const t_clic_radar& c, t_mesure_texte& mesure)
{
    for (auto l = regions.labels.rbegin(); l != regions.labels.rend(); ++l) {
        const t_point_ecran p = c.projecteur.arrondi(l->position);
        if (!sur_le_canevas(p))
            continue;
        const t_pixel coin = pixel_de(p);
        const std::int64_t dx = std::int64_t{c.clic.x} - coin.x;
        const std::int64_t dy = std::int64_t{c.clic.y} - coin.y;
        // The box is half-open: with corner (100, 50), width 30 and height 12, clicks at x 100 to
        // 129 and y 50 to 61 hit. The 64-bit differences cannot overflow for far-off corners.
        if (dx >= 0 && dy >= 0 && dx < mesure.largeur(l->texte) && dy < mesure.hauteur())
            return l->ligne;
    }
    return std::nullopt;
}
