#pragma once

// The way back from Veltaro's columns to the free, whitespace-separated form
// that radar clients read: every element written as that form writes it,
// with what the import kept in comments put back in place (full names,
// frequencies, route colours, [GEO] descriptions, the tokens after a
// point's position), every other line as it stands.

#include "model/secteur.h"
#include "model/texte.h"

#include <string>

// The lines of the free form, Windows-1252, without their ends. An element
// line whose positions cannot be read stays as it stands.
t_texte lignes_format_libre(const t_secteur& s);

// The whole file: those lines, each followed by its end, in the encoding
// and with the line ends the import recorded (Windows-1252 and CR LF when
// it recorded none).
std::string exporter_format_libre(const t_secteur& s);
