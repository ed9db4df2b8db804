/*
 * Builds what the editor shows for a selection from the sector's tables and its text. Coordinate
 * fields are taken from the words of the element's own line when those words still convert to the
 * stored position, so the user sees the text as written; otherwise the file form is used. Line
 * numbers stored in elements are 1-based while the line map is 0-based, and texte_ligne and
 * ligne_de_tete convert between the two. Of the selection state passed in, only montrer_nature
 * changes anything: it rebuilds the list of displayed GEO lines that ligne_geo_affichee reads
 * later.
 */
#include "editor/selection.h"

#include "editor/liste_elements.h"
#include "model/chaines.h"
#include "model/coord.h"
#include "model/cp1252.h"
#include "sctfile/format_sct.h"
#include "sctfile/commentaire_import.h"
#include "sctfile/noms_complets.h"

#include <iterator>

namespace {

// 1-based line `ligne` of the text; empty outside it.
std::string_view texte_ligne(const t_secteur& s, std::int32_t ligne)
{
    if (ligne <= 0 || static_cast<std::size_t>(ligne) > s.texte_secteur.size())
        return {};
    return s.texte_secteur[static_cast<std::size_t>(ligne - 1)];
}

void position1(t_champs& c, std::string_view ligne, t_coord p)
{
    // Exactly one point is passed, so front() is its text.
    t_texte_coord t = std::move(textes_positions(ligne, {p}).front());
    c.lat1 = std::move(t.lat);
    c.long1 = std::move(t.lon);
}

void positions(t_champs& c, std::string_view ligne, t_coord p1, t_coord p2)
{
    std::vector<t_texte_coord> t = textes_positions(ligne, {p1, p2});
    c.lat1 = std::move(t[0].lat);
    c.long1 = std::move(t[0].lon);
    c.lat2 = std::move(t[1].lat);
    c.long2 = std::move(t[1].lon);
}

// VOR and NDB entries share the VOR type; id2 holds the frequency, and the section decides how the
// name is shown.
t_element_montre navaid_montre(const t_secteur& s, const VOR& v, t_section section)
{
    const std::string nom(nom_montre(v, section));
    t_element_montre m{.champs = {}, .ligne = v.ligne, .centre = v.position, .entree = nom};
    m.champs.id1 = nom;
    m.champs.id2 = v.frequence;
    position1(m.champs, texte_ligne(s, v.ligne), v.position);
    m.champs.commentaire = commentaire_de_la_source(v.commentaire);
    return m;
}

const std::vector<ROUTE>* routes_de(const t_secteur& s, t_section section)
{
    // Sections that are not routes give nullptr instead of looking up a table.
    return est_section_route(section) ? table_routes(s, section) : nullptr;
}

// Whether the line map entry's index lies within its table. For a route, both the route and its
// segment (index_point) must exist.
bool existe(const t_secteur& s, const t_lignesecteur& e)
{
    const auto dans = [](const auto& table, std::int32_t i) { return element(table, i) != nullptr; };
    switch (e.section) {
    case t_section::vor: return dans(s.liste_vor, e.index);
    case t_section::ndb: return dans(s.liste_ndb, e.index);
    case t_section::fixes: return dans(s.liste_fixes, e.index);
    case t_section::airport: return dans(s.liste_airport, e.index);
    case t_section::runway: return dans(s.liste_runway, e.index);
    case t_section::geo: return dans(s.liste_geo, e.index);
    case t_section::define: return dans(s.liste_define, e.index);
    default: {
        // Any other section for which table_routes yields no table counts as not existing.
        const std::vector<ROUTE>* routes = table_routes(s, e.section);
        const ROUTE* r = routes ? element(*routes, e.index) : nullptr;
        return r && dans(r->points, e.index_point);
    }
    }
}

} // namespace

std::string etiquette_ligne(std::int32_t ligne)
{
    return "ligne secteur:" + std::to_string(ligne);
}

