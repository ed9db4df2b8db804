/*
 * Three clicks through saisir_point: the first adds a segment ending at the click and marks it
 * open, the second closes it at b, and the third starts a new segment from b, so consecutive
 * segments share a point.
 */
#include "radar/saisie.h"

#include <gtest/gtest.h>

TEST(CaptureDeSegments, ThreeClicksMakeTwoSegmentsThatFollowEachOther)
{
    std::vector<t_segment> segments;
    bool ouvert = false;
    const t_coord a{45.0f, 5.0f}, b{45.1f, 5.1f}, c{45.2f, 5.0f};
    saisir_point(segments, ouvert, a);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(segments[0].point2, a);
    saisir_point(segments, ouvert, b);
    EXPECT_FALSE(ouvert);
    saisir_point(segments, ouvert, c);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].point1, a);
    EXPECT_EQ(segments[0].point2, b);
    EXPECT_EQ(segments[1].point1, b);
    EXPECT_EQ(segments[1].point2, c);
}
