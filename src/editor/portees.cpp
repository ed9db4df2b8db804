/*
 * Computes, for each editing command, the span of lines and tables it may change, so that its step
 * is taken before it runs. A modification covers one line and the patched entry, additions and
 * deletions take lines and then a full reread, and [INFO] edits take one line or a range of lines.
 * It also builds the step names shown in the menu.
 */
#include "editor/portees.h"

#include <algorithm>

t_portee lignes_puis_relecture(std::size_t premiere, std::size_t nombre)
{
    return {.premiere = premiere, .nombre = nombre, .tables = true, .lignes_seules = true};
}

t_portee portee_modification(const t_selection& etat, const t_modification& m)
{
    // Tables are taken only when a "#define" forces the reader to run again; in that case no
    // single entry is named.
    t_portee p{.premiere = m.index_ligne, .nombre = 1, .tables = m.relire};
    if (!m.relire && !std::holds_alternative<std::monostate>(m.element)) {
        // A GEO line is chosen by its segment, every other element by its index.
        const bool geo = std::holds_alternative<GEO>(m.element);
        const std::int32_t index = geo ? etat.segment_courant : etat.element_courant;
        p.entree = std::pair{etat.section_courante, static_cast<std::size_t>(index)};
    }
    return p;
}

t_portee portee_ajout(const t_texte& texte, const t_ajout& a)
{
    // The insertion point is clamped to the text's size, so an insertion past the end counts from
    // the end.
    const std::size_t premiere = std::min(a.point_insertion, texte.size());
    return lignes_puis_relecture(premiere, a.entete ? t_portee::tout : 0);
}

t_portee portee_suppression(const t_suppression& r)
{
    // Three deleted lines plus a route name moved down give four lines from premiere.
    return lignes_puis_relecture(r.premiere, r.nombre + (r.nom_descendu ? 1 : 0));
}

std::optional<t_portee> portee_info(const t_secteur& s, std::size_t k)
{
    if (k >= 9 || s.info_lignes[k] <= 0 || static_cast<std::size_t>(s.info_lignes[k]) > s.texte_secteur.size())
        return std::nullopt;
    return t_portee{.premiere = static_cast<std::size_t>(s.info_lignes[k] - 1), .nombre = 1};
}

std::optional<t_portee> portee_controleur(const t_secteur& s)
{
    const auto lat = portee_info(s, 3);
    const auto lon = portee_info(s, 4);
    // When only one of the two lines exists, its span alone is used; when neither does, the result
    // is nothing.
    if (!lat || !lon)
        return lat ? lat : lon;
    const std::size_t premiere = std::min(lat->premiere, lon->premiere);
    return t_portee{.premiere = premiere, .nombre = std::max(lat->premiere, lon->premiere) - premiere + 1};
}

std::string nom_pas(const char* commande, int code)
{
    const std::string_view section = texte_section(section_de(code));
    // A code without section text gives the bare command.
    return section.empty() ? std::string(commande) : std::string(commande) + " " + std::string(section);
}
