/*
 * Locates the latitude and longitude tokens of region corners and label positions in the text's
 * lines, checked against what the reader already parsed into t_regions, and rebuilds a line around
 * new coordinate text. region_ecrite and label_ecrit find their object by binary search on its
 * line, which relies on the parsed lists being ordered by line, then split lines into tokens with
 * decouper_libre. The rewriting functions take the byte offsets found this way and splice in only
 * the two tokens. fin_de_section_sol tells where new ground map lines may be appended.
 */
#include "editor/carte_sol_ecrite.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_jetons.h"

#include <algorithm>

namespace {

t_point_ecrit point_des_jetons(std::size_t ligne, const t_jeton& a, const t_jeton& b, t_coord position)
{
    // Token columns are 1-based, so one is taken off to get byte offsets; each end offset is the
    // one just past its token.
    return {ligne,   a.colonne - 1, a.colonne - 1 + a.texte.size(), b.colonne - 1, b.colonne - 1 + b.texte.size(),
            position};
}

// A line that carries nothing in a ground map section: blank, a comment, a
// "#define".
bool sans_donnee(const t_ligne_libre& l)
{
    return l.jetons.empty() || l.jetons.front().texte.front() == '#';
}

bool est_nom_de_region(const t_ligne_libre& l)
{
    return !l.jetons.empty() && egal_sans_casse(l.jetons.front().texte, "REGIONNAME");
}

// The line with data nearest above `ligne` in its section, and its tokens.
std::optional<std::size_t> donnee_au_dessus(const t_texte& texte, std::size_t ligne, t_ligne_libre& libre)
{
    // Counts down from the line just above `ligne`. It stops with nothing at a section header, so
    // a name is never taken from another section.
    for (std::size_t i = ligne; i-- > 0;) {
        if (commence_une_section(texte[i]))
            return std::nullopt;
        decouper_libre(texte[i], libre);
        if (!sans_donnee(libre))
            return i;
    }
    return std::nullopt;
}

// The next line below `ligne` that starts another polygon of the section.
bool polygone_en_dessous(const t_texte& texte, std::size_t ligne, t_ligne_libre& libre)
{
    for (std::size_t i = ligne + 1; i < texte.size(); ++i) {
        if (commence_une_section(texte[i]))
            return false;
        decouper_libre(texte[i], libre);
        if (!sans_donnee(libre))
            return !est_nom_de_region(libre);
    }
    return false;
}

std::string avec_point(std::string_view ligne, const t_point_ecrit& p, std::string_view lat, std::string_view lon)
{
    // The offsets of `p` index the line the point was read from, so `ligne` must be that line.
    std::string r(ligne.substr(0, p.lat));
    r += lat;
    r += ligne.substr(p.fin_lat, p.lon - p.fin_lat);
    r += lon;
    r += ligne.substr(p.fin_lon);
    return r;
}

} // namespace

std::optional<t_region_ecrite> region_ecrite(const t_texte& texte, const t_regions& regions, std::size_t ligne)
{
    // A line that is not exactly some polygon's colour line gives nothing.
    const auto p = std::ranges::lower_bound(regions.polygones, ligne, {}, &t_polygone_region::ligne);
    if (p == regions.polygones.end() || p->ligne != ligne)
        return std::nullopt;
    t_ligne_libre libre;
    t_region_ecrite r;
    // A readable polygon is its colour line and then lines of one point each
    // up to the next line with other data.
    for (std::size_t i = ligne; i < texte.size() && r.sommets.size() < p->nombre_sommets; ++i) {
        if (i > ligne && commence_une_section(texte[i]))
            break;
        decouper_libre(texte[i], libre);
        if (sans_donnee(libre))
            continue;
        if (est_nom_de_region(libre))
            break;
        // On the colour line the first token is the colour, so the point is tokens 1 and 2; on the
        // following lines it is tokens 0 and 1. Any other token count ends the walk early, and the
        // count check below then refuses the polygon.
        const std::size_t premier = i == ligne ? 1 : 0;
        if (libre.jetons.size() != premier + 2)
            break;
        // The position is taken from the parsed corners, in the same order, not from the text.
        r.sommets.push_back(point_des_jetons(i, libre.jetons[premier], libre.jetons[premier + 1],
                                             regions.sommets[p->premier_sommet + r.sommets.size()]));
    }
    // Fewer readable lines than parsed corners means the text and the parse disagree, so there is
    // nothing to rewrite.
    if (r.sommets.size() != p->nombre_sommets)
        return std::nullopt;
    const auto nom = donnee_au_dessus(texte, ligne, libre);
    if (nom && est_nom_de_region(libre) && !polygone_en_dessous(texte, r.derniere(), libre))
        r.ligne_nom = nom;
    return r;
}

