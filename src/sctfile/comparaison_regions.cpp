/*
 * Pairs the [REGIONS] polygons of two sectors and reports how each pair differs. Each polygon
 * first becomes a view over the read sector and its regions, holding its name, colour, corners and
 * first line. It then becomes a matching object keyed by its name or colour, placed by its first
 * corner and box centre. `apparier_elements` pairs these objects and each pair goes through
 * `comparer_paire`, which finds changed sides by matching both polygons' sides as unnamed
 * segments. Unpaired polygons of `a` are reported removed, and those of `b` left over are reported
 * added.
 */
#include "sctfile/comparaison_regions.h"

#include "sctfile/appariement_elements.h"
#include "sctfile/import_jetons.h"
#include "sctfile/noms_numerotes.h"

#include <span>
#include <string>
#include <string_view>

namespace {

// A polygon as the comparison sees it.
struct t_region {
    std::string_view nom;     // its "REGIONNAME", empty without one
    std::string_view couleur; // as written on its first line
    std::span<const t_coord> sommets;
    std::int32_t ligne = 0; // 1-based, its first line

    // A polygon without a "REGIONNAME" is known by its colour, and the differences name it that
    // way.
    std::string_view nom_affiche() const { return nom.empty() ? couleur : nom; }
};

// Gives one view per polygon, in the order of `polygones`, so view k is polygon k of `regions`;
// the corners are a span into `sol.regions.sommets`, which must outlive the result.
std::vector<t_region> regions_de(const t_sol_compare& sol)
{
    std::vector<t_region> r;
    r.reserve(sol.regions.polygones.size());
    t_ligne_libre libre;
    for (const t_polygone_region& p : sol.regions.polygones) {
        t_region region;
        // `region_sans_nom` marks a polygon without a "REGIONNAME"; its `nom` then stays empty.
        if (p.nom != region_sans_nom)
            region.nom = sol.regions.noms[static_cast<std::size_t>(p.nom)];
        // A polygon that was read starts on a line of at least a colour and a point.
        decouper_libre(sol.secteur.texte_secteur[p.ligne], libre);
        // The colour is the first token of that line, kept as written and not resolved to a value,
        // so "red" and "RED" differ.
        region.couleur = libre.jetons.front().texte;
        region.sommets = std::span(sol.regions.sommets).subspan(p.premier_sommet, p.nombre_sommets);
        // `p.ligne` indexes `texte_secteur` from 0, while differences carry 1-based lines.
        region.ligne = static_cast<std::int32_t>(p.ligne + 1);
        r.push_back(region);
    }
    return r;
}

// A named polygon pairs with its namesakes, another with those of its
// colour: a first character keeps the two kinds of family apart.
std::vector<t_objet_apparie> objets(const std::vector<t_region>& regions, const t_regions& lues, t_noms_numerotes& noms)
{
    std::vector<t_objet_apparie> r;
    r.reserve(regions.size());
    std::string cle;
    for (std::size_t k = 0; k < regions.size(); ++k) {
        const t_region& region = regions[k];
        // A polygon named "TMA" gets the key "nTMA" and an unnamed one coloured "RED" gets "cRED",
        // so a name equal to a colour never joins that colour's family.
        cle.assign(region.nom.empty() ? "c" : "n");
        cle += region.nom_affiche();
        // `lues.polygones[k]` is the polygon of `regions[k]` because `regions_de` keeps their
        // order.
        const t_polygone_region& p = lues.polygones[k];
        const t_coord centre{(p.sud_ouest.lat + p.nord_est.lat) / 2, (p.sud_ouest.lon + p.nord_est.lon) / 2};
        // `noms` is shared by both sides, so one key gets the same family number in `a` and in
        // `b`.
        r.push_back({noms.numero(cle), region.sommets.front(), centre});
    }
    return r;
}

// Side k joins corner k to corner k+1, and the last wraps to the first: corners P0, P1 and P2 give
// P0-P1, P1-P2 and P2-P0. All sides share family 0, so only their ends decide a match.
std::vector<t_objet_apparie> cotes(const t_region& region)
{
    std::vector<t_objet_apparie> r;
    r.reserve(region.sommets.size());
    for (std::size_t k = 0; k < region.sommets.size(); ++k)
        r.push_back({0, region.sommets[k], region.sommets[(k + 1) % region.sommets.size()]});
    return r;
}

t_trace contour(const t_region& region)
{
    t_trace t;
    for (const t_objet_apparie& c : cotes(region))
        t.traits.push_back({c.point1, c.point2});
    return t;
}

// The sides of each polygon that the other does not have.
void cotes_changes(const t_region& a, const t_region& b, double tolerance, t_difference& d)
{
    const std::vector<t_objet_apparie> cotes_a = cotes(a), cotes_b = cotes(b);
    // `indifferent` lets a side match one of the other polygon drawn the other way round.
    const t_presences p = presences(cotes_a, cotes_b, tolerance, t_sens::indifferent);
    for (std::size_t k = 0; k < cotes_a.size(); ++k)
        if (!p.a_dans_b[k])
            d.trace_a.traits.push_back({cotes_a[k].point1, cotes_a[k].point2});
    for (std::size_t k = 0; k < cotes_b.size(); ++k)
        if (!p.b_dans_a[k])
            d.trace_b.traits.push_back({cotes_b[k].point1, cotes_b[k].point2});
}

// The farthest any corner moved, both polygons having as many corners.
double ecart_sommets(const t_region& a, const t_region& b)
{
    double ecart = 0;
    for (std::size_t k = 0; k < a.sommets.size(); ++k)
        if (!(a.sommets[k] == b.sommets[k])) {
            const double e = distance_metres(a.sommets[k], b.sommets[k]);
            if (!(e <= ecart))
                ecart = e;
        }
    return ecart;
}

t_difference difference(std::string_view nom, t_changement changement, std::int32_t ligne_a, std::int32_t ligne_b)
{
    return nouvelle_difference(t_section::regions, std::string(nom), changement, ligne_a, ligne_b);
}

void comparer_paire(const t_region& a, const t_region& b, double tolerance, std::vector<t_difference>& sortie)
{
    // Only the "REGIONNAME" is compared here: two unnamed polygons whose colour changed give no
    // rename, only the colour difference below.
    if (a.nom != b.nom) {
        t_difference d = difference(a.nom_affiche(), t_changement::renomme, a.ligne, b.ligne);
        d.nouveau_nom = b.nom_affiche();
        d.trace_b = contour(b);
        sortie.push_back(std::move(d));
    }
    if (a.couleur != b.couleur) {
        t_difference d = difference(a.nom_affiche(), t_changement::modifie, a.ligne, b.ligne);
        d.champ = "couleur";
        d.avant = a.couleur;
        d.apres = b.couleur;
        d.trace_b = contour(b);
        sortie.push_back(std::move(d));
    }
    // With different corner counts, corners cannot be matched index by index, so only the changed
    // sides are reported and no move is measured.
    if (a.sommets.size() != b.sommets.size()) {
        t_difference d = difference(a.nom_affiche(), t_changement::modifie, a.ligne, b.ligne);
        d.champ = "sommets";
        d.avant = std::to_string(a.sommets.size());
        d.apres = std::to_string(b.sommets.size());
        cotes_changes(a, b, tolerance, d);
        sortie.push_back(std::move(d));
        return;
    }
    const double ecart = ecart_sommets(a, b);
    // If the farthest corner stays within the tolerance, the pair counts as unchanged in shape
    // even when some corners differ slightly.
    if (ecart <= tolerance)
        return;
    t_difference d = difference(a.nom_affiche(), t_changement::deplace, a.ligne, b.ligne);
    d.distance_m = ecart;
    cotes_changes(a, b, tolerance, d);
    sortie.push_back(std::move(d));
}

} // namespace

