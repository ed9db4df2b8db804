#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers over Windows-1252 bytes.

// A "blank" for trimming is any byte from 0 to 32.
inline bool est_blanc(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view rogner(std::string_view s);
// Trailing blanks only.
std::string_view rogner_droite(std::string_view s);
bool est_vide_apres_rognage(std::string_view s);

// Converts the ASCII letters a to z only; every other byte is kept.
std::string majuscules(std::string_view s);
bool egal_sans_casse(std::string_view a, std::string_view b);

// Characters first .. first+count-1 (1-based) of a line, shorter or empty
// where the line ends before.
std::string_view colonnes(std::string_view ligne, std::size_t premiere, std::size_t nombre);
// From column `premiere` (1-based) to the end of the line.
std::string_view colonnes_jusqu_a_la_fin(std::string_view ligne, std::size_t premiere);

// The words of a text: its runs of bytes that are not blanks, in order.
std::vector<std::string_view> mots(std::string_view texte);

// A text to be written as one line of a file: every control byte (0 to 31
// and 127) but the tab becomes "?", so that no line end, form feed or DOS
// end-of-file mark inside it can start another line or end the file early.
std::string sur_une_ligne(std::string_view texte);

// Everything after the first ";", or empty without one.
std::string_view commentaire_de(std::string_view ligne);

// A number piece: optional leading spaces, optional sign, digits with an
// optional fraction ("5." and ".5" count), an optional exponent, nothing
// after. nullopt for anything else; the empty text is not a number either.
std::optional<double> lire_nombre(std::string_view s);

// A decimal 32-bit integer filling the whole text (optional "-"), else nullopt.
std::optional<std::int32_t> lire_entier(std::string_view s);
