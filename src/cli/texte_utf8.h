#pragma once

#include <string>
#include <string_view>

// Windows-1252 bytes as UTF-8. The five bytes Windows-1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the code points of the same value,
// so that every byte can be told apart in the output.
std::string cp1252_vers_utf8(std::string_view octets);

// The same for a line printed to a terminal: a control byte of the sector's
// text (0 to 31 but the line feed and the tab, and 127) is written as its
// escape "\x1B", so that a file's bytes can neither move the cursor, change
// the terminal's settings nor hide what was printed before.
std::string cp1252_pour_terminal(std::string_view octets);

// A text meant to be UTF-8 (a path from the command line) with every byte
// that does not form a valid sequence replaced by U+FFFD.
std::string utf8_valide(std::string_view octets);
