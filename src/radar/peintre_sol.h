#pragma once

// The element of the ground map being edited, drawn over the picture: its
// edges, its corners as small squares (the selected one filled), in one
// colour. What lies out of view is left out before it is projected.

#include "model/secteur.h"
#include "radar/canevas.h"
#include "radar/vue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Half the side of a corner's square, in pixels.
constexpr std::int32_t demi_carre_sol = 3;

struct t_trace_sol {
    std::vector<t_coord> sommets;
    // A region: the last corner joins the first.
    bool ferme = false;
    // The edges are drawn too: an element moved or being drawn, whose
    // lines the picture does not show yet.
    bool aretes = false;
    std::optional<std::size_t> sommet_choisi;
};

void peindre_trace_sol(canevas& c, const t_vue& vue, const t_trace_sol& trace, std::int32_t couleur);
