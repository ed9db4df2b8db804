/*
 * Writes every element of a sector as features of a GIS map through GDAL. The driver comes from
 * --format or from the extension of the output. The opened session's sector, regions and
 * parameters, together with a function that maps model lines to file lines, form a t_source_carte.
 * entites_du_secteur turns that into features, and ecrire_carte writes them; the two steps are
 * timed as "features" and "write".
 */
#include "cli/commandes.h"
#include "cli/session.h"
#include "sig/ecriture_carte.h"
#include "sig/entites_secteur.h"

namespace {

int executer_sig(const t_arguments& arguments, t_contexte& contexte)
{
    const std::string sortie = *arguments.option("-o");
    // The extension is looked up even when --format is given, since value_or takes an evaluated
    // argument. An empty result means no driver could be chosen.
    const std::string pilote = arguments.option("--format").value_or(pilote_de_l_extension(sortie));
    if (pilote.empty())
        return echouer(contexte, "impossible de choisir le format de « " + sortie +
                                     " » d'après son extension (.geojson, .gpkg, .kml) : --format PILOTE le nomme");
    t_session session;
    if (const auto erreur = ouvrir_session_libre(session, arguments.fichiers.front(), arguments, contexte))
        return echouer(contexte, *erreur);
    std::vector<t_entite> entites;
    contexte.chronometres.mesurer("features", [&] {
        // The source and its line mapper refer to the session and are used only inside this
        // lambda.
        const t_source_carte source{session.secteur, session.document.regions().regions(session.secteur),
                                    session.parametres,
                                    [&](std::int32_t ligne) { return session.ligne_du_fichier(ligne); }};
        entites = entites_du_secteur(source);
    });
    std::optional<std::string> erreur;
    contexte.chronometres.mesurer("write", [&] { erreur = ecrire_carte(entites, sortie, pilote); });
    return erreur ? echouer(contexte, *erreur) : sortie_succes;
}

} // namespace

const t_commande commande_sig{
    .nom = "sig",
    .usage = "sig SECTEUR.SCT -o CARTE.EXT [--format PILOTE] [--libre | --colonnes] [--params FICHIER]",
    .description = "écrit chaque élément du secteur comme un objet d'une carte SIG, à travers GDAL : un calque "
                   "« secteur » en WGS 84 ; format d'après l'extension (.geojson, .gpkg, .kml) ou nommé par "
                   "--format (un pilote vectoriel de GDAL) ; un fichier au format libre est lu à travers l'import "
                   "(toujours avec --libre, jamais avec --colonnes)",
    .options = {"-o", "--format"},
    .fichiers_minimum = 1,
    .fichiers_maximum = 1,
    .executer = executer_sig,
    .drapeaux = {"--libre", "--colonnes"},
    .sorties = {"-o"},
    .sortie_obligatoire = true,
};