std::string etiquette_texte(std::ptrdiff_t index_selectionne)
{
    // Index -1 shows "ligne 0", and index 0 shows "ligne 1".
    return "ligne " + std::to_string(index_selectionne < 0 ? 0 : index_selectionne + 1);
}

std::string texte_segment(t_coord point1, t_coord point2)
{
    const t_texte_coord a = ecrire_coord(point1);
    const t_texte_coord b = ecrire_coord(point2);
    return a.lat + " " + a.lon + " " + b.lat + " " + b.lon;
}

std::string texte_de_liste(std::string_view texte)
{
    if (texte.size() <= longueur_affichee)
        return std::string(texte);
    // "…" is one byte in Windows-1252.
    return std::string(texte.substr(0, longueur_affichee)) + "…"_cp1252;
}

std::int32_t premiere_entree(const std::vector<std::string>& liste, std::string_view texte)
{
    // Each entry is compared in its shown, possibly shortened form, so an entry over
    // longueur_affichee bytes matches the text its list displays.
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (egal_sans_casse(texte_de_liste(liste[i]), texte))
            return static_cast<std::int32_t>(i);
    return -1;
}

std::vector<t_texte_coord> textes_positions(std::string_view ligne, std::initializer_list<t_coord> points)
{
    // The words before the comment.
    const std::vector<std::string_view> mots = ::mots(ligne.substr(0, ligne.find(';')));
    std::vector<t_texte_coord> textes;
    textes.reserve(points.size());
    std::size_t suivant = 0;
    for (const t_coord p : points) {
        std::optional<std::size_t> trouve;
        // Each adjacent word pair is tried, starting after the previous point's words, so equal
        // positions match distinct texts. With words name, lat, lon, the pair at 1 matches and the
        // next search starts at 3.
        for (std::size_t i = suivant; i + 1 < mots.size() && !trouve; ++i)
            if (lire_coord(mots[i], mots[i + 1]) == std::optional<t_coord>(p))
                trouve = i;
        if (trouve) {
            textes.push_back({std::string(mots[*trouve]), std::string(mots[*trouve + 1])});
            suivant = *trouve + 2;
        } else {
            // No pair converts to the position, as for a named point, so the position is written
            // in file form.
            textes.push_back(ecrire_coord(p));
        }
    }
    return textes;
}

t_champs champs_positions(std::string_view ligne, t_coord point1, t_coord point2)
{
    t_champs c;
    positions(c, ligne, point1, point2);
    return c;
}

std::optional<t_element_montre> element_montre(const t_secteur& s, int code, std::int32_t index)
{
    // Codes 1 to 4 are VOR, NDB, fixes and airports, and code_runway is runways. Any other code,
    // or an index outside the table, gives nothing.
    switch (code) {
    case 1:
        if (const VOR* v = element(s.liste_vor, index))
            return navaid_montre(s, *v, t_section::vor);
        break;
    case 2:
        if (const VOR* v = element(s.liste_ndb, index))
            return navaid_montre(s, *v, t_section::ndb);
        break;
    case 3:
        if (const FIXE* f = element(s.liste_fixes, index)) {
            const std::string nom(nom_montre(*f, t_section::fixes));
            t_element_montre m{.champs = {}, .ligne = f->ligne, .centre = f->position, .entree = nom};
            m.champs.id1 = nom;
            position1(m.champs, texte_ligne(s, f->ligne), f->position);
            m.champs.commentaire = commentaire_de_la_source(f->commentaire);
            return m;
        }
        break;
    case 4:
        if (const Airport* a = element(s.liste_airport, index)) {
            const std::string nom(nom_montre(*a, t_section::airport));
            t_element_montre m{.champs = {}, .ligne = a->ligne, .centre = a->position, .entree = nom};
            m.champs.id1 = nom;
            m.champs.id2 = a->frequence;
            m.champs.id3 = a->classe;
            position1(m.champs, texte_ligne(s, a->ligne), a->position);
            m.champs.commentaire = commentaire_de_la_source(a->commentaire);
            return m;
        }
        break;
    case code_runway:
        if (const RUNWAY* r = element(s.liste_runway, index)) {
            // The view centres on the first runway end; the list entry joins both numbers, as in
            // "09-27".
            t_element_montre m{
                .champs = {}, .ligne = r->ligne, .centre = r->extremite1, .entree = r->numero1 + "-" + r->numero2};
            m.champs.id1 = r->numero1;
            m.champs.id2 = r->numero2;
            m.champs.id3 = r->cap1;
            m.champs.id4 = r->cap2;
            positions(m.champs, texte_ligne(s, r->ligne), r->extremite1, r->extremite2);
            m.champs.commentaire = commentaire_de_la_source(r->commentaire);
            return m;
        }
        break;
    default: break;
    }
    return std::nullopt;
}

