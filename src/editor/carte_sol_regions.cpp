/*
 * Writes the changes of regions and labels as line patches built with `t_brouillon_sol`. It reads
 * each element's written layout through `region_ecrite` or `label_ecrit`, so only the columns of
 * the changed tokens are rewritten and the spacing around them stays. Every change first checks
 * that the element can still be read, and otherwise refuses it with a French message. A new region
 * or label copies the layout of the last existing one. It goes after the last line of the last
 * section of its kind, or under a new header at the end of the text.
 */
#include "editor/carte_sol_regions.h"

#include "editor/carte_sol_ecrite.h"
#include "model/coord.h"
#include "model/cp1252.h"
#include "sctfile/couleurs_geo.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_jetons.h"

#include <algorithm>

namespace {

constexpr std::string_view region_illisible = "cette région n'a pu être lue : elle n'est pas modifiée"_cp1252;
constexpr std::string_view label_illisible = "cette étiquette n'a pu être lue : elle n'est pas modifiée"_cp1252;
constexpr std::string_view sommet_inexistant = "ce sommet n'existe pas";

// The text from column `debut` up to but not including `fin`, both 0-based.
std::string_view morceau(std::string_view ligne, std::size_t debut, std::size_t fin)
{
    return ligne.substr(debut, fin - debut);
}

// How the lines of the regions are laid out: what stands before and between
// their tokens. A corner line whose latitude stands under the colour line's,
// after blanks alone, is aligned: a new region's corners are aligned under
// its own colour line.
struct t_modele_region {
    // The defaults, used when no region can be read, put the colour at the start of the line, one
    // blank between tokens, and the corners aligned.
    std::string retrait_couleur;
    bool aligne = true;
    std::size_t colonne_lat = 0;
    std::string apres_couleur = " ";
    std::string entre_couleur = " ";
    std::string retrait_sommet;
    std::string entre_sommet = " ";
};

t_modele_region modele_region(const t_texte& texte, const t_regions& regions)
{
    t_modele_region m;
    if (regions.polygones.empty())
        return m;
    // The last region gives the layout: its entry 0 is the point on the colour line, entry 1 the
    // first corner line.
    const auto r = region_ecrite(texte, regions, regions.polygones.back().ligne);
    if (!r)
        return m;
    const t_point_ecrit& c = r->sommets[0];
    const t_point_ecrit& v = r->sommets[1];
    const std::string_view lc = texte[c.ligne];
    const std::string_view lv = texte[v.ligne];
    t_ligne_libre libre;
    decouper_libre(lc, libre);
    const t_jeton& couleur = libre.jetons.front();
    // Token columns are 1-based, hence the `- 1` wherever one is used as an index.
    m.retrait_couleur = lc.substr(0, couleur.colonne - 1);
    m.apres_couleur = morceau(lc, couleur.colonne - 1 + couleur.texte.size(), c.lat);
    m.entre_couleur = morceau(lc, c.fin_lat, c.lon);
    m.retrait_sommet = lv.substr(0, v.lat);
    m.entre_sommet = morceau(lv, v.fin_lat, v.lon);
    // Aligned only when the first corner line's latitude starts at the same column as the colour
    // line's and only blanks precede it.
    m.aligne = v.lat == c.lat && m.retrait_sommet.find_first_not_of(' ') == std::string::npos;
    m.colonne_lat = c.lat;
    return m;
}

std::vector<std::string> lignes_de_region(const t_modele_region& m, const t_nouvelle_region& n)
{
    std::string debut = m.retrait_couleur + n.couleur;
    if (m.aligne)
        debut.append(std::max(m.colonne_lat, debut.size() + 1) - debut.size(), ' ');
    else
        debut += m.apres_couleur;
    // Aligned corner lines are indented by the first line's width, so their latitudes stand under
    // its latitude.
    const std::string retrait = m.aligne ? std::string(debut.size(), ' ') : m.retrait_sommet;
    std::vector<std::string> lignes;
    for (const t_coord c : n.sommets) {
        const t_texte_coord t = ecrire_coord(c);
        const bool premier = lignes.empty();
        // The first corner shares the colour line; the others each get a line of their own.
        lignes.push_back((premier ? debut : retrait) + t.lat + (premier ? m.entre_couleur : m.entre_sommet) + t.lon);
    }
    return lignes;
}

// "REGIONNAME" and what separates it from the name on the nearest such line
// above line `avant`.
std::string debut_nom_de_region(const t_texte& texte, std::size_t avant)
{
    t_ligne_libre libre;
    for (std::size_t i = avant; i-- > 0;) {
        if (!est_ligne_nom_de_region(texte[i]))
            continue;
        decouper_libre(texte[i], libre);
        if (libre.jetons.size() < 2)
            continue;
        return std::string(texte[i].substr(0, libre.jetons[1].colonne - 1));
    }
    return "REGIONNAME ";
}

// The lines of a new element after the last line of its last section, or
// under its header added at the end of the text.
t_retouche_sol ajouter_en_fin_de_section(const t_texte& texte, std::string_view entete, std::vector<std::string> lignes,
                                         std::string nom)
{
    const auto fin = fin_de_section_sol(texte, entete);
    if (fin) {
        t_brouillon_sol b(texte);
        // Each line is inserted after the same line `*fin`; `inserer_apres` appends, so the lines
        // keep their order.
        for (std::string& l : lignes)
            b.inserer_apres(*fin, std::move(l));
        return b.retouche(std::move(nom));
    }
    t_retouche_sol r;
    r.nom = std::move(nom);
    // With no such section, a pure insertion at the end of the text (nothing taken out): the
    // header, then the lines.
    r.premiere = texte.size();
    r.lignes.emplace_back(entete);
    r.lignes.insert(r.lignes.end(), std::make_move_iterator(lignes.begin()), std::make_move_iterator(lignes.end()));
    return r;
}

bool couleur_connue(const t_secteur& s, std::string_view couleur)
{
    // Refused when empty, when it holds a separator, or when it reads as a coordinate. Otherwise
    // it is known when the [DEFINE] and detail colours resolve it to a non-empty name.
    if (couleur.empty() || std::ranges::any_of(couleur, est_separateur) || ressemble_a_une_coord(couleur))
        return false;
    const t_couleurs_geo couleurs(s.liste_detail, s.liste_define);
    return !couleurs.resoudre(couleur).nom.empty();
}

// Why a label of this text and colour cannot be written.
std::optional<t_retouche_sol> refus_label(const t_secteur& s, std::string_view texte, std::string_view couleur)
{
    // The label's text is written between double quotes.
    if (texte.find('"') != std::string_view::npos)
        return refus_sol("le texte d'une étiquette ne peut contenir de guillemet"_cp1252);
    if (!couleur_connue(s, couleur))
        return refus_sol("couleur inconnue : " + std::string(couleur));
    return std::nullopt;
}

} // namespace

