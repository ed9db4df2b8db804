#pragma once

// The free form of sector lines: tokens separated by runs of blanks and tabs,
// a ";" outside double quotes starting the comment, and coordinate tokens of
// any number of digits brought to Veltaro's 14 characters.

#include "sctfile/colonnes_sct.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct t_jeton {
    std::string_view texte;
    std::size_t colonne; // 1-based
};

struct t_ligne_libre {
    std::vector<t_jeton> jetons;
    std::string_view commentaire; // after the ";", when there is one
    bool a_commentaire = false;
    bool guillemet_ouvert = false; // a double quote without its closing one
};

constexpr bool est_separateur(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Splits `ligne` into `sortie`, whose token list is reused. With
// `guillemets`, blanks and ";" inside double quotes belong to the token (the
// texts of [LABELS]); elsewhere a quote is a character like any other.
void decouper_libre(std::string_view ligne, t_ligne_libre& sortie, bool guillemets = false);

enum class t_etat_coord {
    pas_une_coord, // not shaped as a coordinate of that kind
    hors_limites,  // shaped as one, but beyond 90 or 180 degrees, or minutes or seconds above 60
    valide,
};

struct t_coord_libre {
    t_etat_coord etat = t_etat_coord::pas_une_coord;
    std::array<char, largeur_coordonnee> texte{}; // the file form when valid
    bool corrigee = false;                        // seconds or minutes written 60, carried over

    std::string_view vue() const { return {texte.data(), texte.size()}; }
};

// A hemisphere letter of either case (N or S for a latitude, E or W for a
// longitude), 1 to 3 degree digits, then minutes, seconds and an optional
// fraction of a second, separated by ".". The fraction is written in three
// digits, rounded to the nearest thousandth: N43.37.16.8 gives
// N043.37.16.800, N43.37.16.12345 gives N043.37.16.123. Seconds or minutes
// written 60, a rounding habit of the field, are the next minute or degree:
// W083.21.60.000 gives W083.22.00.000; 61 and above are out of range.
t_coord_libre lire_coord_libre(std::string_view jeton, bool latitude);

// Shaped as a coordinate of either kind, whatever its range.
bool ressemble_a_une_coord(std::string_view jeton);
