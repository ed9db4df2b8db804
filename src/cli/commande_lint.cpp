/*
 * Either lists every verification rule, or reads one sector, runs verifier_secteur and prints the
 * findings as FICHIER:LIGNE lines or as a JSON array. Findings are first mapped back to the lines
 * of the file, then filtered by --ignore and, without --tout, stripped of infos, and then grouped
 * unless --detail is given, in that order. The exit code reports whether any error remains after
 * filtering.
 */
#include "cli/commandes.h"
#include "cli/ecrivain_json.h"
#include "cli/session.h"
#include "cli/texte_utf8.h"
#include "sctfile/verification.h"

#include <algorithm>

namespace {

// Two passes. The first finds the widest rule identifier so the second can align the severity
// column two spaces past it, and severities are then padded to 15 columns. Example: with a widest
// identifier of 12, an identifier of 8 gets 6 spaces.
void ecrire_regles(std::ostream& sortie)
{
    std::size_t largeur = 0;
    for (const t_regle& r : regles_verification())
        largeur = std::max(largeur, r.identifiant.size());
    for (const t_regle& r : regles_verification()) {
        const std::string_view gravite = texte_gravite(r.gravite);
        sortie << r.identifiant << std::string(largeur + 2 - r.identifiant.size(), ' ') << gravite
               << std::string(15 - gravite.size(), ' ') << cp1252_vers_utf8(r.description)
               << " ; pourquoi : " << cp1252_vers_utf8(r.raison) << '\n';
    }
}

std::size_t compter(const std::vector<t_constat>& constats, t_gravite g)
{
    // The projection counts the findings whose gravite equals g.
    return static_cast<std::size_t>(std::ranges::count(constats, g, &t_constat::gravite));
}

// FICHIER:LIGNE: erreur [regle]: message, then the count of each level
// shown. Written in blocks: one write per finding would cost a call each,
// and the whole text of a million findings one more copy of them.
void ecrire_lignes(std::ostream& sortie, const std::string& fichier, const std::vector<t_constat>& constats,
                   bool avec_infos)
{
    // 64 KiB. The size is checked before each finding, so a block can pass it by one line before
    // it is flushed.
    constexpr std::size_t taille_bloc = 1 << 16;
    std::string texte;
    for (const t_constat& c : constats) {
        if (texte.size() >= taille_bloc) {
            sortie << texte;
            texte.clear();
        }
        texte += fichier;
        texte += ':';
        texte += std::to_string(c.ligne);
        texte += ": ";
        texte += texte_gravite(c.gravite);
        texte += " [";
        texte += c.regle;
        texte += "]: ";
        texte += cp1252_pour_terminal(c.message);
        texte += '\n';
    }
    // The counts line follows the last partial block. Infos are counted only with --tout, since
    // without it they were removed.
    sortie << texte << compter(constats, t_gravite::erreur) << " erreurs, "
           << compter(constats, t_gravite::avertissement) << " avertissements";
    if (avec_infos)
        sortie << ", " << compter(constats, t_gravite::info) << " infos";
    sortie << '\n';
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
        // "lignes" repeats the finding's own line first, followed by each of autres_lignes.
        json.cle("lignes");
        json.debut_tableau();
        json.entier(c.ligne);
        for (const std::int32_t l : c.autres_lignes)
            json.entier(l);
        json.fin_tableau();
        json.fin_objet();
    }
    json.fin_tableau();
    json.vider();
    sortie << '\n';
}

int executer_lint(const t_arguments& arguments, t_contexte& contexte)
{
    // --regles needs no file, which is why fichiers_minimum is 0; the count of files is checked by
    // hand below.
    if (arguments.drapeau("--regles")) {
        ecrire_regles(contexte.sortie);
        return sortie_succes;
    }
    if (arguments.fichiers.size() != 1)
        return echouer(contexte, "usage : veltaro-cli " + std::string(commande_lint.usage));
    std::vector<std::string_view> ignorees;
    // Every --ignore is validated before the sector is read, so an unknown rule fails at once with
    // a hint to the rule list.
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
    vers_lignes_du_fichier(constats, session.lignes_source);
    const bool tout = arguments.drapeau("--tout");
    // Filtering comes after the line mapping and before grouping, so ignored findings and infos
    // never join a group.
    std::erase_if(constats, [&](const t_constat& c) {
        return std::ranges::find(ignorees, c.regle) != ignorees.end() || (!tout && c.gravite == t_gravite::info);
    });
    if (!arguments.drapeau("--detail"))
        constats = grouper_constats(constats);

    if (arguments.drapeau("--json"))
        ecrire_json(contexte.sortie, constats);
    else
        ecrire_lignes(contexte.sortie, utf8_valide(fichier), constats, tout);
    // Only remaining errors set the failing exit code; warnings alone still give success.
    const bool erreur =
        std::ranges::any_of(constats, [](const t_constat& c) { return c.gravite == t_gravite::erreur; });
    return erreur ? sortie_secteur_en_erreur : sortie_succes;
}

} // namespace

const t_commande commande_lint{
    .nom = "lint",
    .usage = "lint SECTEUR.SCT [--json] [--ignore REGLE]... [--tout] [--detail] [--libre | --colonnes] [--params FICHIER] | lint --regles",
    .description = "signale les fautes que la lecture laisse passer, une ligne par constat "
                   "(FICHIER:LIGNE: erreur [regle]: message), les erreurs d'abord ; les constats d'une même route "
                   "ou d'un même diagramme n'en font qu'un (--detail : un par ligne) ; --tout montre aussi les "
                   "infos ; --regles les énumère avec leurs seuils et leur raison",
    .options = {"--ignore"},
    .fichiers_minimum = 0,
    .fichiers_maximum = 1,
    .executer = executer_lint,
    .drapeaux = {"--json", "--regles", "--tout", "--detail", "--libre", "--colonnes"},
};
