#pragma once

// A map file made into a sector: read through GDAL, written in the free
// form of the field, then converted by the sector import, which writes the
// text and the report.

#include "sctfile/import_secteur.h"
#include "sig/entites.h"
#include "sig/lecture_carte.h"

#include <string>
#include <string_view>
#include <vector>

// The free-form sector text of the features (Windows-1252, CR LF): an
// [INFO] named `nom` (Windows-1252) and centred on the features' extent;
// one "#define" per colour met, named after Veltaro's colour of that value
// ("clRed") or "C_rrggbb", and "DEFAUT" (white) for the features without
// one; polygons in [REGIONS] under their "REGIONNAME"; lines in [GEO], one
// line per pair of successive vertices with the name as their description;
// points in [LABELS].
std::string texte_libre_de_la_carte(const std::vector<t_entite>& entites, std::string_view nom);

struct t_import_carte {
    t_import import;
    // Why nothing was read (UTF-8, naming the file); empty on success.
    std::string erreur;
};

// `chemin` read through GDAL and imported: the features left out are the
// report's lines not understood (numbered as the features), the reading's
// remarks its remarks. The sector is named after the file.
t_import_carte importer_carte(const std::string& chemin, const t_options_carte& options);
