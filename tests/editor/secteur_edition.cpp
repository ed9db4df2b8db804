/*
 * secteur_lu and relire run the sector reader over a text without showing progress. choix rebuilds
 * the selection state that an element choice leaves, and lignes_differentes compares two texts
 * line by line.
 */
#include "secteur_edition.h"

#include "sctfile/lecteur.h"

#include <stdexcept>

t_secteur secteur_lu(const std::vector<std::string>& lignes)
{
    t_secteur s;
    s.texte_secteur = t_texte::depuis_chaines(lignes);
    relire(s);
    return s;
}

void relire(t_secteur& s)
{
    t_progression_muette progression;
    lire_secteur(s, progression);
}

t_selection choix(const t_secteur& s, int code, int element, int segment)
{
    t_selection etat;
    etat.section_courante = section_de(code);
    etat.element_courant = element;
    etat.element_choisi = true;
    // The line or segment must exist: `at` says so.
    if (code == code_geo) {
        etat.segment_courant = element;
        // For GEO the element index doubles as the segment, and it counts as chosen only when that
        // entry has a text line (ligne >= 0).
        etat.segment_choisi = s.liste_geo.at(static_cast<std::size_t>(element)).ligne >= 0;
    } else if (est_code_route(code) && segment >= 0) {
        etat.segment_courant = segment;
        const ROUTE& r = table_routes(s, *section_du_code(code))->at(static_cast<std::size_t>(element));
        etat.segment_choisi = r.points.at(static_cast<std::size_t>(segment)).ligne >= 0;
    }
    return etat;
}

std::set<std::size_t> lignes_differentes(const t_texte& a, const t_texte& b)
{
    if (a.size() != b.size())
        throw std::logic_error("textes de longueurs differentes");
    std::set<std::size_t> r;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            r.insert(i);
    return r;
}