const ROUTE* route_courante(const t_secteur& s, const t_selection& sel)
{
    const std::vector<ROUTE>* routes = routes_de(s, sel.section_courante);
    return routes ? element(*routes, sel.element_courant) : nullptr;
}

std::vector<std::string> textes_segments(const ROUTE& route)
{
    std::vector<std::string> textes;
    textes.reserve(route.points.size());
    for (const t_segment& segment : route.points)
        textes.push_back(texte_segment(segment.point1, segment.point2));
    return textes;
}

t_nature_montree montrer_nature(const t_secteur& s, t_selection& sel, const std::string& nature)
{
    // Clearing first means no line of a previously shown nature stays listed.
    sel.lignes_geo_affichees.vider();
    sel.nature_courante = nature;
    sel.segment_choisi = false;
    t_nature_montree montree;
    for (std::size_t k = 0; k < s.liste_geo.size(); ++k) {
        const GEO& g = s.liste_geo[k];
        if (g.nom_couleur != nature)
            continue;
        montree.segments.push_back(texte_segment(g.point1, g.point2));
        sel.lignes_geo_affichees.ajouter(static_cast<std::int32_t>(k), s.liste_geo.size());
        // These are overwritten at each match, so the last matching line gives the colour and
        // detail. With no match, couleur stays empty and index_detail stays -1.
        montree.couleur = g.couleur;
        montree.index_detail = g.index_detail;
    }
    return montree;
}

std::optional<std::int32_t> ligne_geo_affichee(const t_secteur& s, const t_selection& sel, int rang)
{
    const std::vector<std::int32_t>& lignes = sel.lignes_geo_affichees.lignes();
    if (rang < 0 || static_cast<std::size_t>(rang) >= lignes.size())
        return std::nullopt;
    const std::int32_t k = lignes[static_cast<std::size_t>(rang)];
    // The recorded index is checked against the current GEO table before it is returned.
    if (!element(s.liste_geo, k))
        return std::nullopt;
    return k;
}

t_sens_ligne sens_de_la_ligne(const t_secteur& s, const t_noms_sections& noms, std::size_t ligne)
{
    if (ligne >= s.lignes_secteur.size())
        return {};
    const t_lignesecteur& e = s.lignes_secteur[ligne];
    if (!existe(s, e))
        return {};
    // Codes are searched from code_geo down to 1, so when the settings give two codes the same
    // name, the higher code wins.
    for (int k = code_geo; k >= 1; --k)
        if (noms[static_cast<std::size_t>(k)] == texte_section(e.section))
            return {k, e.index, e.index_point};
    // A DEFINE line that matched no name still gets code_define.
    if (e.section == t_section::define)
        return {code_define, e.index, e.index_point};
    return {};
}

std::optional<std::size_t> ligne_de_tete(const t_secteur& s, t_section section)
{
    if (section != t_section::define)
        return ligne_de_l_entete(s.texte_secteur, section);
    // The table's line is 1-based and the result 0-based. A first define whose line is below 1
    // gives nothing.
    if (s.liste_define.empty() || s.liste_define.front().ligne < 1)
        return std::nullopt;
    return static_cast<std::size_t>(s.liste_define.front().ligne - 1);
}
