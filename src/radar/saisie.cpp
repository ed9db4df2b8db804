/*
 * Grows the captured chain from clicks, with segment_ouvert telling an open first segment from a
 * finished one.
 */
#include "radar/saisie.h"

void saisir_point(std::vector<t_segment>& segments, bool& segment_ouvert, t_coord c)
{
    if (segments.empty()) {
        segments.push_back({.point1 = c, .point2 = c});
        segment_ouvert = true;
    } else if (segment_ouvert) {
        segments.back().point2 = c;
        segment_ouvert = false;
    } else {
        segments.push_back({.point1 = segments.back().point2, .point2 = c});
    }
}
