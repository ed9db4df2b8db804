#pragma once

// One difference between two sectors as a French line, in Windows-1252.

#include "sctfile/comparaison.h"

#include <string>

// "[FIXES] ABCDE : déplacé de 152.30 m (ligne 20 de A, ligne 21 de B)".
std::string texte_difference(const t_difference& d);
