#pragma once

// The way back from Veltaro's columns to the free, whitespace-separated form
// that radar clients read: every element written as that form writes it,
// with what the import kept in comments put back in place (full names,
// frequencies, route colours, [GEO] descriptions, the tokens after a
// point's position), every other line as it stands.

#include "model/secteur.h"
#include "model/texte.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::size_t nombre_sections = static_cast<std::size_t>(t_section::geo) + 1;
// Per route section, the blanks a file starts its continuation lines with;
// empty where it has none: the export then goes past the longest name.
using t_retraits = std::array<std::string, nombre_sections>;

struct t_lignes_libres {
    t_texte lignes;
    // Per line written, the line of the sector's text it comes from (the
    // first of them when it gathers several).
    std::vector<std::uint32_t> origines;
};

// The lines of the free form, Windows-1252, without their ends. An element
// line whose positions cannot be read stays as it stands.
t_texte lignes_format_libre(const t_secteur& s);
// Only the lines of the text that `a_ecrire` marks (a [GEO] description
// line with its [GEO] line), continuations begun as `retraits` says.
t_lignes_libres lignes_format_libre(const t_secteur& s, const t_retraits& retraits, const std::vector<char>& a_ecrire);

// The whole file: those lines, each followed by its end, in the encoding
// and with the line ends the import recorded (Windows-1252 and CR LF when
// it recorded none).
std::string exporter_format_libre(const t_secteur& s);
