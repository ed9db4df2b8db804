#pragma once

#include "editor/document.h"
#include "radar/couleurs_differences.h"
#include "radar/vue.h"
#include "reglages/fichier_ini.h"
#include "reglages/parametres.h"
#include "sctfile/comparaison.h"

#include <QString>

#include <vector>

// What the editor and the radar windows both read: switches one sets and
// the other follows at its next use.
struct t_etat_partage {
    // An edit mode that takes positions is on: a left click on the radar
    // picks a named point instead of selecting the element under it.
    bool pointage = false;
    // What another file changes in the sector, drawn over it while the
    // window "différences" is open.
    std::vector<t_difference> differences;
    // Their colours, far from the sector's own.
    t_couleurs_differences couleurs_differences;
};

// What the program shares between its windows for the whole run: the
// document, the view, the settings and the folders the dialogs start in.
struct t_programme {
    t_vue vue;
    t_document document{vue};
    t_parametres parametres;
    t_fichier_ini fichier_params;
    QString chemin_params;
    t_etat_partage partage;

    // Native paths, with the platform's separator.
    QString dossier_depart;
    QString dossier_ouverture;
    QString dossier_carte;
};
