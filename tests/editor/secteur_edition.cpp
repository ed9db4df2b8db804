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

t_etat_editeur choix(t_secteur& s, int code, int element, int segment)
{
    t_etat_editeur etat;
    etat.section_courante = code;
    etat.element_courant = element;
    etat.element_choisi = true;
    if (code == code_geo) {
        etat.segment_courant = element;
        s.liste_geo.at(static_cast<std::size_t>(element)).selectionne = true;
    } else if (est_code_route(code) && segment >= 0) {
        etat.segment_courant = segment;
        ROUTE& r = table_routes(s, *section_du_code(code))->at(static_cast<std::size_t>(element));
        r.points.at(static_cast<std::size_t>(segment)).selectionne = true;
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
