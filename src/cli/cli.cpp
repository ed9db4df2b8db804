/*
 * Runs veltaro-cli end to end. It handles --help and --version, finds the sub-command named by the
 * first word, parses the remaining words and refuses bad output options. It then runs the command,
 * turning memory exhaustion into an error message. Every failure goes through echouer, which
 * writes one line and returns status 2. After the command, a failed flush of standard output also
 * becomes status 2, and the timings are written last when asked for.
 */
#include "cli/cli.h"

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/sorties.h"
#include "model/version.h"

#include <algorithm>
#include <new>

namespace {

// The sub-command lines come from the commandes() registry, so each registered command appears in
// the help with its usage and description.
void ecrire_aide(std::ostream& sortie)
{
    sortie << "veltaro-cli : l'éditeur de secteurs radar Veltaro, sans fenêtre.\n\n"
              "Usage :\n"
              "  veltaro-cli --help\n"
              "  veltaro-cli --version\n";
    for (const t_commande* commande : commandes())
        sortie << "  veltaro-cli " << commande->usage << "\n      " << commande->description << "\n";
    sortie << "\nOptions communes :\n"
              "  --params FICHIER  lit d'abord ce fichier de réglages, comme l'éditeur lit params.ini\n"
              "                    (sans elle : aucun détail de couleur, les couleurs par défaut)\n"
              "  --timings         écrit ensuite sur la sortie d'erreur la durée de chaque phase\n"
              "  --                termine les options : les mots suivants sont des fichiers\n"
              "Une option à valeur se donne une fois, sauf --merge, --ignore et --calque.\n\n"
              "Les textes des secteurs (Windows-1252) sont écrits en UTF-8.\n"
              "Codes de sortie : 0 succès ; 1 secteur lu avec des erreurs (check, lint),\n"
              "lignes non comprises (import), ou différences trouvées (diff) ;\n"
              "2 usage incorrect ou fichier illisible, avec un message sur la sortie d'erreur.\n";
}

// A linear search by exact name; returns nullptr when no command matches.
const t_commande* trouver(std::string_view nom)
{
    const auto c = commandes();
    const auto i = std::ranges::find_if(c, [&](const t_commande* commande) { return commande->nom == nom; });
    return i == c.end() ? nullptr : *i;
}

// A sector too large for the memory the process may take ends the command
// with a message rather than an abort; the outputs are only ever replaced
// once their whole content is ready, so none is left half written.
int executer_sans_manquer_de_memoire(const t_commande& commande, const t_arguments& arguments, t_contexte& contexte)
{
    // Only std::bad_alloc is caught; any other exception propagates to the caller.
    try {
        return commande.executer(arguments, contexte);
    } catch (const std::bad_alloc&) {
        return echouer(contexte, "mémoire insuffisante pour « " + std::string(commande.nom) +
                                     " » : le fichier est trop grand pour la mémoire disponible");
    }
}

} // namespace

// Always returns sortie_echec, so callers can return its result directly.
int echouer(t_contexte& contexte, std::string_view message)
{
    contexte.erreurs << "veltaro-cli : " << message << '\n';
    return sortie_echec;
}

int executer_cli(std::span<const std::string> mots, std::ostream& sortie, std::ostream& erreurs)
{
    // The chronometres start empty and are shared with the command through the context.
    t_contexte contexte{sortie, erreurs, {}};
    // After "--" a word "--help" is a file's name.
    const auto fin_des_options = std::ranges::find(mots, "--");
    // --help anywhere before "--" wins over everything else: "foo --help" prints the help even
    // though foo is unknown, while "check -- --help" does not.
    if (std::find(mots.begin(), fin_des_options, "--help") != fin_des_options) {
        ecrire_aide(sortie);
        return sortie_succes;
    }
    // --version counts only as the sole word; "--version check" falls through and fails as an
    // unknown sub-command.
    if (mots.size() == 1 && mots.front() == "--version") {
        sortie << "veltaro-cli " << version_veltaro << '\n';
        return sortie_succes;
    }
    if (mots.empty())
        return echouer(contexte, "sous-commande manquante (veltaro-cli --help pour l'aide)");
    const t_commande* commande = trouver(mots.front());
    if (!commande)
        return echouer(contexte, "sous-commande inconnue « " + mots.front() + " » (veltaro-cli --help pour l'aide)");
    // subspan(1) drops the sub-command's name.
    const t_analyse analyse = analyser_arguments(*commande, mots.subspan(1));
    if (!analyse.erreur.empty())
        return echouer(contexte, analyse.erreur);
    // Output options are checked before the command runs.
    if (const auto refus = verifier_sorties(*commande, analyse.arguments))
        return echouer(contexte, *refus);
    // This status may be replaced just below.
    int statut = executer_sans_manquer_de_memoire(*commande, analyse.arguments, contexte);
    // A full disk behind a redirection must not pass for a success.
    if (!sortie.flush())
        statut = echouer(contexte, "impossible d'écrire sur la sortie standard");
    // Timings go to the error stream after the flush, even when the command failed, but not when
    // parsing or the output check failed earlier.
    if (analyse.arguments.timings)
        contexte.chronometres.ecrire(erreurs);
    return statut;
}
