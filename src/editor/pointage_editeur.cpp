/*
 * Turns the editor's box events into text: an [INFO] value is written over its own line, and the
 * position boxes take texts from a radar click according to the section and the modes.
 */
#include "editor/pointage_editeur.h"

#include "editor/selection_courante.h"

#include <string>

std::optional<std::size_t> ecrire_valeur_info(t_texte& texte, const t_info_lignes& lignes, std::size_t k,
                                              std::string_view valeur)
{
    // Line numbers are 1-based, and 0 or less means the value has no line.
    if (k >= 9 || lignes[k] <= 0 || static_cast<std::size_t>(lignes[k]) > texte.size())
        return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(lignes[k] - 1);
    texte.remplacer(i, valeur);
    return i;
}

std::optional<t_texte_coord> position_pointee(int code, bool mode_modification, bool mode_ajout, int position,
                                              std::string_view nom_pointe, t_coord c)
{
    if (!mode_modification && !mode_ajout)
        return std::nullopt;
    // Point sections up to runways take the coordinates in add mode as well; routes and GEO take
    // them only in modify mode.
    if (code >= 1 && code <= code_runway)
        return ecrire_coord(c);
    if (!mode_modification)
        return std::nullopt;
    // In a route a named point is written as its name in both boxes.
    if (est_code_route(code)) {
        if (nom_pointe.empty())
            return ecrire_coord(c);
        return t_texte_coord{std::string(nom_pointe), std::string(nom_pointe)};
    }
    // Only the second box of a GEO line takes the click.
    if (code == code_geo && position == 2)
        return ecrire_coord(c);
    return std::nullopt;
}
