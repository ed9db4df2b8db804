/*
 * Turns a left click on the radar picture into signals for the editor. In pointing mode the click
 * names the fix, VOR or NDB it picked and, while lines are captured, also adds a point at the
 * pointer's own coordinate. Otherwise it looks for an element under the cursor. Only when none is
 * hit does it look for a label or region of the ground map.
 */
#include "fenetres/radar/fenetre_radar.h"

#include "dessin_qt/canevas_qt.h"
#include "fenetres/communes/programme.h"
#include "radar/pointage.h"
#include "radar/pointage_regions.h"
#include "radar/saisie.h"

#include <QLabel>

void TForm1::cliquer(t_pixel clic)
{
    const t_clic_radar c(programme_.vue, clic, tampon_radar.width(), tampon_radar.height());
    if (programme_.partage.pointage) {
        emit nom_pointe(point_pointe(secteur_, c));
        // The clicks draw the lines of an addition, from where the pointer
        // is, not from the navaid it picked.
        if (etat.saisie_lignes) {
            // The point is the unprojected pointer position; saisir_point closes or opens a
            // segment according to segment_ouvert.
            saisir_point(etat.segments_saisis, segment_ouvert, projeter_inverse(programme_.vue, clic));
            emit segments_saisis(etat.segments_saisis);
        }
        return;
    }
    const std::optional<t_touche> touche = element_touche(
        secteur_, c, montre(programme_.document.selection(), programme_.vue), &programme_.document.index_geo());
    emit touche_trouvee(touche);
    // touche_trouvee is sent even when empty, so listeners also hear of a miss. The ground map is
    // searched only after a miss.
    if (touche)
        return;
    if (const std::optional<std::size_t> ligne = ligne_de_carte_sol(c))
        emit ligne_touchee(*ligne);
}

std::optional<std::size_t> TForm1::ligne_de_carte_sol(const t_clic_radar& c)
{
    const t_parametres& p = programme_.parametres;
    const t_regions& regions = programme_.document.regions().regions(secteur_);
    // Labels are tried before regions, so a label inside a region wins. A hidden layer is never
    // hit.
    if (p.labels_visibles) {
        mesure_texte_qt mesure(p.police_ecran, p.taille_ecran);
        if (const auto ligne = label_touche(regions, c, mesure))
            return ligne;
    }
    if (p.regions_visibles)
        return region_touchee(regions, c);
    return std::nullopt;
}

void TForm1::montrer_position_prise(const QString& annonce)
{
    panneau2->setText(annonce);
    // An empty announcement hides the panel rather than leaving a blank strip.
    panneau2->setVisible(!annonce.isEmpty());
}
