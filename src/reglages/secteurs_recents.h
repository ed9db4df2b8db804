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

// The paths in the section (Windows-1252, as params.ini holds them), latest
// first; blank values and paths repeated further down are skipped, at most
// eight kept. A relative path, as older versions wrote them, is taken from the
// working folder, the folder params.ini is read from.
std::vector<std::string> lire_secteurs_recents(const t_fichier_ini& ini);

// `chemin` (as the core opens it) made absolute against the working folder,
// so that the program started in another folder still opens it, then put
// first in the section, its older place removed, the ninth dropped. The
// paths are compared once absolute, "." and ".." resolved.
void noter_secteur_recent(t_fichier_ini& ini, std::string_view chemin);
