#include "radar/peintre_sol.h"

#include "radar/bords.h"
#include "radar/projection.h"

namespace {

t_pixel pixel(const t_projecteur& projecteur, t_coord p)
{
    const t_point_ecran e = projecteur.arrondi(p);
    return {vers_entier(e.x), vers_entier(e.y)};
}

} // namespace

void peindre_trace_sol(canevas& c, const t_vue& vue, const t_trace_sol& trace, std::int32_t couleur)
{
    const t_bords bords{vue.bord_haut, vue.bord_bas, vue.bord_est, vue.bord_ouest};
    const t_projecteur projecteur(vue);
    const std::vector<t_coord>& s = trace.sommets;
    c.couleur_stylo(couleur);
    c.style_stylo(t_style_stylo::plein);
    c.epaisseur_stylo(1);
    if (trace.aretes && s.size() >= 2) {
        const std::size_t aretes = trace.ferme ? s.size() : s.size() - 1;
        for (std::size_t k = 0; k < aretes; ++k) {
            const t_coord a = s[k];
            const t_coord b = s[(k + 1) % s.size()];
            if (bords.hors_de_la_vue(a, b))
                continue;
            c.deplacer_vers(pixel(projecteur, a));
            c.tracer_vers(pixel(projecteur, b));
        }
    }
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (!bords.dans_la_vue(s[k]))
            continue;
        if (trace.sommet_choisi == k)
            c.couleur_brosse(couleur);
        else
            c.brosse_vide();
        const t_pixel p = pixel(projecteur, s[k]);
        c.rectangle({p.x - demi_carre_sol, p.y - demi_carre_sol, p.x + demi_carre_sol + 1, p.y + demi_carre_sol + 1});
    }
}
