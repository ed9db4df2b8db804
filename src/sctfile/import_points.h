#pragma once

// The point sections of the import: [VOR], [NDB], [FIXES], [AIRPORT] and
// [RUNWAY] lines. They are all read before any line is written, so that a
// route or [GEO] point may name a navaid, fix or airport given anywhere in
// the file.

#include "model/coord.h"
#include "sctfile/import_contexte.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

bool est_section_de_points(t_section s);

// A named point as the whole name finds it, with its coordinate texts.
struct t_point_connu {
    t_coord position;
    std::string lat;
    std::string lon;
};

class t_import_points {
  public:
    explicit t_import_points(t_contexte_import& x) : x_(x) {}

    // Reads every line of the point sections, filling the tables of the
    // elements and the known names.
    void lire_tout();
    // Writes source line `i` as read when it belongs to a point section;
    // false for any other line.
    bool ecrire(std::size_t i);
    // Fixes first, then NDBs, VORs and airports; the last of a name wins.
    const t_point_connu* chercher_nom(std::string_view nom) const;
    // Every entry of every table that holds the whole name, in that order.
    void candidats(std::string_view nom, std::vector<const t_point_connu*>& sortie) const;

  private:
    struct t_hachage {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Each name with its entries in table order.
    using t_noms_complets = std::unordered_map<std::string, std::vector<t_point_connu>, t_hachage, std::equal_to<>>;

    // A line as it will be written; `index` is its element's in its table.
    struct t_ligne_de_points {
        std::string texte;
        bool element = false;
        std::size_t index = 0;
    };

    void lire(std::size_t i);
    std::optional<std::string> lire_ligne(std::size_t i, std::string_view ligne);
    std::optional<std::array<std::string, 2>> coordonnees(std::size_t i, std::size_t k);
    std::optional<std::size_t> premiere_position(std::size_t debut, std::size_t habituelle) const;
    void suite(std::size_t debut, t_commentaire& c, std::string_view ligne);
    void numeroter(t_section s, std::size_t index, std::int32_t ligne);
    static void connaitre(t_noms_complets& table, std::string_view nom, const std::array<std::string, 2>& c,
                          t_coord& position);

    t_contexte_import& x_;
    std::vector<std::int32_t> places_; // per source line: its entry in `lignes_`, or -1
    std::vector<t_ligne_de_points> lignes_;
    std::size_t index_courant_ = 0;
    t_noms_complets fixes_, ndb_, vor_, airports_;
};
