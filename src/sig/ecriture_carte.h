#pragma once

// A map file written through GDAL.

#include "sig/entites.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The GDAL driver of a map named `chemin`: ".geojson" and ".json" GeoJSON,
// ".gpkg" GeoPackage, ".kml" KML (any letter case); empty for any other
// extension.
std::string pilote_de_l_extension(std::string_view chemin);

// Writes the features as one layer "secteur" in WGS 84, longitude first,
// with driver `pilote` (a GDAL vector driver that can create files); GeoJSON
// as RFC 7946 says. The file is made beside `chemin` under another name and
// renamed over it once closed, so that a map that exists is replaced whole
// or not at all. A French message naming the file and the reason otherwise.
std::optional<std::string> ecrire_carte(const std::vector<t_entite>& entites, const std::string& chemin,
                                        std::string_view pilote);
