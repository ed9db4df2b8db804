#pragma once

#include "radar/canevas.h"
#include "radar/projection.h"

// Lines between rounded projections. A canvas takes 32-bit pixels, and a
// coordinate that is not finite or lies billions of pixels away cannot be
// handed to it as it is: such a line is first cut back along itself to a
// frame 2^24 pixels around the picture, which moves its visible part by a
// small fraction of a pixel. A line with an end that is not
// a finite number, or whose nearer end lies beyond 2^62 pixels where it
// cannot be placed exactly, is not drawn.
class t_traceur {
  public:
    explicit t_traceur(canevas& c) : c_(c), largeur_(c.largeur()), hauteur_(c.hauteur()) {}

    void deplacer(t_point_ecran p);
    void tracer(t_point_ecran p);
    // deplacer(a) then tracer(b).
    void segment(t_point_ecran a, t_point_ecran b);

  private:
    canevas& c_;
    long double largeur_;
    long double hauteur_;
    t_point_ecran courant_;
    // The canvas's current position is `courant_`.
    bool canevas_au_courant_ = false;
};

// Within this distance of the origin a rounded coordinate goes to the canvas
// as it is.
constexpr long double limite_canevas = 1 << 30;

inline bool sur_le_canevas(t_point_ecran p)
{
    return std::fabs(p.x) <= limite_canevas && std::fabs(p.y) <= limite_canevas;
}

// Only for a point `sur_le_canevas`.
inline t_pixel pixel_de(t_point_ecran p)
{
    return {static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)};
}
