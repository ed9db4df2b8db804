#include "cli/commandes.h"
#include "cli/session.h"
#include "model/fichier.h"
#include "sctfile/export_libre.h"

namespace {

int executer_export(const t_arguments& arguments, t_contexte& contexte)
{
    const auto sortie = arguments.option("-o");
    t_session session;
    if (const auto erreur = ouvrir_session(session, arguments.fichiers.front(), arguments, contexte.chronometres))
        return echouer(contexte, *erreur);
    std::string octets;
    contexte.chronometres.mesurer("export", [&] { octets = exporter_format_libre(session.secteur); });
    std::optional<std::string> erreur;
    contexte.chronometres.mesurer("write", [&] { erreur = enregistrer_octets(octets, *sortie); });
    return erreur ? echouer(contexte, *erreur) : sortie_succes;
}

} // namespace

const t_commande commande_export{
    .nom = "export",
    .usage = "export SECTEUR.SCT -o SORTIE.SCT [--params FICHIER]",
    .description = "charge le secteur comme « charger secteur » et l'écrit au format libre (séparé par des espaces), "
                   "comme « exporter au format libre » : noms entiers, couleurs des routes et descriptions remis en "
                   "place ; codage et fins de ligne de la source importée, sinon Windows-1252 et CR LF",
    .options = {"-o"},
    .fichiers_minimum = 1,
    .fichiers_maximum = 1,
    .executer = executer_export,
    .sorties = {"-o"},
    .sortie_obligatoire = true,
};
