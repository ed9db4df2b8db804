/*
 * Edits the [GEO] lines of the ground map by rewriting fixed columns in the records' text lines. A
 * text line is mapped to its record by binary search over liste_geo, which relies on the records'
 * 1-based line numbers being in increasing order, and the record is widened to its chained run
 * with geo_enchaines. Each edit stages its replacements, insertions and removals in a
 * t_brouillon_sol over the sector's text. It returns them as one named t_retouche_sol, or returns
 * a refusal with a message.
 */
#include "editor/carte_sol_geo.h"

#include "editor/ajout.h"
#include "editor/lignes_edition.h"
#include "model/chaines.h"
#include "model/cp1252.h"
#include "sctfile/colonnes_sct.h"

#include <algorithm>

namespace {

constexpr std::string_view ligne_inexistante = "cette ligne GEO n'existe pas";
constexpr std::string_view sommet_inexistant = "ce sommet n'existe pas";

std::string_view couleur_de(std::string_view ligne)
{
    return rogner(colonnes_jusqu_a_la_fin(ligne, colonnes_geo.couleur));
}

std::size_t index_ligne(const GEO& g)
{
    // Record lines are 1-based, while the text is indexed from 0.
    return static_cast<std::size_t>(g.ligne - 1);
}

std::string avec_champ(std::string_view ligne, const t_champ& champ, std::string_view texte)
{
    // Field columns are 1-based, hence premiere - 1; the span replaced is the field's width,
    // whatever the length of `texte`.
    std::string r = complete(ligne, champ.derniere);
    r.replace(champ.premiere - 1, champ.largeur(), texte);
    return r;
}

// The line of the record read from text line `ligne`.
std::optional<t_ligne_geo> ligne_designee(const t_secteur& s, std::size_t ligne)
{
    const auto i = geo_de_la_ligne(s, ligne);
    if (!i)
        return std::nullopt;
    return ligne_geo_de(s, *i);
}

} // namespace

std::optional<std::size_t> geo_de_la_ligne(const t_secteur& s, std::size_t ligne)
{
    // A line that holds no record, such as a comment or a header, gives nothing.
    const auto g = std::ranges::lower_bound(s.liste_geo, ligne, {}, index_ligne);
    if (g == s.liste_geo.end() || index_ligne(*g) != ligne)
        return std::nullopt;
    return static_cast<std::size_t>(g - s.liste_geo.begin());
}

bool geo_enchaines(const t_secteur& s, std::size_t i)
{
    if (i + 1 >= s.liste_geo.size())
        return false;
    const GEO& a = s.liste_geo[i];
    const GEO& b = s.liste_geo[i + 1];
    return b.ligne == a.ligne + 1 && a.point2 == b.point1 &&
           egal_sans_casse(couleur_de(s.texte_secteur[index_ligne(a)]), couleur_de(s.texte_secteur[index_ligne(b)]));
}

t_ligne_geo ligne_geo_de(const t_secteur& s, std::size_t index)
{
    std::size_t premier = index;
    // Walks back and then forward while the records chain; a record standing alone gives nombre 1.
    while (premier > 0 && geo_enchaines(s, premier - 1))
        --premier;
    std::size_t dernier = index;
    while (geo_enchaines(s, dernier))
        ++dernier;
    return {premier, dernier + 1 - premier};
}

std::vector<t_coord> sommets_ligne_geo(const t_secteur& s, const t_ligne_geo& l)
{
    std::vector<t_coord> r;
    for (std::size_t i = l.premier; i < l.premier + l.nombre; ++i)
        r.push_back(s.liste_geo[i].point1);
    // A line of n records has n + 1 corners, so `l` must hold at least one record.
    r.push_back(s.liste_geo[l.premier + l.nombre - 1].point2);
    return r;
}

t_retouche_sol deplacer_sommet_geo(const t_secteur& s, std::size_t ligne, std::size_t sommet, t_coord c)
{
    const auto l = ligne_designee(s, ligne);
    if (!l)
        return refus_sol(std::string(ligne_inexistante));
    // Corner k lies between record k - 1 and record k. k may equal nombre, the end of the last
    // record, so only a larger index is refused.
    if (sommet > l->nombre)
        return refus_sol(std::string(sommet_inexistant));
    const std::string point = texte_point(c);
    t_brouillon_sol b(s.texte_secteur);
    // The first corner has no record before it and the last has none after it, so an end corner
    // rewrites one field and an inner corner rewrites two.
    if (sommet > 0) {
        const std::size_t avant = index_ligne(s.liste_geo[l->premier + sommet - 1]);
        b.remplacer(avant, avec_champ(s.texte_secteur[avant], colonnes_geo.point2, point));
    }
    if (sommet < l->nombre) {
        const std::size_t apres = index_ligne(s.liste_geo[l->premier + sommet]);
        b.remplacer(apres, avec_champ(s.texte_secteur[apres], colonnes_geo.point1, point));
    }
    return b.retouche("déplacement sommet"_cp1252);
}

