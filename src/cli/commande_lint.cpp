#include "cli/commandes.h"
#include "cli/ecrivain_json.h"
#include "cli/session.h"
#include "cli/texte_utf8.h"
#include "sctfile/verification.h"

#include <algorithm>

namespace {

void ecrire_regles(std::ostream& sortie)
{
    std::size_t largeur = 0;
    for (const t_regle& r : regles_verification())
        largeur = std::max(largeur, r.identifiant.size());
    for (const t_regle& r : regles_verification()) {
        const std::string_view gravite = texte_gravite(r.gravite);
        sortie << r.identifiant << std::string(largeur + 2 - r.identifiant.size(), ' ') << gravite
               << std::string(15 - gravite.size(), ' ') << cp1252_vers_utf8(r.description) << '\n';
    }
}

// FICHIER:LIGNE: erreur [regle]: message, then the count of each kind.
void ecrire_lignes(std::ostream& sortie, const std::string& fichier, const std::vector<t_constat>& constats)
{
    std::size_t erreurs = 0;
    std::string texte;
    for (const t_constat& c : constats) {
        erreurs += c.gravite == t_gravite::erreur ? 1 : 0;
        texte += fichier;
        texte += ':';
        texte += std::to_string(c.ligne);
        texte += ": ";
        texte += texte_gravite(c.gravite);
        texte += " [";
        texte += c.regle;
        texte += "]: ";
        texte += cp1252_vers_utf8(c.message);
        texte += '\n';
    }
    sortie << texte << erreurs << " erreurs, " << constats.size() - erreurs << " avertissements\n";
}

void ecrire_json(std::ostream& sortie, const std::vector<t_constat>& constats)
{
    t_ecrivain_json json(sortie);
    json.debut_tableau();
    for (const t_constat& c : constats) {
        json.debut_objet();
        json.cle("ligne");
        json.entier(c.ligne);
        json.cle("regle");
        json.texte(c.regle);
        json.cle("gravite");
        json.texte(texte_gravite(c.gravite));
        json.cle("message");
        json.texte_cp1252(c.message);
        json.fin_objet();
    }
    json.fin_tableau();
    json.vider();
    sortie << '\n';
}

int executer_lint(const t_arguments& arguments, t_contexte& contexte)
{
    if (arguments.drapeau("--regles")) {
        ecrire_regles(contexte.sortie);
        return sortie_succes;
    }
    if (arguments.fichiers.size() != 1)
        return echouer(contexte, "usage : veltaro-cli " + std::string(commande_lint.usage));
    std::vector<std::string_view> ignorees;
    if (const auto i = arguments.options.find("--ignore"); i != arguments.options.end())
        for (const std::string& regle : i->second) {
            if (!trouver_regle(regle))
                return echouer(contexte, "règle inconnue « " + regle + " » (veltaro-cli lint --regles pour la liste)");
            ignorees.push_back(regle);
        }

    t_session session;
    const std::string& fichier = arguments.fichiers.front();
    if (const auto erreur = ouvrir_session_libre(session, fichier, arguments, contexte))
        return echouer(contexte, *erreur);
    std::vector<t_constat> constats;
    contexte.chronometres.mesurer("lint", [&] { constats = verifier_secteur(session.secteur); });
    // Read through the import, the findings name the lines of the file.
    for (t_constat& c : constats)
        c.ligne = session.ligne_du_fichier(c.ligne);
    std::erase_if(constats, [&](const t_constat& c) { return std::ranges::find(ignorees, c.regle) != ignorees.end(); });

    if (arguments.drapeau("--json"))
        ecrire_json(contexte.sortie, constats);
    else
        ecrire_lignes(contexte.sortie, utf8_valide(fichier), constats);
    const bool erreur =
        std::ranges::any_of(constats, [](const t_constat& c) { return c.gravite == t_gravite::erreur; });
    return erreur ? sortie_secteur_en_erreur : sortie_succes;
}

} // namespace

const t_commande commande_lint{
    .nom = "lint",
    .usage = "lint SECTEUR.SCT [--json] [--ignore REGLE]... [--colonnes] [--params FICHIER] | lint --regles",
    .description = "signale les fautes que la lecture laisse passer, une ligne par constat "
                   "(FICHIER:LIGNE: erreur [regle]: message) ; --regles les énumère avec leurs seuils",
    .options = {"--ignore"},
    .fichiers_minimum = 0,
    .fichiers_maximum = 1,
    .executer = executer_lint,
    .drapeaux = {"--json", "--regles", "--colonnes"},
};
