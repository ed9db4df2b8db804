#include "radar/peintres.h"

#include <cmath>
#include <numbers>

namespace {

t_point_ecran arrondi(t_point_ecran p)
{
    return {arrondir(p.x), arrondir(p.y)};
}
t_point_ecran arrondi(t_point_reel p)
{
    return {arrondir(p.x), arrondir(p.y)};
}

// Culled by the rounded pixels against the picture, not by degrees: a
// runway crossing the picture is drawn even when both ends are outside.
bool hors_du_cadre(const t_cadre& cadre, long double x_min, long double x_max, long double y_min, long double y_max)
{
    return arrondir(y_min) > cadre.hauteur || arrondir(y_max) < 0 || arrondir(x_min) > cadre.largeur ||
           arrondir(x_max) < 0;
}

void peindre_corps(const t_cadre& cadre, const RUNWAY& piste, bool surlignee, t_point_ecran e1, t_point_ecran e2)
{
    const t_point_ecran r1 = arrondi(e1);
    const t_point_ecran r2 = arrondi(e2);
    if (hors_du_cadre(cadre, std::min(r1.x, r2.x), std::max(r1.x, r2.x), std::min(r1.y, r2.y), std::max(r1.y, r2.y)))
        return;
    canevas& c = cadre.c;
    const std::int32_t couleur = cadre.couleur_element(surlignee, entree_couleur(t_section::runway));
    c.couleur_stylo(couleur);
    c.style_stylo(t_style_stylo::plein);
    c.epaisseur_stylo(3);
    t_traceur(c).segment(r1, r2);
    ecrire_etiquette(cadre, {r1.x + 5, r1.y}, couleur, piste.numero1);
    ecrire_etiquette(cadre, {r2.x + 5, r2.y}, couleur, piste.numero2);
}

// The extended centre line beyond `seuil`, away from `autre`: 10 nautical
// miles on the axis to E, then two legs of 3 nautical miles at 30 degrees
// either side of the axis (A, F), each ending with a leg of 3 nautical miles
// square to the axis (B, G).
void peindre_prolongement(const t_cadre& cadre, t_point_ecran seuil, t_point_ecran autre)
{
    const t_point_reel b{static_cast<float>(seuil.x), static_cast<float>(seuil.y)};
    const t_point_reel a{static_cast<float>(autre.x), static_cast<float>(autre.y)};
    // An end beyond the 32-bit floats has no direction to follow.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return;
    const std::int32_t l10 = vers_entier(arrondir(10 * cadre.facteurs.echelle));
    const std::int32_t l3 = vers_entier(arrondir(3 * cadre.facteurs.echelle));
    // Every point of the mark lies within L10 + L3 pixels of the threshold: a
    // threshold further than that from the picture fails the test below
    // anyway, and is left out before its angles are computed.
    const long double portee = l10 + static_cast<long double>(l3) + 2;
    if (seuil.x < -portee || seuil.x > cadre.largeur + portee || seuil.y < -portee || seuil.y > cadre.hauteur + portee)
        return;
    const auto pi_6 = static_cast<float>(std::numbers::pi / 6);
    const auto pi_3 = static_cast<float>(std::numbers::pi / 3);
    t_diagnostic_angle* diagnostic = cadre.contexte.diagnostic;
    const t_point_reel pe = point_dans_direction(l10, a, b, 0, diagnostic);
    const t_point_reel pa = point_dans_direction(l3, b, pe, pi_6, diagnostic);
    const t_point_reel pb = point_dans_direction(l3, pe, pa, pi_3, diagnostic);
    const t_point_reel pf = point_dans_direction(l3, b, pe, -pi_6, diagnostic);
    const t_point_reel pg = point_dans_direction(l3, pe, pf, -pi_3, diagnostic);
    if (hors_du_cadre(cadre, std::min({seuil.x, static_cast<long double>(pa.x), static_cast<long double>(pf.x)}),
                      std::max({seuil.x, static_cast<long double>(pa.x), static_cast<long double>(pf.x)}),
                      std::min({seuil.y, static_cast<long double>(pa.y), static_cast<long double>(pf.y)}),
                      std::max({seuil.y, static_cast<long double>(pa.y), static_cast<long double>(pf.y)})))
        return;
    canevas& c = cadre.c;
    // Never in the highlight colour, even for a selected runway.
    c.couleur_stylo(cadre.couleur(entree_couleur(t_section::runway)));
    c.style_stylo(t_style_stylo::tirets);
    c.epaisseur_stylo(1);
    t_traceur traceur(c);
    traceur.deplacer(arrondi(seuil));
    traceur.tracer(arrondi(pe));
    traceur.tracer(arrondi(pa));
    traceur.tracer(arrondi(pb));
    traceur.deplacer(arrondi(pe));
    traceur.tracer(arrondi(pf));
    traceur.tracer(arrondi(pg));
}

} // namespace

void peindre_pistes(const t_cadre& cadre)
{
    // Every pixel of a runway and of its extended centre lines lies within
    // L10 + L3 pixels of the box of its two ends: a runway whose box lies
    // further than that (and a few pixels more for the rounding) off one
    // side of the picture draws nothing, and is left out before it is
    // projected in extended precision. A coordinate that is not a number
    // fails the test and takes the long road.
    const double portee = std::fabs(10 * static_cast<double>(cadre.facteurs.echelle)) +
                          std::fabs(3 * static_cast<double>(cadre.facteurs.echelle)) + 8;
    const double largeur = cadre.largeur;
    const double hauteur = cadre.hauteur;
    const std::vector<RUNWAY>& pistes = cadre.contexte.secteur.liste_runway;
    for (std::size_t i = 0; i < pistes.size(); ++i) {
        const RUNWAY& piste = pistes[i];
        const auto a = cadre.projecteur.approche(piste.extremite1);
        const auto b = cadre.projecteur.approche(piste.extremite2);
        if (std::min(a.x, b.x) > largeur + portee || std::max(a.x, b.x) < -portee ||
            std::min(a.y, b.y) > hauteur + portee || std::max(a.y, b.y) < -portee)
            continue;
        const t_point_ecran e1 = cadre.projecteur.sans_arrondi(piste.extremite1);
        const t_point_ecran e2 = cadre.projecteur.sans_arrondi(piste.extremite2);
        peindre_corps(cadre, piste, cadre.contexte.montre.surligne(t_section::runway, i), e1, e2);
        // The test is on the heading text as the file holds it.
        if (piste.cap1 != "000")
            peindre_prolongement(cadre, e1, e2);
        if (piste.cap2 != "000")
            peindre_prolongement(cadre, e2, e1);
    }
}
