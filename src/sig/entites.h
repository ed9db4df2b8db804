#pragma once

// A map as GIS tools see it: features, each one geometry in WGS 84 and a
// few named values, in UTF-8. Nothing here knows GDAL: the sector is turned
// into features and back on this side, and only the reading and writing of
// files go through the library.

#include "model/secteur.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class t_geometrie : std::uint8_t { point, ligne, lignes, polygone };

// A vertex in degrees, north and east positive, as precise as the map holds
// it: a sector's 32-bit positions widen to it exactly, and a map's own
// values stay whole until they are written in the sector's text.
struct t_sommet {
    double lat = 0;
    double lon = 0;
    friend bool operator==(const t_sommet&, const t_sommet&) = default;
};

struct t_entite {
    t_geometrie geometrie = t_geometrie::point;
    // The vertices; a polygon's ring is not closed (its last vertex is not
    // its first again).
    std::vector<t_sommet> sommets;
    // For `lignes`: where each line after the first starts in `sommets`.
    std::vector<std::uint32_t> debuts;
    std::string section; // "VOR", "GEO", "REGIONS", ...
    std::string nom;
    std::string couleur; // the colour's name
    std::string rgb;     // "#rrggbb", empty when unknown
    std::int32_t ligne = 0;
    // The section's own fields, by their names in `champs_propres`.
    std::vector<std::pair<std::string, std::string>> champs;
};

// The names of the sections' own fields, in the order of the map's columns.
inline constexpr const char* champs_propres[] = {"frequence", "classe", "caps"};

// 0x00BBGGRR as "#rrggbb", and back (nothing unless the text is "#" and six
// hexadecimal digits).
std::string texte_rgb(std::int32_t couleur);
std::optional<std::int32_t> lire_rgb(std::string_view texte);
