#pragma once

#include "model/secteur.h"
#include "radar/vue.h"
#include "reglages/fichier_ini.h"
#include "reglages/parametres.h"

#include <QString>

// What the program shares between its windows for the whole run: the
// sector, the view, the settings and the folders the dialogs start in.
struct t_programme {
    t_secteur secteur;
    t_vue vue;
    t_parametres parametres;
    t_fichier_ini fichier_params;
    QString chemin_params;

    // Native paths, with the platform's separator.
    QString dossier_depart;
    QString dossier_ouverture;
    QString dossier_carte;
};
