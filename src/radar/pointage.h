#pragma once

#include "model/secteur.h"
#include "radar/bords.h"
#include "radar/index_geo.h"
#include "radar/montre.h"
#include "radar/projection.h"

#include <cstdint>
#include <optional>
#include <string>

// What a left click on the radar picture lies on. The tests run on the
// edges and the projection of the last rendered picture, of `largeur` x
// `hauteur` pixels.
struct t_clic_radar {
    t_bords bords;
    t_projecteur projecteur;
    t_pixel clic;
    std::int32_t largeur = 0;
    std::int32_t hauteur = 0;

    t_clic_radar(const t_vue& vue, t_pixel clic, std::int32_t largeur, std::int32_t hauteur);
};

// The element a click selects: a point element, a runway, one segment of a
// route, or a GEO line. `index` is the element's place in its table (for a
// route, the route's); `segment` the segment's place in the route.
struct t_touche {
    t_section section = t_section::aucune;
    std::int32_t index = 0;
    std::int32_t segment = 0;
    friend bool operator==(const t_touche&, const t_touche&) = default;
};

// Two ends on the picture and a click: the click lies on the line when the
// direction from the first end to the click is within 0.01 radian of the
// direction of the line, and the click lies strictly between the ends
// along x or along y. A click on the first end, beyond either end or on a
// line of no length does not hit it.
bool segment_touche(t_point_ecran p1, t_point_ecran p2, t_pixel clic);

// The last point of a table in view whose rounded projection lies less than
// 4 pixels from the click along both axes; its place in the table.
std::optional<std::int32_t> point_touche(const std::vector<FIXE>& table, const t_clic_radar& c);
std::optional<std::int32_t> point_touche(const std::vector<VOR>& table, const t_clic_radar& c);
std::optional<std::int32_t> point_touche(const std::vector<Airport>& table, const t_clic_radar& c);

// The element a click in select mode selects. The categories are tried in
// this order and the first with a hit wins: fixes, VORs, NDBs, airports
// (each its own category), runways, the segments of the routes `montre`
// shows, the GEO lines it shows ("Afficher tout" does not count here).
// Within a category the last hit in table order wins. `index` finds the GEO
// lines near a small view; none reads every line shown.
std::optional<t_touche> element_touche(const t_secteur& s, const t_clic_radar& c, const t_montre& montre,
                                       t_index_geo* index);

// The name of the fix, VOR or NDB a click in an edit mode picks, tried in
// that order; empty when none.
std::string point_pointe(const t_secteur& s, const t_clic_radar& c);
