/*
 * Opens the base sector, adds every other file to it in command-line order through
 * fusionner_fichiers, and writes the resulting sector text to -o. Messages about each merged file
 * go to the error stream under that file's name, with CR turned into newlines. An error from the
 * opening or from any merge stops before anything is written.
 */
#include "cli/commandes.h"
#include "cli/session.h"
#include "cli/texte_utf8.h"
#include "model/fichier.h"

#include <algorithm>

namespace {

int executer_merge(const t_arguments& arguments, t_contexte& contexte)
{
    const auto sortie = arguments.option("-o");
    t_session session;
    if (const auto erreur = ouvrir_session(session, arguments.fichiers.front(), arguments, contexte.chronometres))
        return echouer(contexte, *erreur);

    // Every file after the first is merged, in the order given.
    const std::vector<std::string> autres(arguments.fichiers.begin() + 1, arguments.fichiers.end());
    auto rapporter = [&](const std::string& chemin, const std::string& message_erreurs) {
        // A copy, because the message is rewritten in place for the terminal.
        std::string message = message_erreurs;
        std::ranges::replace(message, '\r', '\n');
        contexte.erreurs << utf8_valide(chemin) << " :\n" << cp1252_pour_terminal(message) << '\n';
    };
    if (const auto erreur = fusionner_fichiers(session, autres, contexte.chronometres, rapporter))
        return echouer(contexte, *erreur);

    std::optional<std::string> erreur;
    contexte.chronometres.mesurer("write",
                                  [&] { erreur = enregistrer_lignes(session.secteur.texte_secteur, *sortie); });
    if (erreur)
        return echouer(contexte, *erreur);
    return sortie_succes;
}

} // namespace

const t_commande commande_merge{
    .nom = "merge",
    .usage = "merge BASE.SCT AUTRE.SCT... -o SORTIE.SCT [--params FICHIER]",
    .description = "charge BASE, y ajoute chaque AUTRE comme « ajouter secteur » et enregistre le texte dans SORTIE",
    .options = {"-o"},
    .fichiers_minimum = 2,
    .fichiers_maximum = SIZE_MAX,
    .executer = executer_merge,
    .sorties = {"-o"},
    .sortie_sur_la_base = true,
    .sortie_obligatoire = true,
};