void comparer_regions(const t_sol_compare& a, const t_sol_compare& b, double tolerance_m,
                      std::vector<t_difference>& sortie)
{
    const std::vector<t_region> regions_a = regions_de(a), regions_b = regions_de(b);
    t_noms_numerotes noms;
    const std::vector<t_objet_apparie> objets_a = objets(regions_a, a.regions, noms);
    const std::vector<t_objet_apparie> objets_b = objets(regions_b, b.regions, noms);
    // `ordonne` compares first corner with first corner and centre with centre; each entry is an
    // index into `regions_b` or `sans_partenaire`.
    const std::vector<std::int32_t> partenaires = apparier_elements(objets_a, objets_b, tolerance_m, t_sens::ordonne);
    // Polygons of `b` still unmarked after the loop are reported as added, after all the
    // differences of `a`.
    std::vector<bool> pris_b(regions_b.size(), false);
    for (std::size_t i = 0; i < regions_a.size(); ++i) {
        const t_region& ra = regions_a[i];
        if (partenaires[i] == sans_partenaire) {
            t_difference d = difference(ra.nom_affiche(), t_changement::supprime, ra.ligne, 0);
            // A removed polygon is drawn whole, from the first sector.
            d.trace_a = contour(ra);
            sortie.push_back(std::move(d));
            continue;
        }
        const auto j = static_cast<std::size_t>(partenaires[i]);
        pris_b[j] = true;
        comparer_paire(ra, regions_b[j], tolerance_m, sortie);
    }
    for (std::size_t j = 0; j < regions_b.size(); ++j)
        if (!pris_b[j]) {
            t_difference d = difference(regions_b[j].nom_affiche(), t_changement::ajoute, 0, regions_b[j].ligne);
            d.trace_b = contour(regions_b[j]);
            sortie.push_back(std::move(d));
        }
}
