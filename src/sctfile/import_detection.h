#pragma once

#include "model/texte.h"

// A sector file written in the free form rather than in Veltaro's columns:
// a tenth or more of the data lines of the thirteen sections hold a tab, or
// a coordinate token that does not stand, 14 characters long, where the
// section's columns put coordinates. False when there is no such line.
bool semble_format_libre(const t_texte& lignes);
