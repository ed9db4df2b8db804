#pragma once

#include "radar/bords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The GEO lines near a small view, found without reading the whole table: a
// sector holds hundreds of thousands of them, and a view of a few nautical
// miles shows a handful. A uniform grid over the map holds each line in the
// cell of the south-west corner of its box. Lines much longer than a cell,
// and lines with a coordinate that is not a finite number or lies far off
// the earth, are kept aside and tested one by one on every search.
//
// The index belongs to whoever draws the same sector again and again (the
// document, for the radar window and veltaro-cli; the benchmark). It is
// rebuilt when the sector, its `generation`, or the storage or number of its
// GEO lines is not the one it was built from.
class t_index_geo {
  public:
    // Built at once for `s` as it stands, so that the next search finds it
    // ready: the load calls this on its second thread once `liste_geo` is
    // filled, while nothing writes to the table.
    void construire_maintenant(const t_secteur& s);
    // Built from `s` as it stands: a search on it builds nothing.
    bool a_jour(const t_secteur& s) const;
    // The indices in `liste_geo`, ascending (the table order is the draw
    // order), of exactly the lines `bords.hors_de_la_vue` keeps; nothing
    // when the view covers so much of the map that reading the whole table
    // costs less. The span lives until the next call.
    std::optional<std::span<const std::uint32_t>> lignes_en_vue(const t_secteur& s, const t_bords& bords);

  private:
    // A line in the grid: its index and the box of its two ends.
    struct t_boite {
        std::uint32_t index;
        float bas;
        float haut;
        float ouest;
        float est;
    };

    void construire(const std::vector<GEO>& lignes);
    void choisir_grille(const std::vector<t_boite>& boites);
    void mettre_en_ordre();
    std::int32_t colonne(double lon) const;
    std::int32_t rangee(double lat) const;
    std::size_t cellule(std::int32_t rangee, std::int32_t colonne) const
    {
        return static_cast<std::size_t>(rangee) * static_cast<std::size_t>(colonnes_) +
               static_cast<std::size_t>(colonne);
    }

    const t_secteur* secteur_ = nullptr;
    std::uint64_t generation_ = 0;
    const GEO* table_ = nullptr;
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
