#pragma once

// The mouse on the ground map: which element of the map a click selects,
// and what a drag of a corner, a label or a whole region does, as the
// picture shows it while the button is held and as the one change the
// document makes at its release.

#include "editor/carte_sol_edition.h"
#include "editor/carte_sol_proximite.h"
#include "model/secteur.h"
#include "sctfile/regions.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The element of the map selected in the map-editing mode, and its selected
// corner.
struct t_choix_sol {
    t_objet_sol objet;
    std::optional<std::size_t> sommet;
    friend bool operator==(const t_choix_sol&, const t_choix_sol&) = default;
};

// The corners of a region or a [GEO] line (none for a label, or for an
// element that is no longer there).
std::vector<t_coord> sommets_sol(const t_secteur& s, const t_regions& regions, const t_objet_sol& objet);
// The label of line `ligne`, when it is readable; nullptr otherwise.
const t_label* label_de(const t_regions& regions, std::size_t ligne);

// The colour of the label of line `ligne` as its line writes it (a name or
// a number); empty when the label is not readable.
std::string couleur_du_label(const t_texte& texte, const t_regions& regions, std::size_t ligne);

// What a drag moves: one corner, a label, or every corner of a region.
enum class t_prise_sol { sommet, label, region };

struct t_glisser_sol {
    t_objet_sol objet;
    t_prise_sol prise = t_prise_sol::sommet;
    std::size_t sommet = 0;
    // The corners (a label: its position) when the button went down.
    std::vector<t_coord> sommets;
    // Under the cursor when the button went down, and now; a dragged
    // corner that snaps is at the corner it snaps to. A label or a region
    // moves by the difference.
    t_coord depart;
    t_coord position;
};

// The corners as the drag has them now.
std::vector<t_coord> sommets_glisses(const t_glisser_sol& g);
// The lengths in metres of the edges the drag moves (those of the dragged
// corner, or every edge of a dragged region), in their order.
std::vector<double> longueurs_glissees(const t_glisser_sol& g);
// The one change the drag makes at its release; nothing when it moved
// nothing.
std::optional<t_edition_sol> edition_du_glisser(const t_glisser_sol& g);

// A region or a line closes back on its first corner.
bool objet_ferme(const t_objet_sol& objet);
