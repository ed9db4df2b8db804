#pragma once

// A small sector with a ground map, opened in a document, for the tests of
// the ground map's changes.

#include "editor/document.h"

#include <cstddef>
#include <string>
#include <vector>

// 0-based line numbers in comments.
// The [INFO] section of the test sectors, lines 0 to 9, then `suite`.
std::vector<std::string> avec_info(std::vector<std::string> suite);

// `base` with its lines from `premiere` (0-based), `nombre` of them,
// replaced by `lignes`.
std::vector<std::string> avec_lignes(std::vector<std::string> base, std::size_t premiere, std::size_t nombre,
                                     const std::vector<std::string>& lignes);

// 0-based line numbers in comments.
inline const std::vector<std::string> secteur_sol = avec_info({
    "#define APRON 8421504",                                             // 10
    "#define TAXI 65535",                                                // 11
    "[FIXES]",                                                           // 12
    "PARK1 N045.30.00.000 E005.30.00.000",                               // 13
    "[GEO]",                                                             // 14
    "N045.00.00.000 E005.00.00.000 N045.15.00.000 E005.00.00.000 TAXI",  // 15
    "N045.15.00.000 E005.00.00.000 PARK1                         taxi",  // 16
    "PARK1                         N045.30.00.000 E005.15.00.000 TAXI",  // 17
    "N045.30.00.000 E005.15.00.000 N046.00.00.000 E005.15.00.000 APRON", // 18
    "N046.00.00.000 E005.15.00.000 N046.00.00.000 E005.30.00.000 APRON", // 19
    "N047.00.00.000 E007.00.00.000 N047.15.00.000 E007.00.00.000 TAXI",  // 20
    "[REGIONS]",                                                         // 21
    "REGIONNAME Aire nord",                                              // 22
    "APRON N045.00.00.000 E005.00.00.000",                               // 23
    "      N045.00.00.000 E005.30.00.000",                               // 24
    "      PARK1 PARK1",                                                 // 25
    "; coin ouest",                                                      // 26
    "      N045.30.00.000 E005.00.00.000",                               // 27
    "REGIONNAME Bloc",                                                   // 28
    "TAXI  N046.00.00.000 E006.00.00.000",                               // 29
    "N046.00.00.000 E006.15.00.000",                                     // 30
    "N046.15.00.000 E006.15.00.000",                                     // 31
    "NOPE N047.00.00.000 E007.00.00.000",                                // 32
    " N047.00.00.000 E007.15.00.000",                                    // 33
    " N047.15.00.000 E007.15.00.000",                                    // 34
    "[LABELS]",                                                          // 35
    "\"Tour de controle\"  N045.07.30.000  E005.07.30.000  APRON",       // 36
    "\"Bad\" N045 E005 APRON",                                           // 37
});

// A document with `lignes` loaded and nothing to undo.
struct t_banc_sol {
    explicit t_banc_sol(const std::vector<std::string>& lignes = secteur_sol);
    t_vue vue;
    t_document document;
    std::vector<std::string> lignes() const { return document.secteur().texte_secteur.en_chaines(); }
};
