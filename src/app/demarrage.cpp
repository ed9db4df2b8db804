#include "app/demarrage.h"

#include "fenetres/communes/interactions.h"
#include "fenetres/communes/programme.h"
#include "reglages/mise_de_cote.h"
#include "reglages/texte_qt.h"

#include <QDir>

void demarrer(t_programme& p, t_interactions& interactions)
{
    p.dossier_depart = QDir::toNativeSeparators(QDir::currentPath());
    p.dossier_ouverture = p.dossier_depart;
    p.dossier_carte = p.dossier_depart;

    p.chemin_params = p.dossier_depart + QDir::separator() + QStringLiteral("params.ini");
    t_lecture_ini lecture = lire_fichier_ini(vers_chemin(p.chemin_params));
    // A missing file leaves the built-in settings; "exit" then writes it.
    // An unreadable one is set aside first, so that exit does not replace it.
    // Messages are UTF-8, as the paths they name.
    if (!lecture.erreur.empty() && !lecture.absent)
        interactions.informer(nullptr,
                              QString::fromStdString(mettre_de_cote(vers_chemin(p.chemin_params), lecture.erreur)));
    p.fichier_params = std::move(lecture.ini);

    t_vue& vue = p.vue;
    vue.espacement_cercles = 5;
    vue.nm_par_degre_lat = 60.0f;
    vue.nm_par_degre_lon = 60.0f;
    vue.sensibilite_zoom = 120;

    std::vector<t_define> details;
    lire_parametres(p.fichier_params, p.parametres, details);
    p.document.regler_details(std::move(details));
    lire_police_ecran(p.fichier_params, p.parametres);
}
