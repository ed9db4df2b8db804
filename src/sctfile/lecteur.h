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

// Work a caller hands to the read, done beside it once the tables it needs
// are filled; each is called once, before the read ends, when given.
struct t_taches_lecture {
    // Once `liste_geo` is filled; with two cores on the second thread, while
    // this one reads [RUNWAY] and the routes, which write no [GEO] record. It
    // may read `liste_geo` and `generation`, nothing else.
    std::function<void()> geo_lu;
    // On this thread once [RUNWAY] and the routes are read, while the second
    // one may still run `geo_lu`. It may read the text, `liste_define`,
    // `liste_detail`, the VOR, NDB, fix and airport tables and `generation`,
    // which nothing writes until the read ends.
    std::function<void()> tables_lues;
};

// Parses the whole of `s.texte_secteur` into the tables. Never throws on bad
// data: unreadable coordinates end in `message_erreurs`, `erreur_lecture` and
// `lignes_erreur`. With two cores, a second thread decodes sections and
// blocks of lines side by side with this one, for the same tables, line map
// and report; the progress is shown by this thread alone, one step per line
// either way. `taches` are run as they say.
t_resultat_lecture lire_secteur(t_secteur& s, t_progression& progression, t_coeurs coeurs = coeurs_disponibles(),
                                const t_taches_lecture& taches = {});
