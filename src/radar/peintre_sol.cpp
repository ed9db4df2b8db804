/*
 * Draws one ground-map element over the picture: its edges, if asked, and then a square on each
 * corner, so the squares lie above the lines. Edges and corners out of view are skipped before
 * they are projected. The pen is set once, and the brush is set again for each corner.
 */
#include "radar/peintre_sol.h"

#include "radar/bords.h"
#include "radar/projection.h"

void peindre_trace_sol(canevas& c, const t_vue& vue, const t_trace_sol& trace, std::int32_t couleur)
{
    const t_bords bords = bords_de(vue);
    const t_projecteur projecteur(vue);
    const std::vector<t_coord>& s = trace.sommets;
    c.couleur_stylo(couleur);
    c.style_stylo(t_style_stylo::plein);
    c.epaisseur_stylo(1);
    if (trace.aretes && s.size() >= 2) {
        // A closed trace has one edge per corner, and the modulo below joins the last corner to
        // the first. With 4 corners, edge 3 runs from s[3] to s[0]. An open trace has one edge
        // fewer.
        const std::size_t aretes = trace.ferme ? s.size() : s.size() - 1;
        for (std::size_t k = 0; k < aretes; ++k) {
            const t_coord a = s[k];
            const t_coord b = s[(k + 1) % s.size()];
            if (bords.hors_de_la_vue(a, b))
                continue;
            c.deplacer_vers(projecteur.pixel(a));
            c.tracer_vers(projecteur.pixel(b));
        }
    }
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (!bords.dans_la_vue(s[k]))
            continue;
        // Only the selected corner is filled. An empty sommet_choisi never equals k.
        if (trace.sommet_choisi == k)
            c.couleur_brosse(couleur);
        else
            c.brosse_vide();
        const t_pixel p = projecteur.pixel(s[k]);
        c.rectangle({p.x - demi_carre_sol, p.y - demi_carre_sol, p.x + demi_carre_sol + 1, p.y + demi_carre_sol + 1});
    }
}
