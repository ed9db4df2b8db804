#pragma once

// The fixed columns of the data lines of a sector file, 1-based and
// inclusive: the one table by which the reader cuts lines, the writer, the
// import and the editing commands compose them, and the check finds the
// fields that overflow. The fields of a line follow each other with one
// blank between them.

#include "model/chaines.h"
#include "model/cp1252.h"
#include "model/secteur.h"

#include <cstddef>
#include <span>
#include <string_view>

struct t_champ {
    std::string_view nom; // as messages name the field, Windows-1252
    std::size_t premiere;
    std::size_t derniere;

    constexpr std::size_t largeur() const { return derniere - premiere + 1; }
    // The field's text as cut from `ligne`, trailing blanks kept; shorter or
    // empty beyond the end of the line.
    std::string_view dans(std::string_view ligne) const { return colonnes(ligne, premiere, largeur()); }
};

// The columns from the first of `premier` to the last of `dernier`, named
// as `premier`.
constexpr t_champ champ_de_a(const t_champ& premier, const t_champ& dernier)
{
    return {premier.nom, premier.premiere, dernier.derniere};
}

// A coordinate text, N045.30.00.000.
inline constexpr std::size_t largeur_coordonnee = 14;

// A point field of a route or [GEO] line holds a latitude, a blank and a
// longitude, or the name of a fix, NDB, VOR or airport. These columns count
// from the field's first character.
struct t_colonnes_point {
    t_champ latitude;
    t_champ longitude;
};
inline constexpr t_colonnes_point colonnes_point{{"latitude", 1, 14}, {"longitude", 16, 29}};
inline constexpr std::size_t largeur_point = colonnes_point.longitude.derniere;

// [VOR] and [NDB] lines, which differ by the width of the name.
struct t_colonnes_balise {
    t_champ nom;
    t_champ frequence;
    t_champ latitude;
    t_champ longitude;
};
inline constexpr t_colonnes_balise colonnes_vor{
    {"nom", 1, 4}, {"fréquence"_cp1252, 6, 12}, {"latitude", 14, 27}, {"longitude", 29, 42}};
inline constexpr t_colonnes_balise colonnes_ndb{
    {"nom", 1, 5}, {"fréquence"_cp1252, 7, 13}, {"latitude", 15, 28}, {"longitude", 30, 43}};

struct t_colonnes_fixe {
    t_champ nom;
    t_champ latitude;
    t_champ longitude;
};
inline constexpr t_colonnes_fixe colonnes_fixes{{"nom", 1, 5}, {"latitude", 7, 20}, {"longitude", 22, 35}};

struct t_colonnes_airport {
    t_champ nom;
    t_champ frequence;
    t_champ latitude;
    t_champ longitude;
    t_champ classe;
};
inline constexpr t_colonnes_airport colonnes_airport{
    {"nom", 1, 4}, {"fréquence"_cp1252, 6, 12}, {"latitude", 14, 27}, {"longitude", 29, 42}, {"classe", 44, 44}};

struct t_colonnes_runway {
    t_champ designation1;
    t_champ designation2;
    t_champ cap1;
    t_champ cap2;
    t_champ latitude1;
    t_champ longitude1;
    t_champ latitude2;
    t_champ longitude2;
};
inline constexpr t_colonnes_runway colonnes_runway{
    {"désignation 1"_cp1252, 1, 3}, {"désignation 2"_cp1252, 5, 7}, {"cap 1", 9, 11},       {"cap 2", 13, 15},
    {"latitude 1", 17, 30},         {"longitude 1", 32, 45},        {"latitude 2", 47, 60}, {"longitude 2", 62, 75}};

// [SID], [STAR] and the airways; the three ARTCC sections have a narrower
// name column. Each line is one segment.
struct t_colonnes_route {
    t_champ nom;
    t_champ point1;
    t_champ point2;
};
inline constexpr t_colonnes_route colonnes_route{{"nom", 1, 25}, {"point 1", 27, 55}, {"point 2", 57, 85}};
inline constexpr t_colonnes_route colonnes_artcc{{"nom", 1, 10}, {"point 1", 12, 40}, {"point 2", 42, 70}};

// A [GEO] line: its colour name runs from `couleur` to the end of the line.
struct t_colonnes_geo {
    t_champ point1;
    t_champ point2;
    std::size_t couleur;
};
inline constexpr t_colonnes_geo colonnes_geo{{"point 1", 1, 29}, {"point 2", 31, 59}, 61};

bool est_section_artcc(t_section section);

// The columns of a route section: [ARTCC], [ARTCC LOW] and [ARTCC HIGH]
// have their own, every other route section those of [SID].
const t_colonnes_route& colonnes_de_route(t_section section);

// The name column of a [VOR], [NDB], [FIXES] or [AIRPORT] line or of a route
// line; the position columns of the four point sections, from the first
// column of the latitude to the last of the longitude.
t_champ champ_nom(t_section section);
t_champ champ_position(t_section section);
// The frequency column of a [VOR], [NDB] or [AIRPORT] line.
t_champ champ_frequence(t_section section);

// The fields of a data line of `section` in line order, up to the last
// point field of a [GEO] line.
std::span<const t_champ> champs_de_la_ligne(t_section section);
