#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Colour texts of the settings file and of "#define" lines: a colour name
// ("clRed", any letter case) or an integer, decimal or hexadecimal after
// "$", "x", "X", "0x" or "0X". Values are 0x00BBGGRR; values 0x80000000 + n
// stand for the desktop's system colour n.
std::optional<std::int32_t> lire_couleur(std::string_view texte);

// The name when the value is exactly a name's value, else "$" and 8
// upper-case hexadecimal digits.
std::string ecrire_couleur(std::int32_t valeur);
