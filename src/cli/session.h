#pragma once

#include "app/parametres.h"
#include "cli/commande.h"
#include "model/secteur.h"
#include "radar/vue.h"
#include "sctfile/lecteur.h"

#include <optional>
#include <string>

// What a sub-command works on: the settings and the sector, as the editor
// holds them after "charger secteur".
struct t_session {
    t_secteur secteur;
    t_vue vue;
    t_parametres parametres; // the built-in defaults unless --params is given
    t_titres titres;         // the two window captions
};

// Reads the --params file when one is given, as the editor reads params.ini
// at start-up, then loads `chemin` as "charger secteur" does (the phase
// "read"). A French message naming the file when either cannot be read.
std::optional<std::string> ouvrir_session(t_session& session, const std::string& chemin, const t_arguments& arguments,
                                          t_chronometres& chronometres);
