#pragma once

#include "model/progression.h"
#include "model/secteur.h"
#include "radar/vue.h"

#include <string>

// The two window captions a read or a merge leaves.
struct t_titres {
    std::string secteur; // the editor window
    std::string radar;   // the radar window
};

// Parses the whole of `s.texte_secteur` into the tables. Never throws on bad
// data: unreadable coordinates end in `message_erreurs`, `erreur_lecture` and
// `lignes_erreur`. Resets the view's centre and factors as a read does and
// returns the long captions.
t_titres lire_secteur(t_secteur& s, t_vue& vue, t_progression& progression);