std::optional<t_point_ecrit> label_ecrit(const t_texte& texte, const t_regions& regions, std::size_t ligne)
{
    const auto l = std::ranges::lower_bound(regions.labels, ligne, {}, &t_label::ligne);
    if (l == regions.labels.end() || l->ligne != ligne)
        return std::nullopt;
    t_ligne_libre libre;
    // The label's point is taken from tokens 1 and 2, after its first token.
    decouper_libre(texte[ligne], libre, true);
    return point_des_jetons(ligne, libre.jetons[1], libre.jetons[2], l->position);
}

std::optional<std::string> premiere_couleur_des_regions(const t_texte& texte, const t_regions& regions)
{
    if (regions.polygones.empty())
        return std::nullopt;
    t_ligne_libre libre;
    decouper_libre(texte[regions.polygones.front().ligne], libre);
    // The colour name is the first token of the first polygon's colour line.
    return std::string(libre.jetons.front().texte);
}

std::string point_reecrit(std::string_view ligne, const t_point_ecrit& p, t_coord c)
{
    const t_texte_coord t = ecrire_coord(c);
    return avec_point(ligne, p, t.lat, t.lon);
}

std::string point_decale(std::string_view ligne, const t_point_ecrit& p, double dlat, double dlon)
{
    // Re-reading the written tokens in double precision means that an axis shifted by 0 gets back
    // its exact written value rather than the float rounding of it. The float position is used
    // when the tokens don't read or, cast to float, differ from it.
    auto exacte = lire_coord_exacte(ligne.substr(p.lat, p.fin_lat - p.lat), ligne.substr(p.lon, p.fin_lon - p.lon));
    if (!exacte || t_coord{static_cast<float>(exacte->first), static_cast<float>(exacte->second)} != p.position)
        exacte = std::pair<double, double>{p.position.lat, p.position.lon};
    std::string lat;
    std::string lon;
    ajouter_une_coord(lat, exacte->first + dlat, 'N', 'S');
    ajouter_une_coord(lon, exacte->second + dlon, 'E', 'W');
    return avec_point(ligne, p, lat, lon);
}

std::string point_recopie(std::string_view ligne, const t_point_ecrit& p, std::string_view autre,
                          const t_point_ecrit& q)
{
    // The other line's tokens are copied as text, so a shared corner keeps exactly the same
    // spelling, whether a name or coordinates.
    return avec_point(ligne, p, autre.substr(q.lat, q.fin_lat - q.lat), autre.substr(q.lon, q.fin_lon - q.lon));
}

bool est_ligne_nom_de_region(std::string_view ligne)
{
    t_ligne_libre libre;
    decouper_libre(ligne, libre);
    return est_nom_de_region(libre);
}

std::optional<std::size_t> fin_de_section_sol(const t_texte& texte, std::string_view entete)
{
    std::optional<std::size_t> fin;
    bool dedans = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const std::string_view l = texte[i];
        if (commence_une_section(l)) {
            // Every header switches `dedans`. A matching header sets `fin` to the header itself,
            // so an empty section still gives its header line, and a later section with the same
            // header takes over.
            dedans = egal_sans_casse(rogner(l), entete);
            if (dedans)
                fin = i;
            continue;
        }
        // Only non-blank lines move `fin`, so the blank lines at the end of a section are not
        // counted.
        if (dedans && !est_vide_apres_rognage(l))
            fin = i;
    }
    return fin;
}
