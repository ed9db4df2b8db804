#pragma once

// The names an imported sector's elements are shown under: the import cuts
// a long name to its column ("YZIT2" for YZIT23) and keeps the full one in
// the line's comment, after "nom: ". The lists, the boxes and the radar show
// that full name, and the comment box the user's own comment; look-ups and
// comparisons keep reading the column.

#include "model/secteur.h"

#include <string>
#include <string_view>

// The full name the comment keeps while it still belongs to the name
// column `colonne` of `section`; the column as it stands otherwise. A view
// into one of the two.
std::string_view nom_montre(std::string_view colonne, std::string_view commentaire, t_section section);
// A VOR's, NDB's, fix's or airport's.
template <typename T> std::string_view nom_montre(const T& e, t_section section)
{
    return nom_montre(e.nom, e.commentaire, section);
}
// A route's, from the comment of its first line in the text.
std::string_view nom_montre(const t_secteur& s, t_section section, const ROUTE& route);

// The comment of a route line, after its second point.
std::string_view commentaire_de_route(t_section section, std::string_view ligne);

// The comment an edit writes when the user typed `saisi` in the comment
// box, which shows the user's own comment: the import's items kept before
// it, unless `saisi` holds such items itself.
std::string commentaire_saisi(std::string_view ancien, std::string_view saisi);

// The comment of an element renamed to `nom` (typed whole): its old full
// name dropped; an element whose full name the import kept keeps `nom` as
// its full one when the column cuts it (any other is cut, as ever).
std::string commentaire_renomme(std::string_view ancien, std::string_view nom, t_section section);
