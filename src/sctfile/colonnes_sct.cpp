/*
 * Checks at compile time that the column table keeps its layout rules, and picks the columns for a
 * section. Each array lists one kind of data line's fields in line order. The static_asserts stop
 * the build if fields stop following each other with exactly one blank, or if point and coordinate
 * widths disagree. The lookups choose between the ARTCC and the other route columns, and hand out
 * single fields or spans over these arrays.
 */
#include "sctfile/colonnes_sct.h"

#include <array>

namespace {

// clang-format off
constexpr std::array champs_vor{colonnes_vor.nom, colonnes_vor.frequence, colonnes_vor.latitude,
                                colonnes_vor.longitude};
constexpr std::array champs_ndb{colonnes_ndb.nom, colonnes_ndb.frequence, colonnes_ndb.latitude,
                                colonnes_ndb.longitude};
constexpr std::array champs_fixes{colonnes_fixes.nom, colonnes_fixes.latitude, colonnes_fixes.longitude};
constexpr std::array champs_airport{colonnes_airport.nom, colonnes_airport.frequence, colonnes_airport.latitude,
                                    colonnes_airport.longitude, colonnes_airport.classe};
constexpr std::array champs_runway{colonnes_runway.designation1, colonnes_runway.designation2, colonnes_runway.cap1,
                                   colonnes_runway.cap2, colonnes_runway.latitude1, colonnes_runway.longitude1,
                                   colonnes_runway.latitude2, colonnes_runway.longitude2};
constexpr std::array champs_route{colonnes_route.nom, colonnes_route.point1, colonnes_route.point2};
constexpr std::array champs_artcc{colonnes_artcc.nom, colonnes_artcc.point1, colonnes_artcc.point2};
constexpr std::array champs_geo{colonnes_geo.point1, colonnes_geo.point2};
// clang-format on

// The writer and the editing commands compose a line as each field padded
// to its width and one blank: the columns must follow that rule.
template <std::size_t N> constexpr bool un_blanc_entre_les_champs(const std::array<t_champ, N>& champs)
{
    // The first field must start in column 1, and each next one two past the previous one's last
    // column: its last column plus one blank. Example: the VOR name ends at 4, so the frequency
    // starts at 6.
    if (champs[0].premiere != 1)
        return false;
    for (std::size_t k = 1; k < N; ++k)
        if (champs[k].premiere != champs[k - 1].derniere + 2)
            return false;
    return true;
}

static_assert(un_blanc_entre_les_champs(champs_vor) && un_blanc_entre_les_champs(champs_ndb) &&
              un_blanc_entre_les_champs(champs_fixes) && un_blanc_entre_les_champs(champs_airport) &&
              un_blanc_entre_les_champs(champs_runway) && un_blanc_entre_les_champs(champs_route) &&
              un_blanc_entre_les_champs(champs_artcc) && un_blanc_entre_les_champs(champs_geo));
// The colour name starts one blank after point 2: 59 + 2 = 61, the column from which the [GEO]
// comparison cuts the colour.
static_assert(colonnes_geo.couleur == colonnes_geo.point2.derniere + 2);
// A point field is a latitude, a blank and a longitude: 14 + 1 + 14 = 29 columns, which is why
// largeur_point is the longitude's last column.
static_assert(colonnes_point.latitude.largeur() == largeur_coordonnee &&
              colonnes_point.longitude.largeur() == largeur_coordonnee &&
              colonnes_point.longitude.premiere == colonnes_point.latitude.derniere + 2);
// The route, ARTCC and [GEO] point fields must each hold exactly one point: 27 to 55 and 1 to 29
// are both 29 wide.
static_assert(colonnes_route.point1.largeur() == largeur_point && colonnes_artcc.point2.largeur() == largeur_point &&
              colonnes_geo.point1.largeur() == largeur_point);

} // namespace

bool est_section_artcc(t_section section)
{
    return section == t_section::artcc || section == t_section::artcc_low || section == t_section::artcc_high;
}

const t_colonnes_route& colonnes_de_route(t_section section)
{
    // Only the three ARTCC sections get the 10-column name. Every other section gets the route
    // columns, including a section that is not a route.
    return est_section_artcc(section) ? colonnes_artcc : colonnes_route;
}

t_champ champ_nom(t_section section)
{
    switch (section) {
    case t_section::vor: return colonnes_vor.nom;
    case t_section::ndb: return colonnes_ndb.nom;
    case t_section::fixes: return colonnes_fixes.nom;
    case t_section::airport: return colonnes_airport.nom;
    // Any section not listed falls through to colonnes_de_route, so it gets a route or ARTCC name
    // column.
    default: return colonnes_de_route(section).nom;
    }
}

t_champ champ_frequence(t_section section)
{
    switch (section) {
    case t_section::vor: return colonnes_vor.frequence;
    case t_section::ndb: return colonnes_ndb.frequence;
    // Any section other than VOR and NDB gets the airport frequency, columns 6 to 12, which are
    // the same as the VOR ones.
    default: return colonnes_airport.frequence;
    }
}

t_champ champ_position(t_section section)
{
    switch (section) {
    // champ_de_a spans from the latitude to the longitude: for a VOR, columns 14 to 42, named
    // "latitude".
    case t_section::vor: return champ_de_a(colonnes_vor.latitude, colonnes_vor.longitude);
    case t_section::ndb: return champ_de_a(colonnes_ndb.latitude, colonnes_ndb.longitude);
    case t_section::fixes: return champ_de_a(colonnes_fixes.latitude, colonnes_fixes.longitude);
    default: return champ_de_a(colonnes_airport.latitude, colonnes_airport.longitude);
    }
}

std::span<const t_champ> champs_de_la_ligne(t_section section)
{
    switch (section) {
    case t_section::vor: return champs_vor;
    case t_section::ndb: return champs_ndb;
    case t_section::fixes: return champs_fixes;
    case t_section::airport: return champs_airport;
    case t_section::runway: return champs_runway;
    case t_section::geo: return champs_geo;
    // Any section not listed gets the three route or ARTCC fields, chosen the same way as in
    // colonnes_de_route.
    default: return est_section_artcc(section) ? std::span<const t_champ>(champs_artcc) : champs_route;
    }
}
