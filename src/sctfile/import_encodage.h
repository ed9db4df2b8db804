#pragma once

// The bytes of a sector file as the import finds them: Windows-1252, UTF-8
// or UTF-16, with or without a byte-order mark, with any line ends. The
// import works on Windows-1252; what the source was is kept, so that an
// export writes the file back the same way.

#include "model/texte.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class t_codage : std::uint8_t { cp1252, utf8, utf16le, utf16be };
enum class t_fins_de_ligne : std::uint8_t { crlf, lf, cr };

struct t_forme_source {
    t_codage codage = t_codage::cp1252;
    bool marque = false; // a byte-order mark
    t_fins_de_ligne fins = t_fins_de_ligne::crlf;
    friend bool operator==(const t_forme_source&, const t_forme_source&) = default;
};

struct t_conversion_cp1252 {
    std::string octets;
    t_forme_source forme;
    std::size_t remplaces = 0; // characters Windows-1252 lacks, written "?"
};

// UTF-16 when the text starts with its byte-order mark (either order); UTF-8
// when it starts with its mark, or when it holds bytes above 127 and all of
// them form valid UTF-8 sequences; Windows-1252 otherwise, kept as it is.
// The mark is dropped; a character that Windows-1252 cannot hold, a NUL, or
// bytes that form no character after a mark, become "?" and are counted.
// The line ends are the kind most used in the text (CR LF when there is
// none).
t_conversion_cp1252 vers_cp1252(std::string octets);

// The most used kind of line end of a text; CR LF when it has none.
t_fins_de_ligne fins_de_ligne(std::string_view texte);

// Windows-1252 bytes written in `codage`, the mark first when asked for.
std::string depuis_cp1252(std::string_view octets, t_codage codage, bool marque);

// The comment line the import writes last when the source was not
// Windows-1252 with CR LF ends: "; forme de la source importée : UTF-8 avec
// BOM, fins de ligne LF". Nothing for the default form.
std::optional<std::string> ligne_forme_source(const t_forme_source& forme);
// The form the last such line of the text records; the default form when
// there is none.
t_forme_source lire_forme_source(const t_texte& lignes);
// True when `ligne` is such a line.
bool est_ligne_forme_source(std::string_view ligne);
