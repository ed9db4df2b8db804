#include "cli/cli.h"

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/sorties.h"

#include <algorithm>

namespace {

void ecrire_aide(std::ostream& sortie)
{
    sortie << "veltaro-cli : l'éditeur de secteurs radar Veltaro, sans fenêtre.\n\n"
              "Usage :\n"
              "  veltaro-cli --help\n";
    for (const t_commande* commande : commandes())
        sortie << "  veltaro-cli " << commande->usage << "\n      " << commande->description << "\n";
    sortie << "\nOptions communes :\n"
              "  --params FICHIER  lit d'abord ce fichier de réglages, comme l'éditeur lit params.ini\n"
              "                    (sans elle : aucun détail de couleur, les couleurs par défaut)\n"
              "  --timings         écrit ensuite sur la sortie d'erreur la durée de chaque phase\n\n"
              "Les textes des secteurs (Windows-1252) sont écrits en UTF-8.\n"
              "Codes de sortie : 0 succès ; 1 secteur lu avec des erreurs (check, lint),\n"
              "lignes non comprises (import), ou différences trouvées (diff) ;\n"
              "2 usage incorrect ou fichier illisible, avec un message sur la sortie d'erreur.\n";
}

const t_commande* trouver(std::string_view nom)
{
    const auto c = commandes();
    const auto i = std::ranges::find_if(c, [&](const t_commande* commande) { return commande->nom == nom; });
    return i == c.end() ? nullptr : *i;
}

} // namespace

int echouer(t_contexte& contexte, std::string_view message)
{
    contexte.erreurs << "veltaro-cli : " << message << '\n';
    return sortie_echec;
}

int executer_cli(std::span<const std::string> mots, std::ostream& sortie, std::ostream& erreurs)
{
    t_contexte contexte{sortie, erreurs, {}};
    if (std::ranges::find(mots, "--help") != mots.end()) {
        ecrire_aide(sortie);
        return sortie_succes;
    }
    if (mots.empty())
        return echouer(contexte, "sous-commande manquante (veltaro-cli --help pour l'aide)");
    const t_commande* commande = trouver(mots.front());
    if (!commande)
        return echouer(contexte, "sous-commande inconnue « " + mots.front() + " » (veltaro-cli --help pour l'aide)");
    const t_analyse analyse = analyser_arguments(*commande, mots.subspan(1));
    if (!analyse.erreur.empty())
        return echouer(contexte, analyse.erreur);
    if (const auto refus = verifier_sorties(*commande, analyse.arguments))
        return echouer(contexte, *refus);
    int statut = commande->executer(analyse.arguments, contexte);
    // A full disk behind a redirection must not pass for a success.
    if (!sortie.flush())
        statut = echouer(contexte, "impossible d'écrire sur la sortie standard");
    if (analyse.arguments.timings)
        contexte.chronometres.ecrire(erreurs);
    return statut;
}
