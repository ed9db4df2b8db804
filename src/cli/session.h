#pragma once

#include "cli/commande.h"
#include "editor/document.h"
#include "model/secteur.h"
#include "radar/vue.h"
#include "reglages/parametres.h"
#include "sctfile/lecteur.h"
#include "sctfile/retour_libre.h"

#include <functional>
#include <optional>
#include <string>

// What a sub-command works on: the settings and the document, as the editor
// holds them after "charger secteur". Nothing is undone here: the document
// keeps no step.
struct t_session {
    t_session() = default;
    t_session(const t_session&) = delete;
    t_session& operator=(const t_session&) = delete;

    t_vue vue;
    t_parametres parametres; // the built-in defaults unless --params is given
    t_document document{vue, t_document::t_annulation::sans, t_document::t_index::a_la_demande};
    const t_secteur& secteur = document.secteur();
    const t_titres& titres = document.titres(); // the two window captions
    // When the file was read through the import: per line of the text, the
    // line of the file it comes from (0 for a line the import added).
    std::vector<std::int32_t> lignes_source;
    // The file read through the import and what the import made of it, when
    // asked for: what the export writes back from.
    std::optional<t_source_libre> source_libre;

    // The line of the file a line number of the text stands for.
    std::int32_t ligne_du_fichier(std::int32_t ligne) const;
};

// Reads the --params file when one is given, as the editor reads params.ini
// at start-up, then loads `chemin` as "charger secteur" does (the phase
// "read"). A French message naming the file when either cannot be read.
std::optional<std::string> ouvrir_session(t_session& session, const std::string& chemin, const t_arguments& arguments,
                                          t_chronometres& chronometres);

// The same for the sub-commands that read what users have (render, lint,
// diff): a file that looks free-form, as the editor tells before it asks
// whether to import, is read through the import in memory (phase "import")
// and one line on the error stream says so. "--colonnes" reads Veltaro's
// columns whatever the file looks like, "--libre" the import.
enum class t_garde_source : bool { non, oui };
std::optional<std::string> ouvrir_session_libre(t_session& session, const std::string& chemin,
                                                const t_arguments& arguments, t_contexte& contexte,
                                                t_garde_source garde = t_garde_source::non);

// Merges each file in turn as "ajouter secteur" does, the writer included
// (the phase "merge"). `rapporter` is called after the load and after each
// merge that met unreadable coordinates, with the file and its report. A
// French message naming the file when one cannot be read.
std::optional<std::string>
fusionner_fichiers(t_session& session, const std::vector<std::string>& chemins, t_chronometres& chronometres,
                   const std::function<void(const std::string& chemin, const std::string& message_erreurs)>& rapporter);
