/*
 * Draws one radar frame. The view's edges are recomputed for the canvas, and a frame object
 * bundles the projection, scale factors and edges for every painter. The layers are then painted
 * back to front, so navaids, procedures, the measuring line and captured segments cover what was
 * drawn before them. Ground regions come from the caller's cache or are read once for this frame.
 */
#include "radar/dessin_radar.h"

#include "radar/peintres.h"

#include <optional>

namespace {

// The ground maps when one of their switches is on: from the caller's
// cache, or read for this frame into `lues`.
const t_regions* regions_a_dessiner(const t_contexte_radar& contexte, std::optional<t_regions>& lues)
{
    const t_parametres& p = contexte.parametres;
    // With both switches off, nothing is read and the pointer is null; each later dereference sits
    // behind one of these same switches.
    if (!p.regions_visibles && !p.labels_visibles)
        return nullptr;
    if (contexte.regions)
        return &contexte.regions->regions(contexte.secteur);
    // Kept in the caller's optional, so the pointer stays valid until dessiner_radar returns.
    return &lues.emplace(lire_regions(contexte.secteur));
}

} // namespace

void dessiner_radar(canevas& c, const t_contexte_radar& contexte)
{
    t_vue& vue = contexte.vue;
    calculer_bords(vue, c.largeur(), c.hauteur());
    t_cadre cadre{c, contexte, t_projecteur(vue), facteurs_vue(vue), bords_de(vue), c.largeur(), c.hauteur()};
    const auto affiche = [&](t_section section) { return cadre.affiche(entree_couleur(section)); };

    std::optional<t_regions> lues;
    const t_regions* regions = regions_a_dessiner(contexte, lues);

    std::optional<t_noms_permis> noms;
    if (contexte.parametres.noms_sans_chevauchement && contexte.mesure) {
        noms = choisir_noms(cadre, *contexte.mesure);
        // The frame points into `noms`, which lives until the frame is finished; without a text
        // measurer it is not set here.
        cadre.noms = &*noms;
    }

    peindre_fond(cadre);
    // The font is set after the background and before the first layer that can write text.
    c.nom_police(contexte.parametres.police_ecran);
    c.taille_police(contexte.parametres.taille_ecran);
    if (contexte.parametres.regions_visibles)
        peindre_regions(cadre, *regions);
    if (affiche(t_section::geo))
        peindre_geo(cadre);
    if (contexte.parametres.labels_visibles)
        peindre_labels(cadre, *regions);
    if (cadre.affiche(couleur_cercles))
        peindre_cercles(cadre);
    for (const t_section section :
         {t_section::low_airway, t_section::high_airway, t_section::artcc, t_section::artcc_low, t_section::artcc_high})
        if (affiche(section))
            peindre_routes(cadre, section);
    if (affiche(t_section::runway))
        peindre_pistes(cadre);
    if (affiche(t_section::airport))
        peindre_aeroports(cadre);
    if (affiche(t_section::fixes))
        peindre_fixes(cadre);
    if (affiche(t_section::vor))
        peindre_vor(cadre);
    if (affiche(t_section::ndb))
        peindre_ndb(cadre);
    for (const t_section section : {t_section::sid, t_section::star})
        if (affiche(section))
            peindre_routes(cadre, section);
    if (contexte.etat.mesure_active)
        peindre_mesure(cadre);
    if (contexte.etat.saisie_lignes)
        peindre_saisie(cadre);
}
