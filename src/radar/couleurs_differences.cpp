/*
 * Picks the two colours a comparison's changes are drawn in. couleurs_du_dessin gathers every
 * distinct colour the sector's picture uses. couleurs_eloignees searches a 216-colour cube for the
 * colour whose nearest used colour is farthest, then searches again with that first pick added.
 * The legend pairs each colour with its text and draws the two entries stacked at the bottom-left.
 */
#include "radar/couleurs_differences.h"

#include "model/chaines.h"
#include "model/cp1252.h"
#include "sctfile/regions.h"

#include <algorithm>
#include <limits>

namespace {

// Six evenly spaced levels per channel give 6×6×6 = 216 candidates.
constexpr std::int32_t niveaux[] = {0, 51, 102, 153, 204, 255};

struct t_rvb {
    std::int32_t r, v, b;
};

t_rvb composantes(std::int32_t couleur)
{
    // Colours are 0x00BBGGRR: red is the low byte and blue the third.
    return {couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF};
}

// The squared "red mean" distance: green counts most, red more in reds and
// blue more in blues.
std::int64_t ecart(std::int32_t a, std::int32_t b)
{
    const t_rvb x = composantes(a), y = composantes(b);
    // For pure red 0x0000FF against black, the mean red is 127 and dr is 255, so the distance is
    // (639×65025)>>8 = 162308, with no green or blue term.
    const std::int64_t moyenne_rouge = (x.r + y.r) / 2;
    const std::int64_t dr = x.r - y.r, dv = x.v - y.v, db = x.b - y.b;
    return ((512 + moyenne_rouge) * dr * dr >> 8) + 4 * dv * dv + ((767 - moyenne_rouge) * db * db >> 8);
}

// The colour of the cube whose nearest colour of `table` is farthest.
std::int32_t la_plus_eloignee(const std::vector<std::int32_t>& table)
{
    std::int32_t meilleure = 0;
    // Starts below any real distance, so the first candidate always wins. With an empty table
    // every distance stays at the maximum and black, the first candidate, is kept.
    std::int64_t meilleur_ecart = -1;
    for (const std::int32_t r : niveaux)
        for (const std::int32_t v : niveaux)
            for (const std::int32_t b : niveaux) {
                const std::int32_t candidate = r | (v << 8) | (b << 16);
                std::int64_t plus_proche = std::numeric_limits<std::int64_t>::max();
                for (const std::int32_t c : table)
                    plus_proche = std::min(plus_proche, ecart(candidate, c));
                // The strict comparison keeps the earliest candidate on ties, in red-outer,
                // blue-inner order.
                if (plus_proche > meilleur_ecart) {
                    meilleur_ecart = plus_proche;
                    meilleure = candidate;
                }
            }
    return meilleure;
}

} // namespace

std::vector<std::int32_t> couleurs_du_dessin(const t_parametres& parametres, const t_secteur& s)
{
    std::vector<std::int32_t> table;
    // The entries past the highlight are only stored: never drawn.
    for (std::size_t i = 0; i <= 15; ++i)
        table.push_back(parametres.couleurs[i].couleur & 0x00FFFFFF);
    // Both define lists count; values that do not parse as integers are skipped.
    for (const auto* defines : {&s.liste_define, &s.liste_detail})
        for (const t_define& d : *defines)
            if (const auto valeur = lire_entier(rogner(d.valeur)))
                table.push_back(*valeur & 0x00FFFFFF);
    // Colours written as numbers in the map lines and the ground maps are
    // drawn too; a big map holds few distinct ones.
    for (const GEO& g : s.liste_geo)
        table.push_back(g.couleur & 0x00FFFFFF);
    const t_regions sol = lire_regions(s);
    for (const t_polygone_region& r : sol.polygones)
        table.push_back(r.couleur & 0x00FFFFFF);
    for (const t_label& l : sol.labels)
        table.push_back(l.couleur & 0x00FFFFFF);
    // Sorted and then deduplicated, so each colour is compared once.
    std::ranges::sort(table);
    table.erase(std::unique(table.begin(), table.end()), table.end());
    return table;
}

t_couleurs_differences couleurs_eloignees(const std::vector<std::int32_t>& table)
{
    std::vector<std::int32_t> avec_la_premiere = table;
    // The second search includes the first pick, so the two change colours also stand apart from
    // each other.
    const std::int32_t premiere = la_plus_eloignee(table);
    avec_la_premiere.push_back(premiere);
    return {premiere, la_plus_eloignee(avec_la_premiere)};
}

std::array<t_entree_legende, 2> legende_differences(const t_couleurs_differences& couleurs)
{
    return {t_entree_legende{couleurs.ajouts, "ajouté ou déplacé (B)"_cp1252},
            t_entree_legende{couleurs.suppressions, "supprimé ou ancienne place (A)"_cp1252}};
}

void peindre_legende_differences(canevas& c, const t_couleurs_differences& couleurs, std::int32_t fond,
                                 const std::string& police, std::int32_t taille)
{
    // A line of text is about twice its size in points, in pixels.
    const std::int32_t hauteur_ligne = 2 * taille + 6;
    const auto entrees = legende_differences(couleurs);
    c.nom_police(police);
    c.taille_police(taille);
    c.style_stylo(t_style_stylo::plein);
    // The first entry's top leaves room for both lines plus an 8-pixel margin. For example, size
    // 10 gives 26-pixel lines, so the legend starts at height − 60.
    std::int32_t haut = c.hauteur() - 8 - hauteur_ligne * static_cast<std::int32_t>(entrees.size());
    for (const t_entree_legende& e : entrees) {
        const std::int32_t milieu = haut + hauteur_ligne / 2;
        c.couleur_stylo(e.couleur);
        c.epaisseur_stylo(3);
        c.deplacer_vers({10, milieu});
        c.tracer_vers({34, milieu});
        c.couleur_brosse(fond);
        c.couleur_police(e.couleur);
        c.ecrire({40, haut + 2}, e.texte);
        haut += hauteur_ligne;
    }
    // Puts the pen back to width 1 after the 3-pixel legend strokes.
    c.epaisseur_stylo(1);
}
