#pragma once

// What changed from one sector to another (an AIRAC update): the elements
// added, removed, moved, renamed or modified, each with its lines in both
// files and what to draw of it.

#include "model/secteur.h"
#include "model/trace.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class t_changement { ajoute, supprime, deplace, renomme, modifie };

// "ajoute", "supprime", "deplace", "renomme", "modifie".
std::string_view texte_changement(t_changement c);

struct t_difference {
    // VOR to LABELS, or `info` for an [INFO] value, `define` for a "#define".
    t_section section = t_section::aucune;
    // Windows-1252, blanks trimmed: a name; a runway's two designators
    // joined by "/"; a [GEO] line's colour name; a region's "REGIONNAME",
    // or its colour without one; a label's text; an [INFO] value's number
    // (0 to 8).
    std::string nom;
    t_changement changement = t_changement::modifie;
    // The element's line in each file, 0 on the side where it is not. For a
    // route, the line of its first segment.
    std::int32_t ligne_a = 0;
    std::int32_t ligne_b = 0;
    // `deplace`: how far it moved, in metres (for a runway, its end that
    // moved the most).
    double distance_m = 0;
    // `renomme`: the name in the second sector.
    std::string nouveau_nom;
    // `modifie`: the field ("frequence", "classe", "commentaire", "cap1",
    // "cap2", "valeur", "couleur", "sommets" for a region's number of
    // corners, or for [INFO] what the value holds) and its two
    // values, blanks trimmed. A route whose segments changed has the field
    // "segments" and the two numbers of segments.
    std::string champ;
    std::string avant;
    std::string apres;
    // What to draw: from the first sector, what went away or where it stood
    // (`supprime`, `deplace`); from the second, what came or where it stands
    // now (`ajoute`, `deplace`, `renomme`, `modifie`). For a route, exactly
    // its segments removed (`trace_a`) and added (`trace_b`); for a region,
    // its sides.
    t_trace trace_a;
    t_trace trace_b;
};

// A difference with no field, distance nor drawing yet.
t_difference nouvelle_difference(t_section section, std::string nom, t_changement changement, std::int32_t ligne_a,
                                 std::int32_t ligne_b);

// The sections whose differences are routes that lost or gained segments.
constexpr bool est_une_route(t_section section)
{
    return section >= t_section::sid && section <= t_section::artcc_high;
}

constexpr double tolerance_par_defaut_m = 1.0;

// The differences from `a` to `b`, section by section ([INFO], "#define",
// then [VOR] to [GEO], [REGIONS] and [LABELS]); within a section, those of elements of `a` in
// the order of its lines, then those of elements only in `b` in the order
// of its lines.
//
// - [VOR], [NDB], [FIXES], [AIRPORT], [RUNWAY]: elements of the same name
//   (runways: the same designators) pair, each with the nearest of its
//   namesakes; one that lies more than `tolerance_m` metres from its
//   partner has moved. An element without a partner in `a` and one without
//   a partner in `b` at the same place (within the tolerance) are one
//   element renamed. The frequency, the class, the headings and the
//   comment of the elements that kept their name are compared.
// - Routes pair by section and name, all the routes of one name forming
//   one set of segments; a segment of `a` is in `b` when `b` holds one of
//   the same name whose ends lie within the tolerance of its ends, in
//   either direction; a segment held twice counts once. One difference per
//   route that lost or gained segments.
// - [GEO] lines are compared as a set of {ends in either direction, colour
//   name}, the same way: one difference per line added or removed.
// - [REGIONS] polygons as `comparer_regions` says (comparaison_regions.h).
// - [LABELS] as the elements of [VOR] to [RUNWAY], named by their text and
//   with their colour as written for a field ("couleur").
// - [INFO] values by their number, "#define"s by their name (the last
//   definition of a name is the one in force).
//
// Time grows with the number of elements, not with its square: names and
// colours go through hash tables, positions through a grid of cells as
// wide as twice the tolerance (or a metre, whichever is larger). A very
// large tolerance puts everything in a few cells and loses that.
std::vector<t_difference> comparer_secteurs(const t_secteur& a, const t_secteur& b,
                                            double tolerance_m = tolerance_par_defaut_m);

// For sides read through the import: each line number of the differences
// made the line of its file that `lignes_a` or `lignes_b` gives (per line of
// the text, the file's line, 0 for a line of its own); empty for a side
// whose text is its file.
void vers_lignes_des_fichiers(std::vector<t_difference>& differences, const std::vector<std::int32_t>& lignes_a,
                              const std::vector<std::int32_t>& lignes_b);
