#pragma once

// The ground maps of a sector text: the filled polygons of [REGIONS] and the
// texts of [LABELS], read in the free form of the field for drawing. Veltaro
// does not edit these lines; they are read from the text as it stands.

#include "model/secteur.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int32_t region_sans_nom = -1;

// A filled polygon: its colour, the 0-based line of the text that starts it
// (the line with its colour), its name, its corners, and the box of its
// corners.
struct t_polygone_region {
    std::int32_t couleur = 0;
    std::size_t ligne = 0;
    std::int32_t nom = region_sans_nom; // in `t_regions::noms`
    std::uint32_t premier_sommet = 0;   // in `t_regions::sommets`
    std::uint32_t nombre_sommets = 0;
    t_coord sud_ouest;
    t_coord nord_est;
};

// A text of [LABELS], in Windows-1252, its top-left corner at `position`.
struct t_label {
    std::string texte;
    t_coord position;
    std::int32_t couleur = 0;
    std::size_t ligne = 0; // 0-based line of the text
};

struct t_regions {
    std::vector<t_coord> sommets;
    std::vector<t_polygone_region> polygones; // in file order, the draw order
    std::vector<t_label> labels;
    // The names of the "REGIONNAME" lines, in file order.
    std::vector<std::string> noms;
    // What could not be read, left out whole: a polygon with a corner or a
    // colour that cannot be read, fewer than three corners, or corners with
    // no colour line before them; a label not of the form "TEXT" LATITUDE
    // LONGITUDE COLOUR.
    std::size_t polygones_illisibles = 0;
    std::size_t labels_illisibles = 0;
};

// Whether `ligne` is a [REGIONS] or [LABELS] header, as `lire_regions`
// recognises them.
bool est_entete_sol(std::string_view ligne);

// Every [REGIONS] and [LABELS] section of `s.texte_secteur` (a header is
// the whole line, letter case and trailing blanks aside; a section ends at
// the next line beginning with "["). Tokens are separated by blanks or
// tabs, and ";" starts a comment.
//
// [REGIONS]: an optional line "REGIONNAME" and a name (the rest of the
// line, trimmed) that names the polygons after it, up to the next such line
// or the end of the section; a line "COLOUR POINT" starts a polygon, and
// each line "POINT" after it adds a corner. A
// point is a latitude and a longitude of any number of digits, or a name
// written twice: the whole name, searched among the fixes, the NDBs, the
// VORs and then the airports (the last of a table with the name).
//
// [LABELS]: "TEXT" LATITUDE LONGITUDE COLOUR. A text held in UTF-8 whose
// characters all exist in Windows-1252 is converted to it; any other text
// is kept as its bytes stand.
//
// A colour is a name of the settings' details, then of the "#define" lines,
// or a decimal number, as [GEO] colours resolve.
t_regions lire_regions(const t_secteur& s);
