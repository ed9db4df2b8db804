#pragma once

// The sector files opened last, kept in params.ini in a section of their own
// ("secteurs recents", keys "1" to "8", the latest first), which older
// settings files simply lack and older versions leave alone.

#include "reglages/fichier_ini.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t nombre_secteurs_recents = 8;

// The paths in the section, latest first; blank values and paths repeated
// further down are skipped, at most eight kept.
std::vector<std::string> lire_secteurs_recents(const t_fichier_ini& ini);

// `chemin` put first in the section, its older place removed, the ninth
// dropped. The paths are compared as they are written.
void noter_secteur_recent(t_fichier_ini& ini, std::string_view chemin);
