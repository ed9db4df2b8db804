#pragma once

#include "model/secteur.h"
#include "radar/montre.h"
#include "radar/vue.h"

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
// The section of any code, `aucune` for 0 and codes out of range.
t_section section_de(int code);
// The code of a section the editor lists; 0 for the others.
int code_de(t_section section);
bool est_section_route(t_section section);

// What the editor has selected and in which mode it is: the document's, for
// the whole run. The radar draws the selected element in the highlight
// colour and shows the selected route and the lines of the selected [GEO]
// nature; the sector's records hold none of it.
struct t_selection {
    t_section section_courante = t_section::aucune;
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
    // A segment of the selected route, or a line of the nature shown, was
    // chosen since the route or the nature was.
    bool segment_choisi = false;
    std::vector<std::string> liste_affichage;
    // The lines of the [GEO] nature shown.
    t_lignes_geo lignes_geo_affichees;
    bool mode_modification = false;
    bool mode_ajout = false;
    bool mode_suppression = false;
    // The radar's clicks edit the ground map. It ends the three modes above,
    // and any of them ends it, so that a click has one meaning.
    bool mode_carte_sol = false;
};

// What the radar shows and highlights of selection `sel` under view `vue`;
// it reads them, valid while both stand unchanged.
t_montre montre(const t_selection& sel, const t_vue& vue);
