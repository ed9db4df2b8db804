#pragma once

// The line kinds of a sector file that do not depend on a section's columns:
// section headers, comment lines and "#define" colour definitions.

#include "model/secteur.h"
#include "model/texte.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "[VOR]", "[LOW AIRWAY]", "[INFO]", ... ; empty for `aucune` and `define`,
// which have no header.
std::string_view entete_section(t_section s);

// The section whose header `ligne` is: the whole line equals it, letter case
// and trailing blanks ignored; a leading blank prevents recognition.
// `aucune` for any other line.
t_section section_de_l_entete(std::string_view ligne);

// The first line that is the header of the section named `nom` ("VOR",
// "REGIONS", any name a file brackets): "[" + `nom` + "]" is the whole line,
// letter case ignored but not trailing blanks. Nothing when no line is.
std::optional<std::size_t> ligne_de_l_entete(const t_texte& lignes, std::string_view nom);
// The first line that is the header of section `s`, found as above; nothing
// for `aucune` and `define`.
std::optional<std::size_t> ligne_de_l_entete(const t_texte& lignes, t_section s);

// A line whose first character is "[" ends the section before it.
inline bool commence_une_section(std::string_view ligne)
{
    return !ligne.empty() && ligne.front() == '[';
}

// Inside a section, a line beginning with ";" or "#" carries no element.
inline bool est_ligne_commentaire(std::string_view ligne)
{
    return !ligne.empty() && (ligne.front() == ';' || ligne.front() == '#');
}

// Outside [INFO], an empty line carries no element either; a line beginning
// with a blank does.
inline bool porte_un_element(std::string_view ligne)
{
    return !ligne.empty() && !est_ligne_commentaire(ligne);
}

// Every line holding "#define" defines a colour, even after a ";".
inline bool contient_define(std::string_view ligne)
{
    return ligne.find("#define") != std::string_view::npos;
}

// The line split at single spaces: the second piece upper-cased is `nom`, the
// third `valeur`; missing pieces are empty. So "; #define X 1" defines
// "#DEFINE" as "X".
t_define lire_define(std::string_view ligne, std::int32_t numero);

// The bracketed header names of a file in file order, each time it appears:
// for a line whose first character after blanks is "[" and that holds a "]",
// the text between that "[" and the last "]".
std::vector<std::string> noms_des_sections(const t_texte& lignes);

// The sections Veltaro does not read ([REGIONS], [LABELS], ...), each its
// header line and the lines after it up to the next line beginning with "[",
// unchanged and in file order.
t_texte sections_non_lues(const t_texte& lignes);
