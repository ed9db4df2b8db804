#pragma once

// The fixed-column data lines of a sector file, one decoder per kind of line.
// Text columns are kept as cut (trailing blanks included); a column beyond
// the end of the line is shorter or empty. Decoders are pure: they report a
// coordinate that fails to convert in `echec` and leave the caller to decide
// what it means.

#include "model/coord.h"
#include "model/secteur.h"
#include "sctfile/couleurs_geo.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The two texts handed to the first conversion of the line that failed,
// views into the line: for a point field its characters 1 to 14 and 16 to 29.
struct t_echec_coord {
    std::string_view lat;
    std::string_view lon;
};

// A decoded line: its element, position 0, 0 wherever a conversion failed.
template <class T> struct t_decodage {
    T element;
    std::optional<t_echec_coord> echec;
};

// `ligne` of each element := `numero`; a fix whose coordinates convert is
// visible.
t_decodage<VOR> lire_vor(std::string_view ligne, std::int32_t numero);
t_decodage<VOR> lire_ndb(std::string_view ligne, std::int32_t numero);
t_decodage<FIXE> lire_fixe(std::string_view ligne, std::int32_t numero);
t_decodage<Airport> lire_airport(std::string_view ligne, std::int32_t numero);
t_decodage<RUNWAY> lire_runway(std::string_view ligne, std::int32_t numero);

// Route sections: the name column, then the two point fields.
std::string_view nom_de_route(std::string_view ligne, t_section section);
t_decodage<t_segment> lire_segment(std::string_view ligne, t_section section, std::int32_t numero,
                                   const t_index_points& points);

t_decodage<GEO> lire_geo(std::string_view ligne, std::int32_t numero, const t_index_points& points,
                         const t_couleurs_geo& couleurs);
