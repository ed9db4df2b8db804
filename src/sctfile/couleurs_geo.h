#pragma once

#include "model/secteur.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What a [GEO] line's colour name resolves to.
struct t_couleur_geo {
    std::int32_t couleur = 0;       // 0 (black) when no definition matched
    std::int32_t index_detail = -1; // the matching `liste_detail` entry, else -1
    std::string_view nom;           // `nom` of the matching definition, else empty
};

// The colour names a [GEO] line may use: the settings file's details first,
// then the "#define" lines; within each list the last entry with the name
// wins. A value that is neither a colour name nor an integer gives colour 0.
// A name that neither list holds but that is a decimal number ("255") is
// that colour, as if "#define 255 255" stood in the file: its lines keep
// the number as their colour name. Both lists must outlive the object and
// stay unchanged while it is used.
class t_couleurs_geo {
  public:
    t_couleurs_geo(const std::vector<t_define>& detail, const std::vector<t_define>& define);
    // The answers point into the object's own names.
    t_couleurs_geo(const t_couleurs_geo&) = delete;
    t_couleurs_geo& operator=(const t_couleurs_geo&) = delete;

    // `colonne`: the line from column 61 to its end, as cut; it is trimmed
    // and upper-cased before the search.
    t_couleur_geo resoudre(std::string_view colonne) const;

  private:
    // The names of the lists, and the numbers met so far as names.
    struct t_hachage {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    mutable std::unordered_map<std::string, t_couleur_geo, t_hachage, std::equal_to<>> noms_;
    // Successive lines of a map outline share their colour: the last column
    // searched and its answer spare the search.
    mutable std::string derniere_colonne_;
    mutable t_couleur_geo derniere_couleur_;
    mutable bool derniere_connue_ = false;
};

// After the details changed: every GEO line whose colour came from a detail
// takes that detail's colour again (0 when its text is no colour). Lines
// coloured by the file's own "#define" keep theirs.
void rafraichir_couleurs_geo(t_secteur& secteur);
