#pragma once

// The polygons of [REGIONS] and the texts of [LABELS] as their lines write
// them: where each point stands in its line, so that a change rewrites that
// point alone and leaves the rest of the line, blanks and tabs included, as
// it stood. Only what the reader could read is found here: a region or a
// label it left out is never rewritten.

#include "model/texte.h"
#include "sctfile/regions.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A point of a line: its latitude and longitude tokens (or a name written
// twice), as byte offsets in the line.
struct t_point_ecrit {
    std::size_t ligne = 0; // 0-based line of the text
    std::size_t lat = 0, fin_lat = 0;
    std::size_t lon = 0, fin_lon = 0;
    t_coord position;
};

struct t_region_ecrite {
    // The "REGIONNAME" line above it, when it names this polygon alone.
    std::optional<std::size_t> ligne_nom;
    // Its corners; the first stands on the line with its colour.
    std::vector<t_point_ecrit> sommets;
    std::size_t derniere() const { return sommets.back().ligne; }
};

// The readable polygon whose colour line is `ligne` (0-based).
std::optional<t_region_ecrite> region_ecrite(const t_texte& texte, const t_regions& regions, std::size_t ligne);
// The readable label of line `ligne` (0-based): its position.
std::optional<t_point_ecrit> label_ecrit(const t_texte& texte, const t_regions& regions, std::size_t ligne);

// The colour a new region takes first: the colour name written on the
// first readable polygon's line; nothing without one.
std::optional<std::string> premiere_couleur_des_regions(const t_texte& texte, const t_regions& regions);

// `ligne` with the point `p` written at `c`, as Veltaro writes coordinates,
// the blanks between and around the two tokens kept.
std::string point_reecrit(std::string_view ligne, const t_point_ecrit& p, t_coord c);
// The line with the corner `p` shifted by `dlat` and `dlon` degrees from
// the coordinates it writes, read in double precision: a corner moved along
// one axis keeps its text on the other. A corner written as a point's name,
// or whose text reads elsewhere than `p.position`, moves from `p.position`.
std::string point_decale(std::string_view ligne, const t_point_ecrit& p, double dlat, double dlon);
// `ligne` with the point `p` written as the text of the point `q` of
// `autre` stands.
std::string point_recopie(std::string_view ligne, const t_point_ecrit& p, std::string_view autre,
                          const t_point_ecrit& q);

// Whether the tokens of `ligne` begin with "REGIONNAME".
bool est_ligne_nom_de_region(std::string_view ligne);

// The last line of the last section of header `entete` ([REGIONS] or
// [LABELS]) that is not blank: new lines go after it. Nothing when the text
// has no such section.
std::optional<std::size_t> fin_de_section_sol(const t_texte& texte, std::string_view entete);
