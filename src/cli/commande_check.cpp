/*
 * Implements the check sub-command. It opens one sector through a session and, if reading reported
 * errors, prints their message converted for the terminal. It then always prints the element and
 * error counts. It exits with 1 when the sector had read errors, 0 otherwise, and 2 when the
 * session cannot be opened.
 */
#include "cli/commandes.h"
#include "cli/session.h"
#include "cli/texte_utf8.h"
#include "model/coord.h"

#include <algorithm>

namespace {

// Every element of the thirteen tables, route segments one by one.
std::size_t nombre_elements(const t_secteur& s)
{
    // The six plain tables count one per entry.
    std::size_t n = s.liste_vor.size() + s.liste_ndb.size() + s.liste_fixes.size() + s.liste_airport.size() +
                    s.liste_runway.size() + s.liste_geo.size();
    // Only sections for which table_routes returns a table are counted, each route adding its
    // number of points.
    for (const t_section section : sections_dans_l_ordre)
        if (const auto* routes = table_routes(s, section))
            for (const ROUTE& r : *routes)
                n += r.points.size();
    return n;
}

// The listed lines, and the [INFO] position, which is reported without a line.
std::size_t nombre_erreurs(const t_secteur& s)
{
    // info[3] and info[4] are parsed as a coordinate; a failure adds one error.
    const bool position_en_erreur = !lire_coord(s.info[3], s.info[4]);
    return s.lignes_erreur.size() + (position_en_erreur ? 1 : 0);
}

int executer_check(const t_arguments& arguments, t_contexte& contexte)
{
    t_session session;
    if (const auto erreur = ouvrir_session(session, arguments.fichiers.front(), arguments, contexte.chronometres))
        return echouer(contexte, *erreur);

    const t_secteur& s = session.secteur;
    // The message is printed only on read errors, but the count line below is printed either way.
    if (s.erreur_lecture) {
        std::string message = s.message_erreurs;
        // Lines in the message are separated by '\r'; they become newlines before the text is
        // converted from Windows-1252.
        std::ranges::replace(message, '\r', '\n');
        contexte.sortie << cp1252_pour_terminal(message) << '\n';
    }
    contexte.sortie << nombre_elements(s) << " elements, " << nombre_erreurs(s) << " errors\n";
    // The status follows erreur_lecture only, not the printed error count.
    return s.erreur_lecture ? sortie_secteur_en_erreur : sortie_succes;
}

} // namespace

// Takes exactly one file, and no value option besides --params.
const t_commande commande_check{
    .nom = "check",
    .usage = "check SECTEUR.SCT [--params FICHIER]",
    .description = "charge le secteur, écrit ses erreurs de lecture puis « N elements, M errors »",
    .options = {},
    .fichiers_minimum = 1,
    .fichiers_maximum = 1,
    .executer = executer_check,
};
