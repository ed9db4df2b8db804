#pragma once

#include "model/secteur.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The [GEO] lines of the nature shown: their places in `liste_geo`,
// ascending, and a mark per line of the table, so that a click or a frame
// tells a shown line at once among a million.
class t_lignes_geo {
  public:
    t_lignes_geo() = default;
    // `lignes` ascending; an entry outside a table of `taille_table` lines
    // is kept in the list and marks nothing.
    t_lignes_geo(std::vector<std::int32_t> lignes, std::size_t taille_table) : lignes_(std::move(lignes))
    {
        marques_.assign(taille_table, 0);
        for (const std::int32_t k : lignes_)
            if (k >= 0 && static_cast<std::size_t>(k) < taille_table)
                marques_[static_cast<std::size_t>(k)] = 1;
    }
    void vider()
    {
        lignes_.clear();
        marques_.clear();
    }
    // Line `k` of a table of `taille_table` lines, after every line added
    // since the last `vider`.
    void ajouter(std::int32_t k, std::size_t taille_table)
    {
        if (marques_.size() < taille_table)
            marques_.resize(taille_table, 0);
        marques_[static_cast<std::size_t>(k)] = 1;
        lignes_.push_back(k);
    }
    const std::vector<std::int32_t>& lignes() const { return lignes_; }
    std::span<const std::uint8_t> marques() const { return marques_; }

  private:
    std::vector<std::int32_t> lignes_;
    std::vector<std::uint8_t> marques_;
};

// What the radar shows of the sector beyond the categories of the colour
// table, and what it draws in the highlight colour: the editor's selection
// and the view's switches, read for one frame or one click. The sector's
// records hold none of it.
struct t_montre {
    // The section of the selection. A point or runway: `element` is drawn
    // in the highlight colour. A route: route `element` is shown and its
    // segment `segment` highlighted. [GEO]: line `segment` is highlighted.
    // -1: none.
    t_section section = t_section::aucune;
    std::int32_t element = -1;
    std::int32_t segment = -1;
    // The [GEO] lines shown, in table order, and a mark per line of the
    // table.
    std::span<const std::int32_t> lignes_geo;
    std::span<const std::uint8_t> marques_geo;
    // The SIDs and STARs shown beside the selected route, the fixes hidden,
    // as the display settings tick them; each in ascending order.
    std::span<const std::int32_t> sid_montrees;
    std::span<const std::int32_t> star_montrees;
    std::span<const std::int32_t> fixes_cachees;
    // "Afficher tout": every route and [GEO] line, whatever is shown.
    bool tout_afficher = false;

    bool surligne(t_section s, std::size_t i) const { return s == section && static_cast<std::int64_t>(i) == element; }
    bool ligne_geo_montree(std::size_t k) const { return k < marques_geo.size() && marques_geo[k] != 0; }
    bool fixe_cachee(std::size_t i) const
    {
        return !fixes_cachees.empty() && std::ranges::binary_search(fixes_cachees, static_cast<std::int32_t>(i));
    }
    // The routes of section `s` shown beside the selected one, ascending.
    std::span<const std::int32_t> routes_montrees(t_section s) const
    {
        if (s == t_section::sid)
            return sid_montrees;
        if (s == t_section::star)
            return star_montrees;
        return {};
    }
    // Route `r` of section `s` is shown; "Afficher tout" does not count.
    bool route_montree(t_section s, std::int32_t r) const
    {
        return (s == section && r == element) || std::ranges::binary_search(routes_montrees(s), r);
    }
};

// Every route and [GEO] line, nothing highlighted: the picture of a sector
// nobody selects in.
inline t_montre tout_montrer()
{
    t_montre m;
    m.tout_afficher = true;
    return m;
}
