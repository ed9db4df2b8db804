#pragma once

#include "radar/canevas.h"
#include "radar/projection.h"

#include <optional>

// Within this distance of the origin a rounded coordinate goes to the canvas
// as it is.
constexpr long double limite_canevas = 1 << 30;

inline bool sur_le_canevas(const t_point_ecran& p)
{
    return std::fabs(p.x) <= limite_canevas && std::fabs(p.y) <= limite_canevas;
}

// Only for a point `sur_le_canevas`, whose coordinates are whole numbers.
// They go through double, exact for them, because a conversion straight
// from extended precision switches the processor's rounding mode twice.
inline t_pixel pixel_de(const t_point_ecran& p)
{
    return {static_cast<std::int32_t>(static_cast<double>(p.x)), static_cast<std::int32_t>(static_cast<double>(p.y))};
}

struct t_extremites {
    t_pixel a;
    t_pixel b;
};

// The ends on the canvas of the line between two rounded projections of a
// picture of `largeur` x `hauteur` pixels, cut as `t_traceur` says; none
// for a line that is not drawn.
std::optional<t_extremites> extremites_sur_le_canevas(const t_point_ecran& a, const t_point_ecran& b,
                                                      long double largeur, long double hauteur);

// Lines between rounded projections. A canvas takes 32-bit pixels, and a
// coordinate that is not finite or lies billions of pixels away cannot be
// handed to it as it is: such a line is first cut back along itself to a
// frame 2^24 pixels around the picture, which moves its visible part by a
// small fraction of a pixel. A line with an end that is not a finite number,
// or whose nearer end lies beyond 2^62 pixels where it cannot be placed
// exactly, is not drawn. A line of no length draws nothing and is left out,
// and the canvas is moved only where a line does not go on from the last.
class t_traceur {
  public:
    explicit t_traceur(canevas& c) : c_(c), largeur_(c.largeur()), hauteur_(c.hauteur()) {}

    // A polyline: a start, then lines on from the last point. Points go by
    // reference: a copy of an extended-precision value through the vector
    // registers stalls on the store that wrote it.
    void deplacer(const t_point_ecran& p) { courant_ = p; }
    void tracer(const t_point_ecran& p);

    // One line between two rounded projections, wherever they lie.
    void segment(const t_point_ecran& a, const t_point_ecran& b)
    {
        deplacer(a);
        tracer(b);
    }
    // One line between two pixels on the canvas.
    void segment(t_pixel a, t_pixel b)
    {
        if (a == b)
            return;
        if (!position_connue_ || position_ != a)
            c_.deplacer_vers(a);
        c_.tracer_vers(b);
        position_ = b;
        position_connue_ = true;
    }

  private:
    canevas& c_;
    long double largeur_;
    long double hauteur_;
    t_point_ecran courant_; // the last point of the polyline
    t_pixel position_;      // the canvas's, when known
    bool position_connue_ = false;
};
