#pragma once

#include <string>
#include <string_view>

// A sector file saved by some editors opens with UTF-8's byte-order mark,
// though its text is Windows-1252 (or holds only ASCII). The mark is no part
// of the first line: it is taken off when the file is read, so that a first
// line "[INFO]" is a header, and written back when the sector is saved.
constexpr std::string_view marque_utf8 = "\xEF\xBB\xBF";

// Takes the mark off the front of `octets`; true when there was one.
bool oter_marque_utf8(std::string& octets);
