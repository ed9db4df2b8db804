#pragma once

// A small sector read into the model, with the editor state of a choice
// made in it, for the tests of the editing rules.

#include "editor/selection_courante.h"
#include "model/secteur.h"

#include <set>
#include <string>
#include <vector>

// Line numbers (1-based) in comments.
inline const std::vector<std::string> lignes_essai = {
    "[INFO]",                                                                                // 1
    "SECTEUR ESSAI",                                                                         // 2
    "ESSAI_CTR",                                                                             // 3
    "LFXX",                                                                                  // 4
    "N045.00.00.000",                                                                        // 5
    "E005.00.00.000",                                                                        // 6
    "60",                                                                                    // 7
    "43",                                                                                    // 8
    "2",                                                                                     // 9
    "1",                                                                                     // 10
    "#define coast 255",                                                                     // 11
    "[VOR]",                                                                                 // 12
    "ABC  113.500 N045.30.00.000 E005.30.00.000 ;premier",                                   // 13
    "DEF  114.100 N045.40.00.000 W001.10.00.000",                                            // 14
    "GHI  115.200 N046.00.00.000 E006.00.00.000",                                            // 15
    "[NDB]",                                                                                 // 16
    "XY    345.0   N044.00.00.000 E004.00.00.000",                                           // 17
    "[FIXES]",                                                                               // 18
    "ALPHA N045.10.00.000 E005.10.00.000",                                                   // 19
    "BR    N045.20.00.000 E005.20.00.000",                                                   // 20
    "[AIRPORT]",                                                                             // 21
    "LFLL 118.250 N045.43.34.000 E005.05.26.000 C",                                          // 22
    "[RUNWAY]",                                                                              // 23
    "18L 36R 176 356 N045.44.00.000 E005.05.00.000 N045.42.00.000 E005.05.30.000",           // 24
    "[SID]",                                                                                 // 25
    "XYZ                       N045.00.00.000 E005.00.00.000 N045.10.00.000 E005.10.00.000", // 26
    "                          N045.10.00.000 E005.10.00.000 ALPHA",                         // 27
    "                          ALPHA                         N045.30.00.000 E005.30.00.000", // 28
    "",                                                                                      // 29
    "[ARTCC]",                                                                               // 30
    "ZONE1      N045.00.00.000 E005.00.00.000 N046.00.00.000 E005.00.00.000",                // 31
    "           N046.00.00.000 E005.00.00.000 N046.00.00.000 E006.00.00.000",                // 32
    "[GEO]",                                                                                 // 33
    "N045.00.00.000 E005.00.00.000 N045.01.00.000 E005.01.00.000 coast",                     // 34
    "N045.01.00.000 E005.01.00.000 N045.02.00.000 E005.02.00.000 coast",                     // 35
};

// `lignes` read as "charger secteur" reads them.
t_secteur secteur_lu(const std::vector<std::string>& lignes = lignes_essai);
void relire(t_secteur& s);

// The state an element choice leaves: section `code` listed, its element
// `element` chosen and, for a route, its segment `segment` (highlighted as
// the segment list does); for GEO `element` is the GEO line chosen.
t_selection choix(const t_secteur& s, int code, int element, int segment = -1);

// The 0-based indexes of the lines that differ between two texts of the
// same length.
std::set<std::size_t> lignes_differentes(const t_texte& a, const t_texte& b);
