#pragma once

// A small reader of the free form written for the tests, apart from the
// import: it reads route sections as a radar client does, so that what
// Veltaro writes is checked by the rules of the programs that read it, not
// by Veltaro's own.
//
// In [SID], [STAR] and the three ARTCC sections a line that starts with a
// blank continues the route above; any other line starts a route with the
// name before its points. In the two airway sections every line carries its
// airway's name. The two points of a line are its last four tokens, or the
// four before a colour; a point is a latitude and a longitude, or a name
// written twice. A line whose points cannot be found that way is lost, as
// it is for a client; so is a line that should carry a name and does not
// (its first point is taken for the name, and what is left holds no two
// points).

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct t_segment_client {
    std::string point1; // "N045.00.00.000 E005.00.00.000" or a name
    std::string point2;
    friend bool operator==(const t_segment_client&, const t_segment_client&) = default;
};

struct t_route_client {
    std::string section; // the header without brackets: "SID", "LOW AIRWAY"
    std::string nom;     // its tokens joined by single blanks
    std::vector<t_segment_client> segments;
};

struct t_lecture_client {
    std::vector<t_route_client> routes;
    std::size_t lignes_perdues = 0; // route lines a client drops
};

// `texte`: a whole file in Windows-1252 or UTF-8 (its mark skipped), any
// line ends.
t_lecture_client lire_comme_un_client(std::string_view texte);

// The number of segments of every route, keyed "SECTION|name"; the lines of
// one name in one section add up.
std::map<std::string, std::size_t> segments_par_route(const t_lecture_client& lecture);
