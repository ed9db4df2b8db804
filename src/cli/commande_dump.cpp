/*
 * Loads one sector into a session, adds each --merge file to it, and writes the resulting model to
 * the standard output as one JSON object. The object holds the sector and view written by their
 * own writers, then the sector and radar titles converted from Windows-1252 to UTF-8.
 */
#include "cli/commandes.h"
#include "cli/json_secteur.h"
#include "cli/session.h"

namespace {

int executer_dump(const t_arguments& arguments, t_contexte& contexte)
{
    t_session session;
    if (const auto erreur = ouvrir_session(session, arguments.fichiers.front(), arguments, contexte.chronometres))
        return echouer(contexte, *erreur);
    // --merge may be repeated, and the options map holds all of its values. They go together to
    // fusionner_fichiers, with a reporter that discards what each merge reports.
    const auto fusions = arguments.options.find("--merge");
    if (fusions != arguments.options.end())
        if (const auto erreur = fusionner_fichiers(session, fusions->second, contexte.chronometres, [](auto&, auto&) {}))
            return echouer(contexte, *erreur);

    t_ecrivain_json json(contexte.sortie);
    json.debut_objet();
    ecrire_json_secteur(json, session.secteur);
    ecrire_json_vue(json, session.vue);
    json.cle("titre_secteur");
    json.texte_cp1252(session.titres.secteur);
    json.cle("titre_radar");
    json.texte_cp1252(session.titres.radar);
    json.fin_objet();
    // The buffered JSON must reach the stream before the newline. Otherwise the newline would come
    // before the text the writer still holds, which its destructor would only flush later.
    json.vider();
    contexte.sortie << '\n';
    return sortie_succes;
}

} // namespace

const t_commande commande_dump{
    .nom = "dump",
    .usage = "dump SECTEUR.SCT [--merge AUTRE.SCT]... [--params FICHIER]",
    .description = "charge le secteur comme « charger secteur », y ajoute chaque --merge comme « ajouter secteur » "
                   "et écrit le modèle en JSON",
    .options = {"--merge"},
    .fichiers_minimum = 1,
    .fichiers_maximum = 1,
    .executer = executer_dump,
};
