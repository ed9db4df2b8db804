#pragma once

// What the radar window keeps while the ground map is edited with the
// mouse: the tool in hand, the element selected, the drag under way and the
// corners of an element being drawn.

#include "editor/carte_sol_geste.h"
#include "radar/projection.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

enum class t_outil_sol { choix, region, etiquette, ligne };

struct t_etat_sol {
    t_outil_sol outil = t_outil_sol::choix;
    std::optional<t_choix_sol> choix;
    // A button held on a corner, a label or the inside of the selected
    // region; the drag starts once the cursor leaves the pixels around the
    // press, so that a click moves nothing.
    std::optional<t_glisser_sol> glisser;
    bool glisser_commence = false;
    t_pixel pixel_presse;
    // What a dragged corner snaps to, in the view the drag started in.
    std::optional<t_accroches> accroches;
    // The picture under the drag, drawn once: each move draws the moved
    // element over it, the sector is neither read nor drawn again.
    QImage fond;
    bool fond_valide = false;
    // The corners clicked for a new region or a new [GEO] line.
    std::vector<t_coord> trace;
    // The colour of the last region drawn, for the next one.
    std::string derniere_couleur;
};
