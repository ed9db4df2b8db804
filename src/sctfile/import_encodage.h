#pragma once

// The bytes of a sector file as the import finds them: Windows-1252 or UTF-8,
// with or without a byte-order mark. The import works on Windows-1252.

#include <cstddef>
#include <string>

struct t_conversion_cp1252 {
    std::string octets;
    bool utf8 = false;         // the input was read as UTF-8
    std::size_t remplaces = 0; // characters Windows-1252 lacks, written "?"
};

// UTF-8 when the text starts with a byte-order mark, or when it holds bytes
// above 127 and all of them form valid UTF-8 sequences; Windows-1252 otherwise,
// kept as it is. A UTF-8 text loses its byte-order mark; a character that
// Windows-1252 cannot hold, or a byte that starts no valid sequence after a
// mark, becomes "?" and is counted.
t_conversion_cp1252 vers_cp1252(std::string octets);
