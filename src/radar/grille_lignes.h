#pragma once

#include "radar/bords.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The value at `part` (0 to 1) of the way through `v`, not empty, whose
// order is lost.
double quantile(std::vector<double>& v, double part);

// Lines of a table found near a small view without reading the whole table:
// a uniform grid over the map holds each line in the cell of the south-west
// corner of its box. Lines much longer than a cell, and lines with a
// coordinate that is not a finite number or lies far off the earth, are kept
// aside and tested one by one on every search. A line is known by its place
// in the table, and `extremites(k)` gives the two ends of line k.
class t_grille_lignes {
  public:
    template <typename F> void construire(std::size_t nombre, F extremites)
    {
        std::vector<t_boite> boites;
        boites.reserve(nombre);
        a_part_.clear();
        for (std::size_t i = 0; i < nombre; ++i) {
            const auto [a, b] = extremites(i);
            const auto index = static_cast<std::uint32_t>(i);
            if (dans_la_carte(a.lat) && dans_la_carte(a.lon) && dans_la_carte(b.lat) && dans_la_carte(b.lon))
                boites.push_back({index, std::min(a.lat, b.lat), std::max(a.lat, b.lat), std::min(a.lon, b.lon),
                                  std::max(a.lon, b.lon)});
            else
                a_part_.push_back(index);
        }
        ranger(boites, nombre);
    }

    // The places, ascending (the table order is the draw order), of exactly
    // the lines `bords.hors_de_la_vue` keeps; nothing when the view covers so
    // much of the map that reading the whole table costs less. The span
    // lives until the next call.
    template <typename F> std::optional<std::span<const std::uint32_t>> chercher(const t_bords& bords, F extremites)
    {
        if (!chercher_dans_la_grille(bords))
            return std::nullopt;
        return finir_la_recherche(bords, extremites);
    }

    // The same, reading every box when the grid cannot narrow the search:
    // the boxes lie side by side, where a table's records may be scattered
    // over the memory, so that this pays where few of the lines are in view.
    template <typename F> std::span<const std::uint32_t> chercher_partout(const t_bords& bords, F extremites)
    {
        if (!chercher_dans_la_grille(bords))
            balayer(bords);
        return finir_la_recherche(bords, extremites);
    }

  private:
    // A line in the grid: its place and the box of its two ends.
    struct t_boite {
        std::uint32_t index;
        float bas;
        float haut;
        float ouest;
        float est;
    };

    // False for a value that is not a number, for the infinities, and for
    // a coordinate so far off the earth that it is bad data, not a place.
    static bool dans_la_carte(float v) { return std::fabs(v) <= 1e4f; }

    template <typename F> std::span<const std::uint32_t> finir_la_recherche(const t_bords& bords, F extremites)
    {
        for (const std::uint32_t i : a_part_) {
            const auto [a, b] = extremites(i);
            if (!bords.hors_de_la_vue(a, b))
                resultat_.push_back(i);
        }
        mettre_en_ordre();
        return resultat_;
    }

    void ranger(const std::vector<t_boite>& boites, std::size_t nombre);
    void choisir_grille(const std::vector<t_boite>& boites);
    // The lines of the grid and the long ones in view, into `resultat_`;
    // false when reading the whole table costs less.
    bool chercher_dans_la_grille(const t_bords& bords);
    // Every line of the grid and every long one in view, into `resultat_`.
    void balayer(const t_bords& bords);
    void mettre_en_ordre();
    std::int32_t colonne(double lon) const;
    std::int32_t rangee(double lat) const;
    std::size_t cellule(std::int32_t rangee, std::int32_t colonne) const
    {
        return static_cast<std::size_t>(rangee) * static_cast<std::size_t>(colonnes_) +
               static_cast<std::size_t>(colonne);
    }

    std::size_t nombre_lignes_ = 0;
    // The grid: its south-west corner, the side of a cell in degrees.
    double sud_ = 0;
    double ouest_ = 0;
    double pas_ = 1;
    std::int32_t colonnes_ = 1;
    std::int32_t rangees_ = 1;
    // The largest height and width of a line's box in the grid: a line in
    // view has its corner at most that far south or west of the view.
    double etendue_lat_ = 0;
    double etendue_lon_ = 0;
    // Cell c holds boites_[debuts_[c]] to boites_[debuts_[c + 1]], in table
    // order; cells go west to east, then south to north.
    std::vector<std::uint32_t> debuts_;
    std::vector<t_boite> boites_;
    // Lines too long for a cell, in table order.
    std::vector<t_boite> longues_;
    // Lines with a coordinate off the map, in table order: tested on the
    // table itself, whose test depends on the order of their ends.
    std::vector<std::uint32_t> a_part_;

    // The lines kept by a search, then put back in table order.
    std::vector<std::uint32_t> resultat_;
    std::vector<std::uint64_t> marques_;
};
