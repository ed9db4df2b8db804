#pragma once

#include "radar/grille_lignes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The segments of a route section near a small view, found without reading
// every segment of every route: the airways and procedures of a big sector
// hold a hundred thousand segments, and a view of a few nautical miles shows
// a few hundred. The segments of a section are numbered in table order,
// route after route.
//
// The index belongs to whoever draws the same sector again and again, like
// the index of GEO lines. A section's grid is made at the first small view
// once its tables changed: the whole map shown after a load does not wait
// for it. It is made again when the sector, its `generation`, or the
// storage or number of the section's routes is not the one it was made
// from: every change of a segment's position moves the generation.
class t_index_routes {
  public:
    struct t_segments_en_vue {
        // The numbers of exactly the segments `bords.hors_de_la_vue` keeps,
        // ascending.
        std::span<const std::uint32_t> segments;
        // The number of the first segment of each route, and the number of
        // segments after the last: route r holds segments premiers[r] to
        // premiers[r + 1] excluded.
        std::span<const std::uint32_t> premiers;
    };

    // Nothing when the view covers a quarter of the section's box or more
    // both ways, where reading every segment costs no more. The spans live
    // until the next call for the section.
    std::optional<t_segments_en_vue> segments_en_vue(const t_secteur& s, t_section section, const t_bords& bords);

    // The route holding segment k, found from route `depuis` on, which
    // holds no segment after k.
    static std::size_t route_du_segment(std::span<const std::uint32_t> premiers, std::uint32_t k,
                                        std::size_t depuis = 0)
    {
        return static_cast<std::size_t>(
            std::upper_bound(premiers.begin() + static_cast<std::ptrdiff_t>(depuis) + 1, premiers.end(), k) -
            premiers.begin() - 1);
    }

  private:
    struct t_index_section {
        const t_secteur* secteur = nullptr;
        std::uint64_t generation = 0;
        const ROUTE* table = nullptr;
        std::size_t routes = 0;
        std::vector<std::uint32_t> premiers;
        // The box of the ends of the section's segments, but for the farthest
        // few: ends left at 0, 0 by coordinates that did not convert must
        // not make the whole map a small view.
        t_bords etendue;
        bool grille_faite = false;
        t_grille_lignes grille;

        bool a_jour(const t_secteur& s, const std::vector<ROUTE>& table) const;
        void numeroter(const t_secteur& s, const std::vector<ROUTE>& table);
        bool petite_vue(const t_bords& bords) const;
    };

    std::array<t_index_section, 7> sections_;
};
