/*
 * Builds the lines of a new sector element from the edit fields and the segments captured on the
 * radar, and picks the line they go before. `preparer_ajout` chooses by the code of the current
 * section: point-like sections and DEFINE go through `apres_l_element`, while GEO and routes go
 * through their own helpers. A refusal comes back as `refus<t_ajout>` with its message.
 * `appliquer_ajout` then appends any missing header before inserting the lines, and does nothing
 * for a refused result.
 */
#include "editor/ajout.h"

#include "model/coord.h"
#include "model/cp1252.h"
#include "reglages/texte_couleur.h"
#include "sctfile/format_sct.h"

namespace {

constexpr std::string_view refus_element = "sélectionnez d'abord l'élément après lequel ajouter"_cp1252;
constexpr std::string_view refus_segment = "sélectionnez d'abord le segment après lequel continuer la route"_cp1252;

// Codes 6 to 11 have their own wording; any other code gets the last one.
std::string message_nom(int code)
{
    switch (code) {
    case 6: return "vous devez saisir un nom pour le SID";
    case 7: return "vous devez saisir un nom pour le STAR";
    case 8: return "vous devez saisir un nom pour le LOW AIRWAY";
    case 9: return "vous devez saisir un nom pour le HIGH AIRWAY";
    case 10: return "vous devez saisir un nom pour ARTCC";
    case 11: return "vous devez saisir un nom pour le LOW ARTCC";
    default: return "vous devez saisir un nom pour le ARTCC HIGH";
    }
}

std::size_t apres(std::int32_t ligne)
{
    return static_cast<std::size_t>(ligne);
}

// One line after the chosen element, or a refusal.
template <typename T, typename F>
t_ajout apres_l_element(const std::vector<T>& table, const t_selection& etat, F&& ligne)
{
    const T* e = element_designe(table, etat);
    if (!e)
        return refus<t_ajout>(refus_element);
    t_ajout a;
    a.point_insertion = apres(e->ligne);
    // The line is built only once an element was found, so a missing selection is reported first,
    // even when the coordinates are also wrong.
    if (const auto l = ligne())
        a.lignes_nouvelles.push_back(*l);
    else
        return refus<t_ajout>(message_erreur_coordonnees);
    return a;
}

// The line of a new VOR, NDB, fix or airport; nothing when its position does
// not convert.
std::optional<std::string> ligne_point(int code, const t_champs_edition& c)
{
    if (!lire_coord_ecrite(c.lat1, c.long1))
        return std::nullopt;
    return debut_ligne_point(code, c) + position_ecrite(c.lat1, c.long1) + fin_ligne_point(code, c);
}

std::optional<std::string> ligne_runway(const t_champs_edition& c)
{
    // Both ends must convert before anything is written.
    if (!lire_coord_ecrite(c.lat1, c.long1) || !lire_coord_ecrite(c.lat2, c.long2))
        return std::nullopt;
    return debut_ligne_runway(c) + position_ecrite(c.lat1, c.long1) + position_ecrite(c.lat2, c.long2) +
           commentaire_ecrit(c.commentaire);
}

// An empty section's new lines go right after its header; a text without
// the header gets it as its new last line. The header is found as the
// reader finds it, trailing blanks and letter case aside, so that the new
// lines are read.
void apres_l_entete(const t_texte& texte, t_section section, t_ajout& a)
{
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (section_de_l_entete(texte[i]) == section) {
            a.point_insertion = i + 1;
            return;
        }
    // The header will be appended at index `texte.size()`, so the new lines go just below it; a
    // 10-line text gets the header at index 10 and the lines at 11.
    a.entete = std::string(entete_section(section));
    a.point_insertion = texte.size() + 1;
}

// Each captured segment as one line: `premier` before the first, `suivants`
// before the others.
void lignes_de_segments(const std::vector<t_segment>& segments, std::string_view premier, std::string_view suivants,
                        std::string_view apres_points, t_ajout& a)
{
    for (const t_segment& s : segments) {
        // The first line is chosen by the emptiness of the output, so with no segments no line is
        // added at all.
        const std::string_view debut = a.lignes_nouvelles.empty() ? premier : suivants;
        a.lignes_nouvelles.push_back(std::string(debut) + texte_point(s.point1) + " " + texte_point(s.point2) +
                                     std::string(apres_points));
    }
}

t_ajout ajouter_route(const t_secteur& s, const t_selection& etat, const t_champs_edition& champs,
                      const std::vector<t_segment>& segments)
{
    const int code = code_de(etat.section_courante);
    const std::vector<ROUTE>& routes = routes_de(s, etat.section_courante);
    const std::size_t w = largeur_nom(code);
    const std::string blancs(w, ' ');
    t_ajout a;
    std::string prefixe;
    // Without a name, the lines continue an existing route after its chosen segment.
    if (champs.id1.empty()) {
        if (routes.empty())
            return refus<t_ajout>(message_nom(code));
        const t_segment* segment = segment_designe(s, etat);
        if (!segment)
            return refus<t_ajout>(refus_segment);
        // Blanks as wide as the name column keep the points aligned with named lines.
        prefixe = blancs;
        a.point_insertion = apres(segment->ligne);
    } else {
        prefixe = champ_fixe(champs.id1, w);
        if (routes.empty())
            apres_l_entete(s.texte_secteur, *section_du_code(code), a);
        else if (const ROUTE* r = element_designe(routes, etat))
            a.point_insertion = apres(r->points.back().ligne);
        else
            a.point_insertion = apres(routes.back().points.back().ligne);
    }
    // The named first line carries the name and a space; each later line carries the same width of
    // blanks and a space.
    lignes_de_segments(segments, prefixe + " ", blancs + " ", "", a);
    return a;
}

t_ajout ajouter_geo(const t_secteur& s, const t_selection& etat, const t_champs_edition& champs,
                    const std::vector<t_segment>& segments)
{
    t_ajout a;
    if (s.liste_geo.empty())
        apres_l_entete(s.texte_secteur, t_section::geo, a);
    else if (const GEO* g = ligne_geo_designee(s, etat))
        a.point_insertion = apres(g->ligne);
    else
        a.point_insertion = apres(s.liste_geo.back().ligne);
    // GEO lines have no leading name; the first field is added after the two points instead.
    lignes_de_segments(segments, "", "", " " + champs.id1, a);
    return a;
}

} // namespace

