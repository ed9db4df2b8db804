/*
 * Converts between the editor's section codes and sections, and builds the radar's `t_montre` from
 * the selection and view. Code k maps to `sections_dans_l_ordre[k - 1]`, and the "#define" code is
 * handled apart.
 */
#include "editor/selection_courante.h"

#include <iterator>

std::optional<t_section> section_du_code(int code)
{
    // Code 0, negative codes and codes above `code_geo` have no table entry. This includes
    // `code_define`, which only `section_de` maps.
    if (code < 1 || code > code_geo)
        return std::nullopt;
    return sections_dans_l_ordre[code - 1];
}

t_section section_de(int code)
{
    // For example, 14 gives `define`, 3 gives the table's third section, and 0 or 20 give
    // `aucune`.
    return code == code_define ? t_section::define : section_du_code(code).value_or(t_section::aucune);
}

int code_de(t_section section)
{
    if (section == t_section::define)
        return code_define;
    // A linear search, so a section listed twice would get the code of its first place. A section
    // that is neither listed nor `define` yields `code_aucune`.
    for (std::size_t i = 0; i < std::size(sections_dans_l_ordre); ++i)
        if (sections_dans_l_ordre[i] == section)
            return static_cast<int>(i) + 1;
    return code_aucune;
}

bool est_section_route(t_section section)
{
    return est_code_route(code_de(section));
}

t_montre montre(const t_selection& sel, const t_vue& vue)
{
    t_montre m{.section = sel.section_courante,
               .lignes_geo = sel.lignes_geo_affichees.lignes(),
               .marques_geo = sel.lignes_geo_affichees.marques(),
               .sid_montrees = vue.sid_montrees,
               .star_montrees = vue.star_montrees,
               .fixes_cachees = vue.fixes_cachees,
               .tout_afficher = vue.tout_afficher};
    // Before an element of the listed section is chosen, `element_courant` may index another
    // section's table, so it is not passed on. In GEO the nature's lines are shown instead of an
    // element.
    if (sel.section_courante != t_section::geo && sel.element_choisi)
        m.element = sel.element_courant;
    // Outside GEO, a segment is passed on only when `m.element` holds a non-negative index.
    if (sel.segment_choisi && (sel.section_courante == t_section::geo || m.element >= 0))
        m.segment = sel.segment_courant;
    return m;
}
