/*
 * Finds the snap corner by passing every candidate corner through one nearest-point tracker: the
 * corners of each region polygon except the excluded one, then both ends of each [GEO] record
 * outside the excluded run of chained records. Distances are compared squared in screen pixels, so
 * the tolerance is squared once, at construction. The tracker keeps a reference to `projeter`, so
 * it must not outlive the call.
 */
#include "editor/carte_sol_accroche.h"

#include "editor/carte_sol_geo.h"

namespace {

class t_plus_proche {
  public:
    t_plus_proche(const std::function<t_point_ecran(t_coord)>& projeter, t_point_ecran curseur, long double tolerance)
        : projeter_(projeter), curseur_(curseur), meilleure_(tolerance * tolerance)
    {
    }

    void essayer(t_coord c)
    {
        const t_point_ecran p = projeter_(c);
        const long double dx = p.x - curseur_.x;
        const long double dy = p.y - curseur_.y;
        const long double d = dx * dx + dy * dy;
        // A strictly nearer corner replaces the best. A corner exactly at the tolerance counts
        // only while none has been found, so of two corners at the same distance the first one met
        // stays.
        if (d < meilleure_ || (!trouve_ && d == meilleure_)) {
            meilleure_ = d;
            trouve_ = c;
        }
    }

    std::optional<t_coord> trouve() const { return trouve_; }

  private:
    const std::function<t_point_ecran(t_coord)>& projeter_;
    t_point_ecran curseur_;
    long double meilleure_;
    std::optional<t_coord> trouve_;
};

} // namespace

std::optional<t_coord> sommet_d_accroche(const t_secteur& s, const t_regions& regions,
                                         const std::function<t_point_ecran(t_coord)>& projeter, t_point_ecran curseur,
                                         long double tolerance, const t_accroche_exclue& exclue)
{
    t_plus_proche p(projeter, curseur, tolerance);
    for (const t_polygone_region& r : regions.polygones) {
        if (exclue.region == r.ligne)
            continue;
        for (std::uint32_t k = 0; k < r.nombre_sommets; ++k)
            p.essayer(regions.sommets[r.premier_sommet + k]);
    }
    // Left at its default of nombre 0 when no [GEO] line is excluded, so the range test below
    // skips no record.
    t_ligne_geo sans;
    if (exclue.ligne_geo)
        if (const auto i = geo_de_la_ligne(s, *exclue.ligne_geo))
            sans = ligne_geo_de(s, *i);
    for (std::size_t i = 0; i < s.liste_geo.size(); ++i) {
        if (i >= sans.premier && i < sans.premier + sans.nombre)
            continue;
        p.essayer(s.liste_geo[i].point1);
        p.essayer(s.liste_geo[i].point2);
    }
    return p.trouve();
}