t_retouche_sol inserer_sommet_geo(const t_secteur& s, std::size_t ligne, std::size_t arete, t_coord c)
{
    const auto l = ligne_designee(s, ligne);
    if (!l)
        return refus_sol(std::string(ligne_inexistante));
    if (arete >= l->nombre)
        return refus_sol(std::string(sommet_inexistant));
    const std::size_t i = index_ligne(s.liste_geo[l->premier + arete]);
    const std::string_view avant = s.texte_secteur[i];
    const std::string point = texte_point(c);
    t_brouillon_sol b(s.texte_secteur);
    // Example: edge 2, drawn by a record from A to B, becomes A to c on its own line and c to B on
    // a copy inserted after it. The copy keeps the rest of the line, colour included.
    b.remplacer(i, avec_champ(avant, colonnes_geo.point2, point));
    b.inserer_apres(i, avec_champ(avant, colonnes_geo.point1, point));
    return b.retouche("insertion sommet");
}

t_retouche_sol supprimer_sommet_geo(const t_secteur& s, std::size_t ligne, std::size_t sommet)
{
    const auto l = ligne_designee(s, ligne);
    if (!l)
        return refus_sol(std::string(ligne_inexistante));
    if (sommet > l->nombre)
        return refus_sol(std::string(sommet_inexistant));
    // nombre counts records, so a single record, with its two corners, is refused.
    if (l->nombre < 2)
        return refus_sol("une ligne garde au moins deux sommets");
    const auto ligne_du = [&](std::size_t k) { return index_ligne(s.liste_geo[l->premier + k]); };
    t_brouillon_sol b(s.texte_secteur);
    // An end corner removes the first or last record outright, and the neighbouring corner becomes
    // the line's new end.
    if (sommet == 0 || sommet == l->nombre) {
        b.supprimer(ligne_du(sommet == 0 ? 0 : l->nombre - 1));
    } else {
        // The record before the corner takes the end of the one after it.
        const std::size_t avant = ligne_du(sommet - 1);
        const std::size_t apres = ligne_du(sommet);
        // The field text of the record after is copied as it stands, so a point name stays a name.
        b.remplacer(avant, avec_champ(s.texte_secteur[avant], colonnes_geo.point2,
                                      colonnes_geo.point2.dans(s.texte_secteur[apres])));
        b.supprimer(apres);
    }
    return b.retouche("suppression sommet");
}

t_retouche_sol supprimer_ligne_geo(const t_secteur& s, std::size_t ligne)
{
    const auto l = ligne_designee(s, ligne);
    if (!l)
        return refus_sol(std::string(ligne_inexistante));
    t_brouillon_sol b(s.texte_secteur);
    for (std::size_t k = 0; k < l->nombre; ++k)
        b.supprimer(index_ligne(s.liste_geo[l->premier + k]));
    return b.retouche("suppression ligne GEO");
}

t_retouche_sol ajouter_ligne_geo(const t_secteur& s, const std::vector<t_coord>& sommets, std::string_view nature)
{
    if (sommets.size() < 2)
        return refus_sol("une ligne a au moins deux sommets");
    std::vector<t_segment> segments;
    // n corners give n - 1 records, each running from one corner to the next.
    for (std::size_t k = 0; k + 1 < sommets.size(); ++k)
        segments.push_back({.point1 = sommets[k], .point2 = sommets[k + 1]});
    t_selection etat;
    etat.section_courante = t_section::geo;
    // preparer_ajout runs as if the [GEO] section were selected with no current segment and
    // `nature` were passed as id1; its placement decides where the records go.
    etat.segment_courant = -1;
    const t_ajout a = preparer_ajout(s, etat, {.id1 = std::string(nature)}, segments);
    // A refusal carries the first message, or an empty one if there is none.
    if (a.refuse)
        return refus_sol(a.messages.empty() ? std::string() : a.messages.front());
    t_retouche_sol r;
    r.nom = "ajout ligne GEO";
    // When preparer_ajout also makes a header, the header and the records go at the end of the
    // text; otherwise they go at its insertion point.
    r.premiere = a.entete ? s.texte_secteur.size() : a.point_insertion;
    if (a.entete)
        r.lignes.push_back(*a.entete);
    r.lignes.insert(r.lignes.end(), a.lignes_nouvelles.begin(), a.lignes_nouvelles.end());
    return r;
}