t_retouche_sol deplacer_sommet_region(const t_texte& texte, const t_regions& regions, std::size_t region,
                                      std::size_t sommet, t_coord c)
{
    const auto r = region_ecrite(texte, regions, region);
    if (!r)
        return refus_sol(std::string(region_illisible));
    if (sommet >= r->sommets.size())
        return refus_sol(std::string(sommet_inexistant));
    const t_point_ecrit& p = r->sommets[sommet];
    t_brouillon_sol b(texte);
    // Only the coordinate columns of that one line change.
    b.remplacer(p.ligne, point_reecrit(texte[p.ligne], p, c));
    return b.retouche("déplacement sommet"_cp1252);
}

t_retouche_sol deplacer_region(const t_texte& texte, const t_regions& regions, std::size_t region, double dlat,
                               double dlon)
{
    const auto r = region_ecrite(texte, regions, region);
    if (!r)
        return refus_sol(std::string(region_illisible));
    t_brouillon_sol b(texte);
    for (const t_point_ecrit& p : r->sommets)
        b.remplacer(p.ligne, point_decale(texte[p.ligne], p, dlat, dlon));
    return b.retouche("déplacement région"_cp1252);
}

t_retouche_sol inserer_sommet_region(const t_texte& texte, const t_regions& regions, std::size_t region,
                                     std::size_t arete, t_coord c)
{
    const auto r = region_ecrite(texte, regions, region);
    if (!r)
        return refus_sol(std::string(region_illisible));
    // Edge `arete` runs from corner `arete` to the next, the last one closing the polygon. The new
    // line goes after corner `arete`'s line, so the new corner becomes corner `arete + 1`.
    if (arete >= r->sommets.size())
        return refus_sol(std::string(sommet_inexistant));
    // A corner line of the region near the edge gives the layout.
    const t_point_ecrit& modele = r->sommets[std::max<std::size_t>(arete, 1)];
    const std::string_view l = texte[modele.ligne];
    const t_texte_coord t = ecrire_coord(c);
    t_brouillon_sol b(texte);
    b.inserer_apres(r->sommets[arete].ligne, std::string(l.substr(0, modele.lat)) + t.lat +
                                                 std::string(morceau(l, modele.fin_lat, modele.lon)) + t.lon);
    return b.retouche("insertion sommet");
}

t_retouche_sol supprimer_sommet_region(const t_texte& texte, const t_regions& regions, std::size_t region,
                                       std::size_t sommet)
{
    const auto r = region_ecrite(texte, regions, region);
    if (!r)
        return refus_sol(std::string(region_illisible));
    if (sommet >= r->sommets.size())
        return refus_sol(std::string(sommet_inexistant));
    // With three corners left, deleting one is refused.
    if (r->sommets.size() <= 3)
        return refus_sol("une région garde au moins trois sommets"_cp1252);
    t_brouillon_sol b(texte);
    // Corner 0's line carries the colour and cannot go: it takes corner 1's coordinate text, and
    // corner 1's line is removed instead.
    if (sommet == 0) {
        const t_point_ecrit& premier = r->sommets[0];
        const t_point_ecrit& second = r->sommets[1];
        b.remplacer(premier.ligne, point_recopie(texte[premier.ligne], premier, texte[second.ligne], second));
        b.supprimer(second.ligne);
    } else {
        b.supprimer(r->sommets[sommet].ligne);
    }
    return b.retouche("suppression sommet");
}

