#include "sctfile/morceaux_route.h"

#include "sctfile/colonnes_sct.h"
#include "sctfile/regles.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// The pieces as sets of segments.
class t_partition {
  public:
    explicit t_partition(std::size_t n) : parents_(n) { std::iota(parents_.begin(), parents_.end(), 0); }

    std::size_t racine(std::size_t i)
    {
        while (parents_[i] != i)
            i = parents_[i] = parents_[parents_[i]];
        return i;
    }
    void unir(std::size_t a, std::size_t b) { parents_[racine(a)] = racine(b); }

  private:
    std::vector<std::size_t> parents_;
};

struct t_bout {
    t_coord position;
    std::size_t segment;
    bool relie = false; // another segment's end meets it
};

// Each end of each segment, by latitude, each marked when another meets it,
// the segments that meet joined in `pieces`.
std::vector<t_bout> relier_bouts(const std::vector<t_segment>& segments, t_partition& pieces)
{
    std::vector<t_bout> bouts;
    bouts.reserve(2 * segments.size());
    for (std::size_t k = 0; k < segments.size(); ++k) {
        bouts.push_back({segments[k].point1, k});
        bouts.push_back({segments[k].point2, k});
    }
    std::ranges::sort(bouts, {}, [](const t_bout& b) { return b.position.lat; });
    // A nautical mile is a minute of latitude at most: only ends this close
    // in latitude can meet.
    const double fenetre = ecart_points_nm / 60;
    for (std::size_t i = 0; i < bouts.size(); ++i)
        for (std::size_t j = i + 1;
             j < bouts.size() && static_cast<double>(bouts[j].position.lat) - bouts[i].position.lat < fenetre; ++j)
            if (bouts[i].segment != bouts[j].segment &&
                distance_nm(bouts[i].position, bouts[j].position) < ecart_points_nm) {
                bouts[i].relie = bouts[j].relie = true;
                pieces.unir(bouts[i].segment, bouts[j].segment);
            }
    return bouts;
}

bool dans_l_ordre(const std::vector<t_segment>& segments)
{
    for (std::size_t k = 1; k < segments.size(); ++k)
        if (distance_nm(segments[k - 1].point2, segments[k].point1) >= ecart_points_nm)
            return false;
    return true;
}

// The joins of a chain of `morceaux` pieces that cost nothing: between two
// ends outside the area. `deux` pieces have two loose ends outside, `un`
// one. Pieces with two chain together through the outside, a piece with one
// at each end of that chain, and the other pieces with one two by two.
std::size_t jonctions_exterieures(std::size_t deux, std::size_t un)
{
    if (deux == 0)
        return un / 2;
    const std::size_t aux_bouts = std::min<std::size_t>(un, 2);
    return deux - 1 + aux_bouts + (un - aux_bouts) / 2;
}

} // namespace

void t_zone::etendre(t_coord p)
{
    if (p == t_coord{})
        return;
    if (vide) {
        sud = nord = p.lat;
        ouest = est = p.lon;
        vide = false;
        return;
    }
    sud = std::min(sud, p.lat);
    nord = std::max(nord, p.lat);
    ouest = std::min(ouest, p.lon);
    est = std::max(est, p.lon);
}

bool t_zone::contient(t_coord p) const
{
    return vide || (p.lat >= sud && p.lat <= nord && p.lon >= ouest && p.lon <= est);
}

t_zone zone_du_secteur(const t_secteur& s)
{
    t_zone z;
    for (const t_section section : sections_dans_l_ordre)
        if (est_section_artcc(section))
            for (const ROUTE& r : *table_routes(s, section))
                for (const t_segment& g : r.points) {
                    z.etendre(g.point1);
                    z.etendre(g.point2);
                }
    if (!z.vide)
        return z;
    for (const auto* table : {&s.liste_vor, &s.liste_ndb})
        for (const VOR& v : *table)
            z.etendre(v.position);
    for (const FIXE& f : s.liste_fixes)
        z.etendre(f.position);
    for (const Airport& a : s.liste_airport)
        z.etendre(a.position);
    return z;
}

t_coupures coupures_route(const std::vector<t_segment>& segments, const t_zone& zone)
{
    t_coupures c;
    c.morceaux = segments.empty() ? 0 : 1;
    // Most routes are written in order: nothing to sort.
    if (dans_l_ordre(segments))
        return c;
    t_partition pieces(segments.size());
    const std::vector<t_bout> bouts = relier_bouts(segments, pieces);
    // Per piece, its loose ends outside the area, two at most.
    std::vector<std::size_t> dehors(segments.size(), 0);
    for (const t_bout& b : bouts)
        if (!b.relie && !zone.contient(b.position)) {
            std::size_t& n = dehors[pieces.racine(b.segment)];
            n = std::min<std::size_t>(n + 1, 2);
        }
    std::size_t un = 0, deux = 0;
    c.morceaux = 0;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        if (pieces.racine(k) != k)
            continue;
        ++c.morceaux;
        un += dehors[k] == 1;
        deux += dehors[k] == 2;
    }
    const std::size_t trous = c.morceaux - 1 - jonctions_exterieures(deux, un);
    if (trous == 0)
        return c;
    // The first segment of each piece but the first one's.
    std::vector<std::size_t> autres;
    std::vector<bool> vu(segments.size(), false);
    vu[pieces.racine(0)] = true;
    for (std::size_t k = 0; k < segments.size(); ++k)
        if (const std::size_t r = pieces.racine(k); !vu[r]) {
            vu[r] = true;
            autres.push_back(k);
        }
    std::ranges::stable_sort(autres, {}, [&](std::size_t k) { return dehors[pieces.racine(k)]; });
    autres.resize(trous);
    std::ranges::sort(autres);
    for (const std::size_t k : autres) {
        const std::size_t piece = pieces.racine(k);
        double ecart = std::numeric_limits<double>::infinity();
        for (const t_bout& a : bouts)
            if (pieces.racine(a.segment) == piece)
                for (const t_bout& b : bouts)
                    if (pieces.racine(b.segment) != piece)
                        ecart = std::min(ecart, distance_nm(a.position, b.position));
        c.isoles.push_back({k, ecart});
    }
    return c;
}
