#pragma once

// A map file read through GDAL into features in WGS 84.

#include "sctfile/import_rapport.h"
#include "sig/entites.h"

#include <string>
#include <vector>

struct t_options_carte {
    // The fields that give a feature's colour and name: the first that the
    // feature holds with a value.
    std::vector<std::string> champs_couleur = {"couleur", "color", "rgb"};
    std::vector<std::string> champs_nom = {"nom", "name", "ref"};
    // The layers read; every layer when empty.
    std::vector<std::string> calques;
};

struct t_carte_lue {
    // Polygons, lines and points, each part of a multiple geometry its own
    // feature; `rgb` holds the colour found ("#rrggbb"), empty without one.
    std::vector<t_entite> entites;
    // The features left out, numbered in reading order from 1, and why
    // (Windows-1252).
    t_lignes_non_comprises ignorees;
    // What the reading says besides (Windows-1252): a layer without a
    // coordinate system, holes left out.
    std::vector<std::string> remarques;
    // Why nothing was read (UTF-8, naming the file); empty on success.
    std::string erreur;
};

// Every vector file GDAL opens, its driver found by GDAL from the content.
// A colour given as "#rrggbb" or as a number (0x00BBGGRR, as sector files
// write colours) is kept; a polygon's holes are left out; a point needs a
// name. Any coordinate system is reprojected to WGS 84; a layer without one
// is taken as WGS 84. A file GDAL cannot open, or that holds no feature of
// the layers asked for, is an error.
t_carte_lue lire_carte(const std::string& chemin, const t_options_carte& options);