t_retouche_sol supprimer_region(const t_texte& texte, const t_regions& regions, std::size_t region)
{
    const auto r = region_ecrite(texte, regions, region);
    if (!r)
        return refus_sol(std::string(region_illisible));
    t_brouillon_sol b(texte);
    // From the "REGIONNAME" line when the region has one, otherwise from its colour line, through
    // its last corner line.
    for (std::size_t i = r->ligne_nom.value_or(region); i <= r->derniere(); ++i)
        b.supprimer(i);
    return b.retouche("suppression région"_cp1252);
}

t_retouche_sol ajouter_region(const t_secteur& s, const t_regions& regions, const t_nouvelle_region& n)
{
    if (n.sommets.size() < 3)
        return refus_sol("une région a au moins trois sommets"_cp1252);
    if (!couleur_connue(s, n.couleur))
        return refus_sol("couleur inconnue : " + n.couleur);
    const t_texte& texte = s.texte_secteur;
    std::vector<std::string> lignes;
    if (!n.nom.empty())
        lignes.push_back(debut_nom_de_region(texte, texte.size()) + n.nom);
    for (std::string& l : lignes_de_region(modele_region(texte, regions), n))
        lignes.push_back(std::move(l));
    return ajouter_en_fin_de_section(texte, "[REGIONS]", std::move(lignes), "ajout région"_cp1252);
}

t_retouche_sol deplacer_label(const t_texte& texte, const t_regions& regions, std::size_t label, t_coord c)
{
    const auto p = label_ecrit(texte, regions, label);
    if (!p)
        return refus_sol(std::string(label_illisible));
    t_brouillon_sol b(texte);
    // A label is designated by its own line, which is the one rewritten.
    b.remplacer(label, point_reecrit(texte[label], *p, c));
    return b.retouche("déplacement étiquette"_cp1252);
}

t_retouche_sol supprimer_label(const t_texte& texte, const t_regions& regions, std::size_t label)
{
    if (!label_ecrit(texte, regions, label))
        return refus_sol(std::string(label_illisible));
    t_brouillon_sol b(texte);
    b.supprimer(label);
    return b.retouche("suppression étiquette"_cp1252);
}

t_retouche_sol modifier_label(const t_secteur& s, const t_regions& regions, std::size_t label, std::string_view texte,
                              std::string_view couleur)
{
    if (!label_ecrit(s.texte_secteur, regions, label))
        return refus_sol(std::string(label_illisible));
    if (auto refus = refus_label(s, texte, couleur))
        return std::move(*refus);
    const std::string_view l = s.texte_secteur[label];
    t_ligne_libre libre;
    // Token 0 is the quoted text, tokens 1 and 2 the coordinates, token 3 the colour. Only the
    // text and the colour are replaced; the coordinates and the blanks between stay as they stood.
    decouper_libre(l, libre, true);
    const t_jeton& t = libre.jetons[0];
    const t_jeton& c = libre.jetons[3];
    const std::size_t fin_texte = t.colonne - 1 + t.texte.size();
    std::string ligne = std::string(l.substr(0, t.colonne - 1)) + '"' + std::string(texte) + '"' +
                        std::string(morceau(l, fin_texte, c.colonne - 1)) + std::string(couleur) +
                        std::string(l.substr(c.colonne - 1 + c.texte.size()));
    t_brouillon_sol b(s.texte_secteur);
    b.remplacer(label, std::move(ligne));
    return b.retouche("modification étiquette"_cp1252);
}

t_retouche_sol ajouter_label(const t_secteur& s, const t_regions& regions, const t_nouveau_label& n)
{
    if (auto refus = refus_label(s, n.texte, n.couleur))
        return std::move(*refus);
    const t_texte& texte = s.texte_secteur;
    // The last label gives what stands before and between the tokens.
    std::vector<std::string> blancs{"", " ", " ", " "};
    if (!regions.labels.empty()) {
        const std::string_view l = texte[regions.labels.back().ligne];
        t_ligne_libre libre;
        decouper_libre(l, libre, true);
        std::size_t fin = 0;
        // `blancs[k]` is what stands before token k, measured from the end of the token before it.
        for (std::size_t k = 0; k < 4; ++k) {
            blancs[k] = morceau(l, fin, libre.jetons[k].colonne - 1);
            fin = libre.jetons[k].colonne - 1 + libre.jetons[k].texte.size();
        }
    }
    const t_texte_coord t = ecrire_coord(n.position);
    // The new line ends with its colour; nothing after the last label's colour is copied.
    std::string ligne = blancs[0] + '"' + n.texte + '"' + blancs[1] + t.lat + blancs[2] + t.lon + blancs[3] + n.couleur;
    return ajouter_en_fin_de_section(texte, "[LABELS]", {std::move(ligne)}, "ajout étiquette"_cp1252);
}
