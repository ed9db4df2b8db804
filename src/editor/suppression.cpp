#include "editor/suppression.h"

#include "editor/lignes_edition.h"
#include "editor/selection_courante.h"
#include "model/chaines.h"
#include "sctfile/format_sct.h"

namespace {

bool nom_vide(std::string_view ligne, std::size_t w)
{
    return est_vide_apres_rognage(premiers(ligne, w));
}

} // namespace

bool suppression_demande_route(const t_texte& texte, int code, std::size_t s)
{
    if (!est_code_route(code) || s >= texte.size())
        return false;
    // A header or a comment is no route's first line: it goes alone.
    const std::string_view ligne = texte[s];
    return porte_un_element(ligne) && !commence_une_section(ligne) && !nom_vide(ligne, largeur_nom(code));
}

t_suppression preparer_suppression(const t_texte& texte, int code, std::size_t s, bool route_entiere)
{
    t_suppression r;
    if (code == code_aucune || s >= texte.size())
        return r;
    r.premiere = s;
    r.nombre = 1;
    if (!suppression_demande_route(texte, code, s))
        return r;
    const std::size_t w = largeur_nom(code);
    if (route_entiere) {
        // Blank name columns follow: the continuation lines, and the empty
        // lines after them.
        while (s + r.nombre < texte.size() && nom_vide(texte[s + r.nombre], w))
            ++r.nombre;
        return r;
    }
    // Only a line that continues the route takes its name: not an empty
    // line or a comment, which would become a route line without points. A
    // name shorter than its column is padded, so that the points keep their
    // columns.
    if (s + 1 < texte.size()) {
        const std::string_view suivante = texte[s + 1];
        if (porte_un_element(suivante) && nom_vide(suivante, w))
            r.nom_descendu = champ_fixe(texte[s], w) + std::string(suivante.substr(std::min(w, suivante.size())));
    }
    return r;
}

void appliquer_suppression(t_texte& texte, const t_suppression& suppression)
{
    if (suppression.nombre == 0)
        return;
    if (suppression.nom_descendu)
        texte.remplacer(suppression.premiere + suppression.nombre, *suppression.nom_descendu);
    texte.supprimer(suppression.premiere, suppression.nombre);
}
