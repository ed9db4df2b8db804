// An airway's or a boundary's segments judged as a graph: the gaps that no
// order of the segments closes, those where the route leaves the sector's
// area and comes back left out.
#include "sctfile/morceaux_route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The area: from 45 to 46 degrees north, 5 to 6 east.
t_zone zone_carree()
{
    t_zone z;
    z.etendre({45.0f, 5.0f});
    z.etendre({46.0f, 6.0f});
    return z;
}

// Points inside the area (a to f) and north of it (x, y, z).
const t_coord a{45.1f, 5.1f}, b{45.2f, 5.2f}, c{45.3f, 5.3f}, d{45.4f, 5.4f}, e{45.5f, 5.5f}, f{45.6f, 5.6f};
const t_coord x{47.0f, 5.1f}, y{47.2f, 5.3f}, z{47.4f, 5.5f};

std::vector<t_segment> segments(const std::vector<std::pair<t_coord, t_coord>>& paires)
{
    std::vector<t_segment> r;
    for (const auto& [p1, p2] : paires)
        r.push_back({p1, p2, static_cast<std::int32_t>(r.size() + 1)});
    return r;
}

struct t_cas {
    const char* nom;
    std::vector<std::pair<t_coord, t_coord>> paires;
    std::size_t morceaux;
    std::vector<std::size_t> isoles; // first segment of each piece told
};

const t_cas cas[] = {
    {"dans_l_ordre", {{a, b}, {b, c}, {c, d}}, 1, {}},
    {"en_desordre_et_a_l_envers", {{c, d}, {b, a}, {c, b}}, 1, {}},
    {"un_trou_dans_la_zone", {{a, b}, {c, d}, {d, e}}, 2, {1}},
    // Two pieces of one end outside each: the route went out and came back.
    {"sortie_et_retour", {{a, x}, {y, b}}, 2, {}},
    {"un_seul_bout_dehors", {{a, b}, {c, x}}, 2, {1}},
    // Two pieces that leave the area join outside; the piece inside needs a
    // join of its own, and is the one told.
    {"deux_sorties", {{a, x}, {e, f}, {y, z}, {z, b}}, 3, {1}},
    {"deux_pieces_d_un_bout_et_une_dedans", {{a, x}, {y, b}, {c, d}, {e, f}}, 4, {2, 3}},
};

} // namespace

TEST(morceaux_route, seuls_les_trous_qu_aucun_ordre_ne_ferme)
{
    for (const t_cas& k : cas) {
        const t_coupures r = coupures_route(segments(k.paires), zone_carree());
        EXPECT_EQ(r.morceaux, k.morceaux) << k.nom;
        std::vector<std::size_t> isoles;
        for (const t_morceau_isole& m : r.isoles)
            isoles.push_back(m.segment);
        EXPECT_EQ(isoles, k.isoles) << k.nom;
    }
}

TEST(morceaux_route, l_ecart_va_au_bout_le_plus_proche_d_un_autre_morceau)
{
    // c is about 8 NM from b at 45 degrees: 0.1 degree of latitude is 6 NM.
    const t_coupures r = coupures_route(segments({{a, b}, {c, d}}), zone_carree());
    ASSERT_EQ(r.isoles.size(), 1u);
    EXPECT_NEAR(r.isoles[0].ecart_nm, 7.2, 0.3);
}

TEST(morceaux_route, la_zone_est_l_etendue_des_limites_sinon_des_points)
{
    t_secteur s;
    s.liste_fixes.push_back({});
    s.liste_fixes.back().position = {44.0f, 4.0f};
    s.liste_fixes.push_back({});
    s.liste_fixes.back().position = {0.0f, 0.0f}; // a name-only line
    s.liste_vor.push_back({});
    s.liste_vor.back().position = {48.0f, 7.0f};
    t_zone z = zone_du_secteur(s);
    EXPECT_TRUE(z.contient({46.0f, 5.0f}));
    EXPECT_FALSE(z.contient({43.0f, 5.0f}));
    s.liste_artcc.push_back({"FIR", segments({{a, b}, {b, e}}), 1});
    z = zone_du_secteur(s);
    EXPECT_TRUE(z.contient(c));
    EXPECT_FALSE(z.contient({46.0f, 5.0f}));
}
