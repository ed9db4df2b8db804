#include "radar/fenetre_radar.h"

#include "app/fenetres.h"
#include "app/programme.h"
#include "editor/fenetre_secteur.h"
#include "radar/pointage.h"
#include "radar/saisie.h"

void TForm1::cliquer(t_pixel clic)
{
    TForm_secteur& editeur = *fenetres_.form_secteur;
    const t_clic_radar c(programme_.vue, clic, tampon_radar.width(), tampon_radar.height());
    if (editeur.etat.mode_modification || editeur.etat.mode_ajout) {
        nom_pointe = point_pointe(programme_.secteur, c);
        // The clicks draw the lines of an addition, from where the pointer
        // is, not from the navaid it picked.
        if (etat.saisie_lignes)
            saisir_point(etat.segments_saisis, segment_ouvert, projeter_inverse(programme_.vue, clic));
        return;
    }
    const auto touche = element_touche(programme_.secteur, c, &index_geo_);
    nom_pointe = touche ? editeur.montrer_touche(*touche) : std::string();
}
