#pragma once

#include "model/secteur.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Section codes of the editor: 0 none, 1 to 13 the element sections in the
// order of `sections_dans_l_ordre` (also their index in `noms_sections` and
// the colour table), 14 the "#define" lines.
constexpr int code_aucune = 0;
constexpr int code_runway = 5;
constexpr int premier_code_route = 6;
constexpr int dernier_code_route = 12;
constexpr int code_geo = 13;
constexpr int code_define = 14;

// The section of code 1 to 13; nothing for 0 and 14.
std::optional<t_section> section_du_code(int code);
inline bool est_code_route(int code)
{
    return code >= premier_code_route && code <= dernier_code_route;
}

// What the editor window has selected and in which mode it is, for the
// whole run.
struct t_etat_editeur {
    std::int32_t section_courante = code_aucune;
    std::int32_t section_precedente = code_aucune;
    std::int32_t element_courant = 0;
    std::int32_t element_precedent = 0;
    // In a route section the selected segment of the selected route; in
    // section GEO the index in `liste_geo` of the selected GEO line.
    std::int32_t segment_courant = 0;
    std::int32_t segment_precedent = 0;
    std::string nature_courante; // the GEO colour name selected in section GEO
    bool selection_en_cours = false;
    // An element of the listed section was chosen (in the list, the text or
    // on the radar) since the section was listed: until then
    // `element_courant` may be an index into another section's table.
    bool element_choisi = false;
    std::vector<std::string> liste_affichage;
    std::vector<std::string> lignes_geo_affichees;
    bool mode_modification = false;
    bool mode_ajout = false;
    bool mode_suppression = false;
};
