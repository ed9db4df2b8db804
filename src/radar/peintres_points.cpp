/*
 * Draws the sector's point elements on the radar canvas: airports as a cross, fixes as a triangle,
 * VORs as a hexagon around a centre dot, and NDBs as a circle around one. Each painter walks its
 * table through pour_chaque_point. That helper sets a one-pixel solid pen, skips positions outside
 * the view, and hands over each element's index, pixel and name permission. The painter then takes
 * its colour from whether montre highlights that index, sets the pen colour and draws. Beacon
 * frequencies appear only for indices found in the sorted hovered lists.
 */
#include "radar/peintres.h"

#include "sctfile/noms_complets.h"

#include <algorithm>

namespace {

// Calls dessiner(element, its index, its pixel, name written) for every
// position in view, in table order, once the pen is set for the category.
template <typename T, typename F>
void pour_chaque_point(const t_cadre& cadre, const std::vector<T>& table, std::vector<bool> t_noms_permis::*noms,
                       F&& dessiner)
{
    // Width and style are set once before the loop, and the painters change only colour and brush,
    // so every symbol of one table shares this pen.
    cadre.c.epaisseur_stylo(1);
    cadre.c.style_stylo(t_style_stylo::plein);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (cadre.bords.dans_la_vue(table[i].position))
            dessiner(table[i], i, cadre.pixel(table[i].position), cadre.nom_permis(noms, i));
}

// Starts the line at depart and draws to each point in turn, so {{q}} draws the single segment
// from depart to q.
void polyligne(canevas& c, t_pixel depart, std::initializer_list<t_pixel> points)
{
    c.deplacer_vers(depart);
    for (const t_pixel p : points)
        c.tracer_vers(p);
}

// For example, p = (100, 50) and dx = 20 give (120, 50).
t_point_ecran decale(t_pixel p, std::int32_t dx)
{
    return {static_cast<long double>(p.x) + dx, static_cast<long double>(p.y)};
}

// The 2 x 2 dot at the centre of a VOR or an NDB.
void point_central(canevas& c, t_pixel p)
{
    // The filled brush stays set after this; peindre_ndb switches to an empty brush before its
    // circle.
    c.brosse_pleine();
    c.rectangle({p.x - 1, p.y - 1, p.x + 1, p.y + 1});
}

// Name 20 pixels right of the symbol; the frequency 40 pixels right while
// the cursor hovers over the beacon.
void etiquettes_balise(const t_cadre& cadre, const VOR& balise, t_section section, bool survolee, t_pixel p,
                       std::int32_t couleur, bool nom)
{
    if (nom)
        ecrire_etiquette(cadre, decale(p, 20), couleur, nom_montre(balise, section));
    // A hovered beacon shows its frequency even when its name is not allowed, still 40 pixels
    // right, leaving the name's place empty.
    if (survolee)
        ecrire_etiquette(cadre, decale(p, 40), couleur, balise.frequence);
}

} // namespace

void peindre_aeroports(const t_cadre& cadre)
{
    const t_montre& montre = cadre.contexte.montre;
    pour_chaque_point(cadre, cadre.contexte.secteur.liste_airport, &t_noms_permis::aeroports,
                      [&](const Airport& a, std::size_t i, t_pixel p, bool nom) {
                          // The pen and the name share this colour, chosen from montre's highlight
                          // of airport i and the airport colour entry.
                          const std::int32_t couleur = cadre.couleur_element(montre.surligne(t_section::airport, i),
                                                                             entree_couleur(t_section::airport));
                          cadre.c.couleur_stylo(couleur);
                          // A plus sign 8 pixels across: a vertical stroke from y - 4 to y + 4,
                          // then a horizontal one from x - 4 to x + 4.
                          polyligne(cadre.c, {p.x, p.y - 4}, {{p.x, p.y + 4}});
                          polyligne(cadre.c, {p.x - 4, p.y}, {{p.x + 4, p.y}});
                          if (nom)
                              ecrire_etiquette(cadre, decale(p, 20), couleur, nom_montre(a, t_section::airport));
                      });
}

void peindre_fixes(const t_cadre& cadre)
{
    const t_montre& montre = cadre.contexte.montre;
    // Only a fix's own switch counts; "Afficher tout" leaves fixes alone.
    pour_chaque_point(cadre, cadre.contexte.secteur.liste_fixes, &t_noms_permis::fixes,
                      [&](const FIXE& f, std::size_t i, t_pixel p, bool nom) {
                          // A fix hidden by its own flag or by montre is skipped before any pen
                          // change, so it draws neither symbol nor name.
                          if (!f.visible || montre.fixe_cachee(i))
                              return;
                          const std::int32_t couleur = cadre.couleur_element(montre.surligne(t_section::fixes, i),
                                                                             entree_couleur(t_section::fixes));
                          cadre.c.couleur_stylo(couleur);
                          // A triangle pointing up: apex 4 pixels above p, base 4 pixels below
                          // from x - 4 to x + 4, closed by returning to the apex.
                          polyligne(cadre.c, {p.x, p.y - 4}, {{p.x - 4, p.y + 4}, {p.x + 4, p.y + 4}, {p.x, p.y - 4}});
                          if (nom)
                              ecrire_etiquette(cadre, decale(p, 20), couleur, nom_montre(f, t_section::fixes));
                      });
}

void peindre_vor(const t_cadre& cadre)
{
    const t_montre& montre = cadre.contexte.montre;
    pour_chaque_point(cadre, cadre.contexte.secteur.liste_vor, &t_noms_permis::vor,
                      [&](const VOR& v, std::size_t i, t_pixel p, bool nom) {
                          const std::int32_t couleur =
                              cadre.couleur_element(montre.surligne(t_section::vor, i), entree_couleur(t_section::vor));
                          cadre.c.couleur_stylo(couleur);
                          point_central(cadre.c, p);
                          // A hexagon 16 pixels across, with flat top and bottom at y - 8 and y +
                          // 8 and side points at x - 8 and x + 8; it ends where it began.
                          polyligne(cadre.c, {p.x + 4, p.y - 8},
                                    {{p.x - 4, p.y - 8},
                                     {p.x - 8, p.y},
                                     {p.x - 4, p.y + 8},
                                     {p.x + 4, p.y + 8},
                                     {p.x + 8, p.y},
                                     {p.x + 4, p.y - 8}});
                          // binary_search requires vor_survoles sorted ascending; an index missing
                          // from it shows no frequency.
                          etiquettes_balise(cadre, v, t_section::vor,
                                            std::ranges::binary_search(cadre.contexte.etat.vor_survoles, i), p, couleur,
                                            nom);
                      });
}

void peindre_ndb(const t_cadre& cadre)
{
    const t_montre& montre = cadre.contexte.montre;
    pour_chaque_point(cadre, cadre.contexte.secteur.liste_ndb, &t_noms_permis::ndb,
                      [&](const VOR& n, std::size_t i, t_pixel p, bool nom) {
                          const std::int32_t couleur =
                              cadre.couleur_element(montre.surligne(t_section::ndb, i), entree_couleur(t_section::ndb));
                          cadre.c.couleur_stylo(couleur);
                          point_central(cadre.c, p);
                          // The circle's box of p plus or minus 8 gives a radius of 8, drawn as an
                          // outline around the filled dot.
                          cadre.c.brosse_vide();
                          cadre.c.ellipse({p.x - 8, p.y - 8, p.x + 8, p.y + 8});
                          etiquettes_balise(cadre, n, t_section::ndb,
                                            std::ranges::binary_search(cadre.contexte.etat.ndb_survoles, i), p, couleur,
                                            nom);
                      });
}
