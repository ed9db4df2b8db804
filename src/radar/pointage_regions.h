#pragma once

#include "radar/mesure_texte.h"
#include "radar/pointage.h"
#include "sctfile/regions.h"

#include <cstddef>
#include <optional>

// The polygon of [REGIONS] a click lies in, as the picture shows it: the
// last polygon in view that covers the clicked pixel, the one drawn on top.
// Its 0-based line in the text, the line with its colour.
std::optional<std::size_t> region_touchee(const t_regions& regions, const t_clic_radar& c);

// The text of [LABELS] a click lies on: the last label whose box, from its
// corner `mesure` wide and high, holds the clicked pixel. Its 0-based line
// in the text.
std::optional<std::size_t> label_touche(const t_regions& regions, const t_clic_radar& c, t_mesure_texte& mesure);
