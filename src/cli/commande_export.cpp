/*
 * Reads a sector into a session and writes it in free format to the -o file, timing the building
 * as "export" and the writing as "write". When the opening set no free-format source, one is
 * looked for from the sector text. If the text is unchanged since the import, the found source
 * bytes are the whole output. Otherwise the found source, or the one from the opening, guides the
 * export of the lines that were not edited.
 */
#include "cli/commandes.h"
#include "cli/session.h"
#include "model/fichier.h"
#include "sctfile/export_libre.h"
#include "sctfile/retour_libre.h"

namespace {

int executer_export(const t_arguments& arguments, t_contexte& contexte)
{
    const auto sortie = arguments.option("-o");
    t_session session;
    // Opened with t_garde_source::oui; session.source_libre, tested first below, may be set by
    // this opening.
    if (const auto erreur = ouvrir_session_libre(session, arguments.fichiers.front(), arguments, contexte,
                                                 t_garde_source::oui))
        return echouer(contexte, *erreur);
    std::string octets;
    contexte.chronometres.mesurer("export", [&] {
        // A text written by the import: its source, when unchanged, gives
        // back the lines nobody edited.
        if (!session.source_libre) {
            t_source_retrouvee r = retrouver_source(session.secteur.texte_secteur);
            // A message from the search is only printed. The export goes on whether or not a
            // source was found.
            if (!r.message.empty())
                contexte.erreurs << "veltaro-cli : " << r.message << '\n';
            // Nothing was edited since the import, so the source bytes are the output as they are
            // and no export runs.
            if (r.texte_inchange) {
                octets = std::move(r.source->octets);
                return;
            }
            // Kept in the session so the export below works from it. It can still be empty when
            // nothing was found, and then the export below uses its own form.
            session.source_libre = std::move(r.source);
        }
        octets = session.source_libre ? exporter_format_libre(session.secteur, *session.source_libre)
                                      : exporter_format_libre(session.secteur);
    });
    std::optional<std::string> erreur;
    contexte.chronometres.mesurer("write", [&] { erreur = enregistrer_octets(octets, *sortie); });
    return erreur ? echouer(contexte, *erreur) : sortie_succes;
}

} // namespace

const t_commande commande_export{
    .nom = "export",
    .usage = "export SECTEUR.SCT -o SORTIE.SCT [--libre | --colonnes] [--params FICHIER]",
    .description = "charge le secteur (un fichier au format libre à travers l'import, sauf avec --colonnes) et "
                   "l'écrit au format libre, comme « exporter au format libre » : les lignes non modifiées depuis "
                   "l'import reviennent telles que la source les écrivait ; les autres dans la forme de leurs "
                   "voisines, lues comme les lisent les clients radar ; codage et fins de ligne de la source, "
                   "sinon Windows-1252 et CR LF",
    .options = {"-o"},
    .fichiers_minimum = 1,
    .fichiers_maximum = 1,
    .executer = executer_export,
    .drapeaux = {"--libre", "--colonnes"},
    .sorties = {"-o"},
    .sortie_obligatoire = true,
};
