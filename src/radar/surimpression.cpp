/*
 * Draws comparison overlays: the lines of a trace and then its positions, with the pen set once
 * per call before each loop.
 */
#include "radar/surimpression.h"

#include "radar/bords.h"
#include "radar/projection.h"

namespace {

constexpr std::int32_t rayon_cercle = 8;

} // namespace

void peindre_surimpression(canevas& c, const t_vue& vue, const t_trace& trace, std::int32_t couleur)
{
    const t_bords bords = bords_de(vue);
    const t_projecteur projecteur(vue);
    c.couleur_stylo(couleur);
    c.style_stylo(t_style_stylo::plein);
    c.epaisseur_stylo(3);
    for (const t_extremites& t : trace.traits) {
        // Anything wholly out of view is skipped before it is projected, so far-off coordinates
        // never reach the pixel conversion.
        if (bords.hors_de_la_vue(t.point1, t.point2))
            continue;
        c.deplacer_vers(projecteur.pixel(t.point1));
        c.tracer_vers(projecteur.pixel(t.point2));
    }
    c.epaisseur_stylo(1);
    c.brosse_vide();
    for (const t_coord& p : trace.points) {
        if (!bords.dans_la_vue(p))
            continue;
        const t_pixel centre = projecteur.pixel(p);
        // On each axis the box runs from centre − 8 to centre + 9, one further past the centre on
        // the far side.
        c.ellipse({centre.x - rayon_cercle, centre.y - rayon_cercle, centre.x + rayon_cercle + 1,
                   centre.y + rayon_cercle + 1});
    }
}

void peindre_differences(canevas& c, const t_vue& vue, const std::vector<t_difference>& differences,
                         const t_couleurs_differences& couleurs)
{
    for (const t_difference& d : differences) {
        // The removed trace is painted first, so where the two traces overlap, the added colour
        // ends up on top.
        peindre_surimpression(c, vue, d.trace_a, couleurs.suppressions);
        peindre_surimpression(c, vue, d.trace_b, couleurs.ajouts);
    }
}
