#pragma once

// The route sections and [GEO] of the import: each line's name or
// description, its two points and its colour, found in Veltaro's own columns
// or among the free tokens, written in Veltaro's columns.

#include "model/coord.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/import_contexte.h"
#include "sctfile/import_points.h"

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct t_point_lu;
struct t_decoupe;

class t_import_traces {
  public:
    // Once every point line is read: points may name any of them.
    t_import_traces(t_contexte_import& x, const t_import_points& points);

    // A line of a route section or of [GEO] that holds tokens to read.
    void ecrire(std::size_t i);
    // A [GEO] colour given as a number finds no name in Veltaro, which would
    // draw the line black: each such number not defined is defined as itself
    // at the end of the text.
    void definir_couleurs_en_nombre();
    // [GEO] colours resolve against the "#define" lines of the text written.
    void resoudre_couleurs_geo();

  private:
    struct t_route_courante {
        bool existe = false;
        std::string nom_complet;
        std::string colonne;
    };

    void ecrire_route(std::size_t i);
    void ecrire_geo(std::size_t i);
    bool ajouter_point(std::size_t i, const t_point_lu& p, const t_point_connu* choisi, t_coord& position,
                       std::string& l);
    void places(const t_point_lu& p, std::vector<const t_point_connu*>& sortie, t_point_connu& seul) const;
    bool preparer_champs(std::size_t i, const t_decoupe& d, t_coord& point1, t_coord& point2);
    // `inconnu` := the name of Veltaro's columns that its rules do not find.
    std::optional<t_decoupe> resolue(std::optional<t_decoupe> d, std::string_view& inconnu) const;
    // The line cannot be read: a point field of Veltaro's columns named
    // `inconnu`, which nothing holds, or else no point where one is awaited.
    void signaler_illisible(std::size_t i, std::string_view inconnu, std::string_view forme);
    std::optional<t_decoupe> lire_colonnes(std::string_view ligne, const t_champ& p1, const t_champ& p2, bool geo);

    t_contexte_import& x_;
    const t_import_points& points_;
    t_index_points index_veltaro_;
    std::vector<t_route_courante> routes_courantes_; // per section of the report
    std::vector<std::string> couleurs_geo_;
    std::set<std::string, std::less<>> couleurs_en_nombre_;
    // Reused from one line to the next.
    std::string champs_, ligne_, nom_;
    std::array<std::vector<const t_point_connu*>, 2> candidats_;
    std::array<t_point_connu, 2> seuls_;
};
