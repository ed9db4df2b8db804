#pragma once

#include "model/parallele.h"
#include "model/progression.h"
#include "model/secteur.h"

#include <functional>
#include <string>

// The two window captions a read or a merge leaves.
struct t_titres {
    std::string secteur; // the editor window
    std::string radar;   // the radar window
};

// What a read hands back besides the tables: the long captions, and what the
// caller sets the radar view from.
struct t_resultat_lecture {
    t_titres titres;
    t_coord position_controleur; // 0, 0 when the [INFO] position does not convert
    float declinaison = 0.0f;    // the [INFO] magnetic variation, 0 when it is no number
};

// The radar window's caption: controller, magnetic variation and range.
std::string titre_radar(const t_secteur& s);

// Parses the whole of `s.texte_secteur` into the tables. Never throws on bad
// data: unreadable coordinates end in `message_erreurs`, `erreur_lecture` and
// `lignes_erreur`. With two cores, a second thread decodes sections and
// blocks of lines side by side with this one, for the same tables, line map
// and report; the progress is shown by this thread alone, one step per line
// either way. `geo_lu`, when given, is called once `liste_geo` is filled and
// before the read ends; with two cores on the second thread, while this one
// reads [RUNWAY] and the routes, which write no [GEO] record. It may read
// `liste_geo` and `generation`, nothing else.
t_resultat_lecture lire_secteur(t_secteur& s, t_progression& progression, t_coeurs coeurs = coeurs_disponibles(),
                                const std::function<void()>& geo_lu = {});
