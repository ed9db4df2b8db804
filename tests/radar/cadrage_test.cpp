#include "radar/cadrage.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Cadrage, centreSurLEtendueEtDistanceQuiLaContient)
{
    t_secteur s;
    FIXE f;
    f.position = {44.0f, 4.0f};
    s.liste_fixes.push_back(f);
    GEO g;
    g.point1 = {46.0f, 6.0f};
    s.liste_geo.push_back(g);
    ROUTE r;
    r.points.push_back({{45.0f, 5.0f}, {45.5f, 5.5f}, 0});
    s.liste_artcc.push_back(r);

    // Tall picture: the width sets the distance. The point at 0, 0 (a
    // conversion that failed) is left out of the extent.
    const auto c = cadrer_secteur(s, 300, 900);
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->centre.lat, 45.0f);
    EXPECT_FLOAT_EQ(c->centre.lon, 5.0f);
    EXPECT_NEAR(c->nm_par_degre_lon, 60 * std::cos(45.0 * 3.14159265358979 / 180), 1e-4);
    // 2 degrees of longitude at 45 degrees: 84.85 NM over 300 pixels, so
    // 254.6 NM for 900 pixels of height, and a twentieth more.
    EXPECT_EQ(c->distance_visu, 268);
    // Wide picture: the 120 NM of latitude set it.
    EXPECT_EQ(cadrer_secteur(s, 1600, 900)->distance_visu, 126);
}

TEST(Cadrage, rienSansPosition)
{
    t_secteur s;
    EXPECT_FALSE(cadrer_secteur(s, 100, 100));
    s.liste_vor.push_back({});
    EXPECT_FALSE(cadrer_secteur(s, 100, 100));
    // A single point still gives a view.
    VOR v;
    v.position = {45.0f, 5.0f};
    s.liste_vor.push_back(v);
    EXPECT_EQ(cadrer_secteur(s, 100, 100)->distance_visu, 1);
}

// Lines and positions of several traces together, as the changes between
// two sectors are framed.
TEST(Cadrage, surLesTraces)
{
    t_trace avant, apres;
    avant.traits.push_back({{44.0f, 4.0f}, {44.5f, 4.5f}});
    apres.points.push_back({46.0f, 6.0f});
    apres.points.push_back({});
    const std::vector<t_trace> traces = {avant, apres};
    const auto c = cadrer_traces(traces, 1600, 900);
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->centre.lat, 45.0f);
    EXPECT_FLOAT_EQ(c->centre.lon, 5.0f);
    EXPECT_EQ(c->distance_visu, 126);
    EXPECT_FALSE(cadrer_traces(std::vector<t_trace>{{}}, 100, 100));
}
