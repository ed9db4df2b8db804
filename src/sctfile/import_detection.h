#pragma once

#include "model/texte.h"

// A sector file written in the free form rather than in Veltaro's columns:
// a tenth or more of the data lines of its sections ([INFO] aside) hold a
// tab, or a coordinate token that does not stand, 14 characters long, where
// the section's columns put coordinates (in the sections Veltaro does not
// read, one of another length). A file without [INFO], such as an airport's
// ground map alone, is judged the same way. False when there is no data line.
bool semble_format_libre(const t_texte& lignes);
