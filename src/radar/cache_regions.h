#pragma once

#include "model/secteur.h"
#include "sctfile/regions.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The ground maps of a sector read once and drawn frame after frame. They
// are read again when the sector, its `generation` or the number of its
// lines changed, or the settings' colour details did. A line rewritten in
// place moves none of them, but the edits that do so rewrite element lines
// only; every change of a "#define" reads the sector again.
class t_cache_regions {
  public:
    const t_regions& regions(const t_secteur& s);
    // Read from `s` as it stands: `regions` reads nothing.
    bool a_jour(const t_secteur& s) const;

  private:
    bool lu_ = false;
    const t_secteur* secteur_ = nullptr;
    std::uint64_t generation_ = 0;
    std::size_t lignes_ = 0;
    std::vector<t_define> detail_;
    t_regions regions_;
};
