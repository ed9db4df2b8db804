#include "radar/peintres.h"

#include "radar/polygone.h"

#include <algorithm>

namespace {

// A text reaches right of and below its corner: a corner south or east of
// the view shows nothing of it, and one north or west of it shows its text
// only within the text's height or width. Neither exceeds twice the font's
// size in pixels per character.
bool label_peut_se_voir(const t_cadre& cadre, const t_label& label, long double pixels_police)
{
    const t_coord p = label.position;
    const t_bords& b = cadre.bords;
    if (p.lat < b.bas || p.lon > b.est)
        return false;
    const long double pixels_par_degre_lat = cadre.facteurs.echelle * cadre.facteurs.nm_par_degre_lat;
    const long double pixels_par_degre_lon = cadre.facteurs.echelle * cadre.facteurs.nm_par_degre_lon;
    const long double hauteur = 2 * pixels_police;
    const long double largeur = 2 * pixels_police * static_cast<long double>(label.texte.size());
    return p.lat <= b.haut + hauteur / pixels_par_degre_lat && p.lon >= b.ouest - largeur / pixels_par_degre_lon;
}

} // namespace

void peindre_regions(const t_cadre& cadre, const t_regions& regions)
{
    t_brosse_coloree brosse(cadre.c);
    std::vector<t_point_ecran> coins;
    std::vector<t_pixel> pixels;
    for (const t_polygone_region& polygone : regions.polygones) {
        if (cadre.bords.hors_de_la_vue(polygone.sud_ouest, polygone.nord_est))
            continue;
        const std::span<const t_coord> sommets(regions.sommets.data() + polygone.premier_sommet,
                                               polygone.nombre_sommets);
        if (!projeter_polygone(cadre.projecteur, sommets, cadre.largeur, cadre.hauteur, coins, pixels))
            continue;
        brosse(polygone.couleur);
        cadre.c.remplir_polygone(pixels);
    }
}

void peindre_labels(const t_cadre& cadre, const t_regions& regions)
{
    // Points on a screen of 96 dots per inch.
    const long double pixels_police = std::max(cadre.contexte.parametres.taille_ecran, 1) * 96.0L / 72;
    bool premier = true;
    for (const t_label& label : regions.labels) {
        if (!label_peut_se_voir(cadre, label, pixels_police))
            continue;
        const t_point_ecran p = cadre.projecteur.arrondi(label.position);
        if (!sur_le_canevas(p))
            continue;
        // The ground map shows through around the letters.
        if (premier)
            cadre.c.brosse_vide();
        premier = false;
        cadre.c.couleur_police(label.couleur);
        cadre.c.ecrire(pixel_de(p), label.texte);
    }
}
