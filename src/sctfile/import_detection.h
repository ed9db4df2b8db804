#pragma once

#include "model/parallele.h"
#include "model/texte.h"

#include <string_view>

// A sector file written in the free form rather than in Veltaro's columns:
// a tenth or more of the data lines of its sections ([INFO] aside) hold a
// tab, or a coordinate token that does not stand, 14 characters long, where
// the section's columns put coordinates (in the sections Veltaro does not
// read, one of another length). A file without [INFO], such as an airport's
// ground map alone, is judged the same way. False when there is no data line.
bool semble_format_libre(const t_texte& lignes, t_coeurs coeurs = coeurs_disponibles());

// A text with a line that is a bracketed section header ("[VOR]", "[LOW
// AIRWAY]": letters and blanks between brackets, blanks around), or that
// starts with a UTF-16 byte-order mark: a sector file, in Veltaro's columns
// or in the free form, rather than some other file.
bool a_un_entete_de_section(std::string_view octets);
