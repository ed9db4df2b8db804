#include "editor/prise_position.h"

#include "editor/pointage_editeur.h"
#include "model/chaines.h"

std::optional<t_texte_coord> prendre_position(std::optional<t_coord>& prise, int code, bool mode_modification,
                                              bool mode_ajout, int position, std::string_view nom_pointe)
{
    if (!prise)
        return std::nullopt;
    auto textes = position_pointee(code, mode_modification, mode_ajout, position, nom_pointe, *prise);
    if (textes)
        prise.reset();
    return textes;
}

std::string annonce_position_prise(const std::optional<t_coord>& prise, int code, bool mode_modification,
                                   bool mode_ajout, std::string_view nom_pointe)
{
    if (!prise)
        return {};
    // A [GEO] line's first boxes take nothing: what the second take is said.
    auto textes = position_pointee(code, mode_modification, mode_ajout, 1, nom_pointe, *prise);
    if (!textes)
        textes = position_pointee(code, mode_modification, mode_ajout, 2, nom_pointe, *prise);
    if (!textes)
        return {};
    // A named point is written as its name in both boxes: said once.
    const std::string prise_dite =
        textes->lat == textes->lon ? std::string(rogner(textes->lat)) : textes->lat + " " + textes->lon;
    return "position prise : " + prise_dite + " ; cliquez dans une case de position pour la reporter";
}
