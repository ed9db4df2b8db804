#pragma once

// The changes of the ground map ([REGIONS], [LABELS] and the lines of
// [GEO]) as values: what the radar's gestures and the "sol" menu ask the
// document for, each one step.

#include "editor/carte_sol_regions.h"
#include "editor/carte_sol_retouche.h"
#include "model/secteur.h"
#include "sctfile/regions.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

enum class t_genre_sol { region, label, ligne_geo };

// A region by its colour line, a label by its line, a [GEO] line by the
// line of one of its records (0-based lines).
struct t_objet_sol {
    t_genre_sol genre = t_genre_sol::region;
    std::size_t ligne = 0;
    friend bool operator==(const t_objet_sol&, const t_objet_sol&) = default;
};

struct t_deplacement_sommet {
    t_objet_sol objet;
    std::size_t sommet = 0;
    t_coord position;
};
struct t_deplacement_label {
    std::size_t label = 0;
    t_coord position;
};
// Its text and colour, as the label dialog gives them.
struct t_modification_label {
    std::size_t label = 0;
    std::string texte;
    std::string couleur;
};
// The whole polygon moved by `dlat` and `dlon` degrees.
struct t_deplacement_region {
    std::size_t region = 0;
    double dlat = 0;
    double dlon = 0;
};
// A corner added on the edge that starts at corner `arete`.
struct t_insertion_sommet {
    t_objet_sol objet;
    std::size_t arete = 0;
    t_coord position;
};
struct t_suppression_sommet {
    t_objet_sol objet;
    std::size_t sommet = 0;
};
struct t_suppression_objet {
    t_objet_sol objet;
};
struct t_nouvelle_ligne_geo {
    std::vector<t_coord> sommets;
    std::string nature; // the colour name of the GEO nature
};

using t_edition_sol = std::variant<t_deplacement_sommet, t_deplacement_label, t_modification_label,
                                   t_deplacement_region, t_insertion_sommet, t_suppression_sommet, t_suppression_objet,
                                   t_nouvelle_region, t_nouveau_label, t_nouvelle_ligne_geo>;

// The lines the change rewrites, or its refusal. `regions`: the ground maps
// of `s` as they stand.
t_retouche_sol preparer_edition_sol(const t_secteur& s, const t_regions& regions, const t_edition_sol& e);
