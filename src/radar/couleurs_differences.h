#pragma once

// The colours the changes of a comparison are drawn in, and their legend.
// Drawn in colours of the map (the green of the SIDs, the red of the
// STARs), a change would pass for a map line: the two colours are those
// farthest from every colour the sector's picture uses.

#include "model/secteur.h"
#include "radar/canevas.h"
#include "reglages/parametres.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct t_couleurs_differences {
    std::int32_t ajouts = 0;       // what came or moved, where it stands now (0x00BBGGRR)
    std::int32_t suppressions = 0; // what went away, or where it stood
    friend bool operator==(const t_couleurs_differences&, const t_couleurs_differences&) = default;
};

// Every colour the sector's picture may show: the display table's
// (background, sections, range rings, highlight), the colour details and
// the sector's "#define" values, and the colours of its [GEO] lines, regions
// and labels; each once.
std::vector<std::int32_t> couleurs_du_dessin(const t_parametres& parametres, const t_secteur& s);

// Among the colours of a cube of six levels per primary, the one farthest
// from every colour of `table`, then the one farthest from `table` and the
// first; the distance weighs red, green and blue as the eye tells them apart.
t_couleurs_differences couleurs_eloignees(const std::vector<std::int32_t>& table);

// The legend's two entries, in the order they are listed: its colour and
// what it marks (Windows-1252).
struct t_entree_legende {
    std::int32_t couleur;
    std::string texte;
};
std::array<t_entree_legende, 2> legende_differences(const t_couleurs_differences& couleurs);

// The legend in the bottom-left corner of a picture: for each entry a line
// drawn as the changes are, then its text in its colour on the background
// `fond`, in the font `police` of `taille` points.
void peindre_legende_differences(canevas& c, const t_couleurs_differences& couleurs, std::int32_t fond,
                                 const std::string& police, std::int32_t taille);
