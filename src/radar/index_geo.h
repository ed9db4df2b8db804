#pragma once

#include "radar/grille_lignes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The GEO lines near a small view, found without reading the whole table: a
// sector holds hundreds of thousands of them, and a view of a few nautical
// miles shows a handful.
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
    const t_secteur* secteur_ = nullptr;
    std::uint64_t generation_ = 0;
    const GEO* table_ = nullptr;
    std::size_t nombre_lignes_ = 0;
    t_grille_lignes grille_;
};