t_ajout preparer_ajout(const t_secteur& s, const t_selection& etat, const t_champs_edition& champs,
                       const std::vector<t_segment>& segments_saisis)
{
    const int code = code_de(etat.section_courante);
    // Shared by the four point sections, which differ only in the table searched.
    const auto point = [&](const auto& table) {
        return apres_l_element(table, etat, [&] { return ligne_point(code, champs); });
    };
    switch (code) {
    case 1: return point(s.liste_vor);
    case 2: return point(s.liste_ndb);
    case 3: return point(s.liste_fixes);
    case 4: return point(s.liste_airport);
    case code_runway: return apres_l_element(s.liste_runway, etat, [&] { return ligne_runway(champs); });
    case code_geo: return ajouter_geo(s, etat, champs, segments_saisis);
    case code_define:
        return apres_l_element(s.liste_define, etat, [&] {
            // A DEFINE line always builds, so it is refused only when no element was chosen.
            return std::optional<std::string>("#define " + champs.id1 + " " + ecrire_couleur(champs.couleur_id3));
        });
    default:
        if (est_code_route(code))
            return ajouter_route(s, etat, champs, segments_saisis);
        // A section with no known way to add is refused with an empty message.
        return refus<t_ajout>("");
    }
}

void appliquer_ajout(t_texte& texte, const t_ajout& ajout)
{
    if (ajout.refuse)
        return;
    // The header is pushed before inserting, since a `point_insertion` of size+1 counts on it
    // being there.
    if (ajout.entete)
        texte.push_back(*ajout.entete);
    texte.inserer(ajout.point_insertion, ajout.lignes_nouvelles);
}
