#pragma once

#include "model/secteur.h"

#include <cstdint>

// A ground map of one region and one label: the square from N0 E0 to
// N0.1 E0.1 in TARMAC, and "TAXI A" with its corner at N0.05 E0.05.
constexpr std::int32_t couleur_tarmac = 0x404040;
constexpr std::int32_t couleur_label = 0x00FFFF;

inline void poser_carte_sol(t_secteur& s)
{
    s.liste_define = {{"TARMAC", "4210752", 1}};
    s.texte_secteur = t_texte::depuis_chaines({
        "[REGIONS]",
        "REGIONNAME LFXX",
        "TARMAC N000.00.00.000 E000.00.00.000",
        "N000.00.00.000 E000.06.00.000",
        "N000.06.00.000 E000.06.00.000",
        "N000.06.00.000 E000.00.00.000",
        "[LABELS]",
        "\"TAXI A\" N000.03.00.000 E000.03.00.000 65535",
    });
}
