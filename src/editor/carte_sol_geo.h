#pragma once

// The lines of the ground map drawn in [GEO]: a line is a run of [GEO]
// records chained end to end (the end of one is the start of the next, in
// the same colour, on consecutive lines of the text); its corners are the
// records' ends. A line is designated by the 0-based text line of any of
// its records, a corner by its index along the line, an edge by the index
// of the record that draws it.

#include "editor/carte_sol_retouche.h"
#include "model/secteur.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Records of `liste_geo`, from `premier` on.
struct t_ligne_geo {
    std::size_t premier = 0;
    std::size_t nombre = 0;
    friend bool operator==(const t_ligne_geo&, const t_ligne_geo&) = default;
};

// The record of `liste_geo` read from 0-based line `ligne`.
std::optional<std::size_t> geo_de_la_ligne(const t_secteur& s, std::size_t ligne);
// Whether record `i + 1` continues record `i`.
bool geo_enchaines(const t_secteur& s, std::size_t i);
// The line record `index` belongs to.
t_ligne_geo ligne_geo_de(const t_secteur& s, std::size_t index);
// Its corners: the start of each record, then the end of the last.
std::vector<t_coord> sommets_ligne_geo(const t_secteur& s, const t_ligne_geo& l);

// A corner moved to `c`: the end of the record before it and the start of
// the record after it; a point name is then written as coordinates.
t_retouche_sol deplacer_sommet_geo(const t_secteur& s, std::size_t ligne, std::size_t sommet, t_coord c);
// A new corner at `c` on edge `arete`: its record split in two lines, both
// in its colour.
t_retouche_sol inserer_sommet_geo(const t_secteur& s, std::size_t ligne, std::size_t arete, t_coord c);
// Refused on a line of one record: a line keeps at least two corners. An
// inner corner joins its two records into the first.
t_retouche_sol supprimer_sommet_geo(const t_secteur& s, std::size_t ligne, std::size_t sommet);
t_retouche_sol supprimer_ligne_geo(const t_secteur& s, std::size_t ligne);
// One record per edge through `sommets`, in colour `nature`, after the last
// line of [GEO] (under a header added at the end of a text without one).
t_retouche_sol ajouter_ligne_geo(const t_secteur& s, const std::vector<t_coord>& sommets, std::string_view nature);
