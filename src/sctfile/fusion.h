#pragma once

#include "model/progression.h"
#include "model/secteur.h"
#include "sctfile/ecrivain.h"

#include <string>

// Appends to the tables every element of `lignes` whose key is not there yet.
// Two ";" lines are appended to `lignes`.
void ajouter_secteur(t_secteur& s, t_texte& lignes, t_progression& progression);

// "ajouter secteur" into a sector edited in its free form, which keeps its
// lines as they are: the lines of `lignes` whose element `ajouter_secteur`
// takes, "#define" lines first, then each section's under its header, for
// the sector's text to take in its sections. The tables take the elements.
t_texte lignes_nouvelles(t_secteur& s, t_texte lignes, t_progression& progression);

struct t_resultat_fusion {
    bool reussi = false;
    std::string erreur;                          // a French sentence naming the file and the reason
    std::string titre_secteur;                   // "B, A, ": the sector names, newest first
    std::vector<std::string> nouvelles_sections; // section names `sections` lacked, to append to it
};

// The model side of "ajouter secteur" once the user has chosen `chemin`:
// the merge, the captions, the sector names and the rewritten text.
// `sections` are the names of the sections found so far, as listed before the
// merge; `textes_info` the [INFO] values the writer writes.
t_resultat_fusion fusionner_secteur(t_secteur& s, const t_textes_info& textes_info, const std::string& chemin,
                                    const std::vector<std::string>& sections, t_progression& progression);
