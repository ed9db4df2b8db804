#pragma once

#include "model/secteur.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

// Splits at every occurrence of `delimiteur`; always at least one piece.
t_tranches decouper(char delimiteur, std::string_view texte);

// N045.30.00.000 / E005.30.00.000 to decimal degrees. nullopt when either
// text has fewer than four pieces.
std::optional<t_coord> lire_coord(std::string_view latitude, std::string_view longitude);
// The same in double precision, latitude then longitude in degrees: what a
// change that shifts a written position adds its shift to, so that a
// position moved along one axis keeps its text on the other.
std::optional<std::pair<double, double>> lire_coord_exacte(std::string_view latitude, std::string_view longitude);

struct t_texte_coord {
    std::string lat;
    std::string lon;
};

// File form, every step truncated: N045.43.34.000 read and written back gives
// N045.43.34.004.
t_texte_coord ecrire_coord(t_coord c);
// The same, appended to `sortie` as latitude, one blank, longitude.
void ajouter_coord(std::string& sortie, t_coord c);
// One coordinate of any precision, appended in the file form: the letter
// `positive` above 0, `negative` otherwise; degrees in 3, minutes in 2,
// seconds in 2, milliseconds in 3, each truncated from the 80-bit value.
void ajouter_une_coord(std::string& sortie, long double valeur, char positive, char negative);
// Display form of captions: N45 30.50.
t_texte_coord ecrire_coord_dm(t_coord c);

// The named points of a sector, as a route or [GEO] point field resolves them:
// fixes, then NDBs, then VORs, then airports; the last element of a table
// with the name wins. Built once for a read instead of scanning the tables
// for every point.
class t_index_points {
public:
    t_index_points() = default;
    explicit t_index_points(const t_secteur& s);

    // The position of a named point, or nullopt when no table holds the name.
    std::optional<t_coord> chercher(std::string_view champ_rogne) const;

private:
    struct t_hachage {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using t_table = std::unordered_map<std::string, t_coord, t_hachage, std::equal_to<>>;
    t_table fixes_, ndb_, vor_, airport_;
};

// The same search for a single name, without building an index: for an
// edit, which resolves one or two fields.
std::optional<t_coord> chercher_point(const t_secteur& s, std::string_view champ_rogne);

// A 29-character point field: coordinates when the trimmed field is 29
// characters or longer (nullopt when they do not convert), otherwise a name
// resolved through `points` (0, 0 for an unknown name).
std::optional<t_coord> lire_point(std::string_view champ, const t_index_points& points);
