#pragma once

// The changes of [REGIONS] and [LABELS]: each one a patch of the lines it
// touches, the other lines and the rest of each line it rewrites as they
// stood. Regions and labels are designated by the 0-based line of their
// colour line or of their own line, as the reader and the radar name them;
// a corner by its index in its region, an edge by the index of its first
// corner (the last edge closes the polygon).

#include "editor/carte_sol_retouche.h"
#include "model/secteur.h"
#include "sctfile/regions.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A corner moved to `c`; a corner written as a point name is then written
// as coordinates.
t_retouche_sol deplacer_sommet_region(const t_texte& texte, const t_regions& regions, std::size_t region,
                                      std::size_t sommet, t_coord c);
// Every corner moved by `dlat` and `dlon` degrees.
t_retouche_sol deplacer_region(const t_texte& texte, const t_regions& regions, std::size_t region, double dlat,
                               double dlon);
// A new corner at `c` on the edge from corner `arete` to the next one: a
// new line laid out as the region's other corner lines.
t_retouche_sol inserer_sommet_region(const t_texte& texte, const t_regions& regions, std::size_t region,
                                     std::size_t arete, t_coord c);
// Refused below four corners: a region keeps at least three. The first
// corner, on the colour line, takes the text of the second, whose line goes.
t_retouche_sol supprimer_sommet_region(const t_texte& texte, const t_regions& regions, std::size_t region,
                                       std::size_t sommet);
// Its lines, with the "REGIONNAME" line that names it alone.
t_retouche_sol supprimer_region(const t_texte& texte, const t_regions& regions, std::size_t region);

// What a new region is.
struct t_nouvelle_region {
    std::vector<t_coord> sommets;
    std::string couleur; // a colour name or a decimal number
    std::string nom;     // its "REGIONNAME" line, none when empty
};
// After the last line of the text's last [REGIONS] section, laid out as its
// last region; under a new [REGIONS] header at the end of the text when it
// has none. Refused with fewer than three corners or a colour the sector
// does not know.
t_retouche_sol ajouter_region(const t_secteur& s, const t_regions& regions, const t_nouvelle_region& n);

t_retouche_sol deplacer_label(const t_texte& texte, const t_regions& regions, std::size_t label, t_coord c);
t_retouche_sol supprimer_label(const t_texte& texte, const t_regions& regions, std::size_t label);

// Its text and colour changed, the rest of its line as it stood. Refused
// as an addition is.
t_retouche_sol modifier_label(const t_secteur& s, const t_regions& regions, std::size_t label, std::string_view texte,
                              std::string_view couleur);

struct t_nouveau_label {
    std::string texte; // Windows-1252, without its double quotes
    std::string couleur;
    t_coord position;
};
// As a region is added, under [LABELS], laid out as the last label.
t_retouche_sol ajouter_label(const t_secteur& s, const t_regions& regions, const t_nouveau_label& n);
