#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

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
