#pragma once

// The search across sections (Ctrl+F): the names of every section's
// elements, routes and boundaries included, found as the user types.

#include "model/secteur.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct t_nom_trouve {
    int code = 0;           // the editor's section code
    std::int32_t index = 0; // in the section's table
    std::string nom;        // as the element list shows it
    std::int32_t ligne = 0; // its 1-based line in the text
    friend bool operator==(const t_nom_trouve&, const t_nom_trouve&) = default;
};

// The section of a name found as the element lists' menu names it:
// "VOR", ..., "GEO", "DEFINE".
std::string_view section_trouvee(int code);

struct t_resultat_recherche {
    std::vector<t_nom_trouve> noms;
    std::size_t total = 0; // how many names match, beyond those kept
};

// The names of a sector, read from its tables once per generation, so that
// each key typed searches one buffer instead of the tables. [GEO] lines have
// no name and are left out.
class t_index_noms {
  public:
    // Reads the names again when `s` is another sector or its tables
    // changed since the last read.
    void suivre(const t_secteur& s);
    // A name rewritten in place, which moves no generation: read them again
    // at the next `suivre`.
    void oublier() { secteur_ = nullptr; }

    // The names that contain `texte` (blanks around it ignored, letter case
    // too): those that begin with it first, each group in section then table
    // order; at most `maximum` of them. Nothing for an empty text.
    t_resultat_recherche chercher(std::string_view texte, std::size_t maximum) const;

  private:
    void lire(const t_secteur& s);
    void ajouter(int code, std::size_t index, std::string_view nom, std::int32_t ligne);

    const t_secteur* secteur_ = nullptr;
    std::uint64_t generation_ = 0;
    std::vector<t_nom_trouve> noms_;
    // Every name trimmed and in capitals, each followed by a line feed, and
    // where each begins in it.
    std::string majuscules_;
    std::vector<std::size_t> debuts_;
};
