#pragma once

// The line the import of a file writes last into the text it makes:
// "; source importée : /chemin/du/fichier.sct ; empreinte 0123456789abcdef
// ; texte 0123456789abcdef". The export of that text finds the source again
// by it, and takes the lines nobody edited from the source itself while its
// bytes are unchanged; while the text is unchanged too, the source is the
// export, without importing it again.

#include "model/texte.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct t_trace_import {
    std::string chemin; // as given to the import, the system's own bytes
    std::uint64_t empreinte = 0;
    std::optional<std::uint64_t> texte; // `empreinte_texte` of the import's text
    friend bool operator==(const t_trace_import&, const t_trace_import&) = default;
};

// A 64-bit digest of a file's bytes: any change of a byte changes it but
// for a chance in 2^64.
std::uint64_t empreinte_octets(std::string_view octets);

// The digest of the first `nombre` lines of a text.
std::uint64_t empreinte_texte(const t_texte& lignes, std::size_t nombre);
// The lines of a text before the traces at its end.
std::size_t lignes_avant_trace(const t_texte& lignes);

std::string ligne_trace_import(const t_trace_import& trace);
// The trace the last such line of the text holds; nothing without one.
std::optional<t_trace_import> lire_trace_import(const t_texte& lignes);
bool est_ligne_trace_import(std::string_view ligne);
