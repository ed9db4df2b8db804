#pragma once

#include "model/progression.h"
#include "model/secteur.h"
#include "sctfile/lecteur.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct t_resultat_chargement {
    bool reussi = false;
    std::string erreur;         // a French sentence naming the file and the reason
    t_resultat_lecture lecture; // captions after the load (editor: the sector name alone), view values
    // Read through the import: per line of the text, the file's line (0: added).
    std::vector<std::int32_t> lignes_source;
};

// The model side of "charger secteur" once the user has chosen `chemin`:
// sources, header names, text, read, sector names. A file that cannot be read
// changes nothing and comes back as `erreur`. `taches` as `lire_secteur`
// runs them.
t_resultat_chargement charger_secteur(t_secteur& s, const std::string& chemin, t_progression& progression,
                                      const t_taches_lecture& taches = {});

// The same once the file's lines are at hand: `chemin` names the file they
// came from (an imported file's text).
t_resultat_chargement charger_lignes(t_secteur& s, const std::string& chemin, t_texte lignes,
                                     t_progression& progression, const t_taches_lecture& taches = {});

// A file read as "charger secteur" reads it once the user has accepted its
// import: through the import, in memory, when it looks free-form
// (`semble_format_libre`); in Veltaro's columns otherwise.
t_resultat_chargement charger_secteur_ou_importer(t_secteur& s, const std::string& chemin, t_progression& progression);
