#include "fenetres/radar/fenetre_radar.h"

#include "fenetres/communes/programme.h"
#include "radar/pointage.h"
#include "radar/saisie.h"

void TForm1::cliquer(t_pixel clic)
{
    const t_clic_radar c(programme_.vue, clic, tampon_radar.width(), tampon_radar.height());
    if (programme_.partage.pointage) {
        emit nom_pointe(point_pointe(secteur_, c));
        // The clicks draw the lines of an addition, from where the pointer
        // is, not from the navaid it picked.
        if (etat.saisie_lignes) {
            saisir_point(etat.segments_saisis, segment_ouvert, projeter_inverse(programme_.vue, clic));
            emit segments_saisis(etat.segments_saisis);
        }
        return;
    }
    emit touche_trouvee(element_touche(secteur_, c, &index_geo_));
}
