/*
 * Finds what lies under the cursor by comparing squared screen distances in pixels against a
 * squared tolerance. `t_plus_proche` keeps the nearest candidate for the corner and edge searches
 * over the selected element. `t_accroches` projects the corners of the other regions and [GEO]
 * records once and sorts them on screen x. Each query then reads only the band of candidates whose
 * x lies within the tolerance of the cursor.
 */
#include "editor/carte_sol_proximite.h"

#include "editor/carte_sol_geo.h"

#include <algorithm>

namespace {

long double carre(long double x)
{
    return x * x;
}

// The candidate at the smallest squared distance, within the tolerance.
template <typename T> class t_plus_proche {
  public:
    // Starts at the squared tolerance: a candidate at exactly the tolerance is still accepted.
    explicit t_plus_proche(long double tolerance) : meilleure_(carre(tolerance)) {}

    void essayer(long double distance2, const T& candidat)
    {
        // A strict less-than keeps the first of two at the same distance. Equality is admitted
        // only while nothing is found, so a candidate exactly on the tolerance counts. Example:
        // tolerance 4 gives 16; a first candidate at 16 is taken, and a later one also at 16 is
        // not.
        if (distance2 < meilleure_ || (!trouve_ && distance2 == meilleure_)) {
            meilleure_ = distance2;
            trouve_ = candidat;
        }
    }
    const std::optional<T>& trouve() const { return trouve_; }

  private:
    long double meilleure_;
    std::optional<T> trouve_;
};

long double distance2(t_point_ecran a, t_point_ecran b)
{
    return carre(a.x - b.x) + carre(a.y - b.y);
}

} // namespace

std::optional<std::size_t> sommet_touche(std::span<const t_coord> sommets, const t_projection_sol& projeter,
                                         t_point_ecran curseur, long double tolerance)
{
    t_plus_proche<std::size_t> p(tolerance);
    for (std::size_t k = 0; k < sommets.size(); ++k)
        p.essayer(distance2(projeter(sommets[k]), curseur), k);
    return p.trouve();
}

std::optional<t_arete_touchee> arete_touchee(std::span<const t_coord> sommets, bool fermee,
                                             const t_projection_sol& projeter, t_point_ecran curseur,
                                             long double tolerance)
{
    t_plus_proche<t_arete_touchee> p(tolerance);
    // Fewer than two corners have no edge; a closed shape has as many edges as corners and an open
    // one has one fewer. With four closed corners, edge 3 runs from corner 3 back to corner 0
    // through the modulo below.
    const std::size_t aretes = sommets.size() < 2 ? 0 : fermee ? sommets.size() : sommets.size() - 1;
    for (std::size_t k = 0; k < aretes; ++k) {
        const t_coord a = sommets[k];
        const t_coord b = sommets[(k + 1) % sommets.size()];
        const t_point_ecran ea = projeter(a);
        const t_point_ecran eb = projeter(b);
        const long double longueur2 = distance2(ea, eb);
        // The projection is affine: the fraction along the edge on the
        // screen is the fraction along it in degrees.
        const long double t =
            longueur2 == 0
                ? 0
                : std::clamp(((curseur.x - ea.x) * (eb.x - ea.x) + (curseur.y - ea.y) * (eb.y - ea.y)) / longueur2,
                             0.0L, 1.0L);
        const t_point_ecran q{ea.x + t * (eb.x - ea.x), ea.y + t * (eb.y - ea.y)};
        const t_coord position{static_cast<float>(a.lat + t * (static_cast<long double>(b.lat) - a.lat)),
                               static_cast<float>(a.lon + t * (static_cast<long double>(b.lon) - a.lon))};
        p.essayer(distance2(q, curseur), {k, position});
    }
    return p.trouve();
}

t_accroches::t_accroches(const t_secteur& s, const t_regions& regions, const t_projection_sol& projeter,
                         const t_accroche_exclue& exclue, const t_bords* bords, t_index_geo* index)
{
    const auto ajouter = [&](t_coord c) {
        // `rang` records the order of addition before sorting, so ties can still be resolved in
        // that order.
        candidats_.push_back({projeter(c), c, static_cast<std::uint32_t>(candidats_.size())});
    };
    for (const t_polygone_region& r : regions.polygones) {
        // The excluded region is skipped by its colour line, and with `bords` so is any region
        // whose bounding box lies out of view.
        if (exclue.region == r.ligne || (bords && bords->hors_de_la_vue(r.sud_ouest, r.nord_est)))
            continue;
        for (std::uint32_t k = 0; k < r.nombre_sommets; ++k)
            ajouter(regions.sommets[r.premier_sommet + k]);
    }
    // The records of the excluded [GEO] line are skipped as a range; when none is excluded, or its
    // line has no record, `sans` keeps its default value.
    t_ligne_geo sans;
    if (exclue.ligne_geo)
        if (const auto i = geo_de_la_ligne(s, *exclue.ligne_geo))
            sans = ligne_geo_de(s, *i);
    const auto essayer = [&](std::size_t i) {
        const GEO& g = s.liste_geo[i];
        if ((i >= sans.premier && i < sans.premier + sans.nombre) ||
            (bords && bords->hors_de_la_vue(g.point1, g.point2)))
            return;
        ajouter(g.point1);
        ajouter(g.point2);
    };
    // The index is consulted only with `bords`; when it gives no answer, every record is scanned.
    if (const auto en_vue = bords && index ? index->lignes_en_vue(s, *bords) : std::nullopt) {
        for (const std::uint32_t i : *en_vue)
            essayer(i);
    } else {
        for (std::size_t i = 0; i < s.liste_geo.size(); ++i)
            essayer(i);
    }
    // The sort does not keep the order of equal keys, which is why `rang` carries it.
    std::ranges::sort(candidats_, {}, [](const t_candidat& c) { return c.ecran.x; });
}

std::optional<t_coord> t_accroches::pres_de(t_point_ecran curseur, long double tolerance) const
{
    const t_candidat* meilleur = nullptr;
    long double meilleure = carre(tolerance);
    // A candidate whose screen x differs from the cursor's by more than the tolerance is farther
    // than the tolerance. The scan therefore starts at x = cursor.x − tolerance and stops past
    // cursor.x + tolerance.
    const auto debut =
        std::ranges::lower_bound(candidats_, curseur.x - tolerance, {}, [](const t_candidat& c) { return c.ecran.x; });
    for (auto c = debut; c != candidats_.end() && c->ecran.x <= curseur.x + tolerance; ++c) {
        const long double d = distance2(c->ecran, curseur);
        // Of two at the same distance, the first met.
        if (d > meilleure || (meilleur && d == meilleure && c->rang > meilleur->rang))
            continue;
        meilleure = d;
        meilleur = &*c;
    }
    if (!meilleur)
        return std::nullopt;
    return meilleur->position;
}

std::optional<t_coord> sommet_d_accroche(const t_secteur& s, const t_regions& regions, const t_projection_sol& projeter,
                                         t_point_ecran curseur, long double tolerance, const t_accroche_exclue& exclue)
{
    // Builds and projects the whole candidate table for a single query.
    return t_accroches(s, regions, projeter, exclue).pres_de(curseur, tolerance);
}
