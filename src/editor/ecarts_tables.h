#pragma once

// What a command that rebuilds the tables changed in them, as a step keeps
// it: for each large table, the records that differ between the two sides
// with the place they take, and everything else of the sector (small) whole.
//
// A line inserted or removed moves the line numbers of every record after
// it, and an element added or removed moves the indexes of those after it
// in its table. A table's change is then kept as:
// - the records at its start that are equal on both sides once their line
//   numbers are moved by one amount;
// - those at its end, equal once moved by another amount;
// - the records of the other side between them;
// - the records at either end that differ otherwise, one by one.
// The line index (`lignes_secteur`) follows the text: the entries of the
// lines the command changed, and those of the other lines that differ once
// their record indexes are moved as their tables moved.

#include "model/secteur.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <typename T> struct t_ecart {
    using t_element = T;
    std::size_t debut = 0;
    std::size_t fin = 0;
    // What applying adds to the line numbers of the records at the start
    // and at the end, to reach the other side.
    std::int32_t decalage_debut = 0;
    std::int32_t decalage_fin = 0;
    // The other side's records between the start and the end.
    std::vector<T> milieu;
    // The records at the start or the end that differ on the other side
    // beyond their line numbers: the current side's index, the other
    // side's record.
    std::vector<std::pair<std::size_t, T>> exceptions;
    // Room for the records that leave the table while the difference is
    // applied; empty between two applications.
    std::vector<T> ancien;
};

// The large tables of `s` (the line index and the element tables) and those
// of `autre` change places.
void echanger_grandes_tables(t_secteur& s, t_secteur& autre);

// A run of lines that differ between two texts: from line `avant` of the
// first, `nombre_avant` of them, and from line `apres` of the second,
// `nombre_apres` of them (0-based).
struct t_morceau {
    std::size_t avant = 0;
    std::size_t nombre_avant = 0;
    std::size_t apres = 0;
    std::size_t nombre_apres = 0;
};

// The line index's change. Line numbers are the current side's.
struct t_ecart_index {
    struct t_morceau_index {
        std::size_t ligne = 0;
        std::size_t nombre = 0;
        std::vector<t_lignesecteur> autres; // the other side's entries
    };
    std::vector<t_morceau_index> morceaux; // in line order
    std::vector<std::pair<std::size_t, t_lignesecteur>> exceptions;
};

class t_ecarts_tables {
  public:
    // The difference from `apres` to `avant`, whose texts differ by the runs
    // `morceaux` (in line order): `avant`'s tables are taken (they are left
    // empty) and `apres` is left as it is.
    t_ecarts_tables(t_secteur& avant, const t_secteur& apres, const std::vector<t_morceau>& morceaux);

    // Turns the sector into the other side, and this object into the
    // difference back. When memory runs out the sector has not changed.
    void appliquer(t_secteur& s);

    // An estimate of the memory held, in bytes.
    std::size_t octets() const;

  private:
    static constexpr std::size_t nombre_routes = 7;
    t_ecart<t_define> define_;
    t_ecart<VOR> vor_;
    t_ecart<VOR> ndb_;
    t_ecart<FIXE> fixes_;
    t_ecart<Airport> airport_;
    t_ecart<RUNWAY> runway_;
    std::array<t_ecart<ROUTE>, nombre_routes> routes_;
    t_ecart<GEO> geo_;
    t_ecart_index lignes_;
    // Every other field of the other side: the large tables empty, no text.
    std::unique_ptr<t_secteur> reste_;

    // `f(ecart, section)` for each table's difference.
    template <typename F> void pour_chaque_ecart(F&& f);
};
