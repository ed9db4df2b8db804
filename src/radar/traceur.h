#pragma once

#include "radar/canevas.h"
#include "radar/projection.h"

// Within this distance of the origin a rounded coordinate goes to the canvas
// as it is.
constexpr long double limite_canevas = 1 << 30;

inline bool sur_le_canevas(t_point_ecran p)
{
    return std::fabs(p.x) <= limite_canevas && std::fabs(p.y) <= limite_canevas;
}

// Only for a point `sur_le_canevas`, whose coordinates are whole numbers.
// They go through double, exact for them, because a conversion straight
// from extended precision switches the processor's rounding mode twice.
inline t_pixel pixel_de(t_point_ecran p)
{
    return {static_cast<std::int32_t>(static_cast<double>(p.x)), static_cast<std::int32_t>(static_cast<double>(p.y))};
}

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
    // deplacer(a) then tracer(b), without a detour in the common case.
    void segment(t_point_ecran a, t_point_ecran b)
    {
        if (sur_le_canevas(a) && sur_le_canevas(b)) {
            // A polyline goes on from where the canvas stands.
            if (!canevas_au_courant_ || courant_.x != a.x || courant_.y != a.y)
                c_.deplacer_vers(pixel_de(a));
            c_.tracer_vers(pixel_de(b));
            courant_ = b;
            canevas_au_courant_ = true;
            return;
        }
        deplacer(a);
        tracer(b);
    }

  private:
    canevas& c_;
    long double largeur_;
    long double hauteur_;
    t_point_ecran courant_;
    // The canvas's current position is `courant_`.
    bool canevas_au_courant_ = false;
};
