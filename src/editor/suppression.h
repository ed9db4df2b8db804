#pragma once

// VALIDER in delete mode: the line selected in the sector text goes; the
// first line of a route takes the whole route with it, or hands its name
// down to the next line. The reader then runs over the whole text.

#include "model/texte.h"

#include <cstddef>
#include <optional>
#include <string>

// Deleting line `s` of section `code` asks whether to delete the whole
// route: a route line (not a header or a comment) whose name column is not
// blank.
bool suppression_demande_route(const t_texte& texte, int code, std::size_t s);

struct t_suppression {
    std::size_t premiere = 0; // the first line deleted, 0-based
    std::size_t nombre = 0;   // none when there is nothing to delete
    // The new text of the line that follows the deleted ones, which takes
    // the deleted route line's name.
    std::optional<std::string> nom_descendu;
};

// What deleting line `s` removes. `route_entiere` is the answer to the
// question above: the route's continuation lines go too, with the empty
// lines that follow them. Otherwise the name column of the deleted first
// line moves down to the next line when that line continues the route.
t_suppression preparer_suppression(const t_texte& texte, int code, std::size_t s, bool route_entiere);

void appliquer_suppression(t_texte& texte, const t_suppression& suppression);
