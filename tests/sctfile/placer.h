#pragma once

#include "model/progression.h"
#include "model/secteur.h"
#include "sctfile/lecteur.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A sector line with each text at its 1-based column, blanks between.
inline std::string placer(std::initializer_list<std::pair<std::size_t, std::string_view>> champs)
{
    std::string ligne;
    for (const auto& [colonne, texte] : champs) {
        ligne.resize(std::max(ligne.size(), colonne - 1), ' ');
        ligne += texte;
    }
    return ligne;
}

// A line of [SID], [STAR] or an airway.
inline std::string route(std::string_view nom, std::string_view p1, std::string_view p2)
{
    return placer({{1, nom}, {27, p1}, {57, p2}});
}

// A [GEO] line.
inline std::string geo(std::string_view p1, std::string_view p2, std::string_view couleur)
{
    return placer({{1, p1}, {31, p2}, {61, couleur}});
}

// The sector these lines make, as the reader reads them.
inline t_secteur secteur_lu(const std::vector<std::string>& lignes)
{
    t_secteur s;
    s.texte_secteur = t_texte::depuis_chaines(lignes);
    t_progression_muette progression;
    lire_secteur(s, progression);
    return s;
}
