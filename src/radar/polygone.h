#pragma once

// Filled polygons on the picture. A pixel is inside when its centre is, by
// the even-odd rule: a ray from it crosses the outline an odd number of
// times. A rectangle given by its four corners thus covers the pixels
// `remplir` fills for the same corners: its left and top edges in, its
// right and bottom edges out.

#include "radar/canevas.h"
#include "radar/projection.h"

#include <cstdint>
#include <span>
#include <vector>

// An edge that is not horizontal, from its upper end: it crosses the
// centres of rows `haut` to `bas` - 1.
struct t_arete {
    std::int64_t haut;
    std::int64_t bas;
    std::int64_t x_haut; // the column of its upper end
    std::int64_t dx;     // from its upper end to its lower one
    std::int64_t dy;     // > 0
};

// The edges of the closed outline, the last corner joined to the first,
// horizontal ones left out, into `sortie`.
void aretes_du_polygone(std::span<const t_pixel> sommets, std::vector<t_arete>& sortie);

// The first column whose pixel centre lies at or right of where the edge
// crosses the centre line of row y: along a row, the pixels from one such
// column to the next are inside, then outside, and so on.
std::int64_t colonne_de_passage(const t_arete& a, std::int64_t y);

// The walk of an edge down the rows, one row per step, giving the same
// columns as `colonne_de_passage` without a division per row.
class t_passage {
  public:
    // At row y, which the edge crosses.
    t_passage(const t_arete& a, std::int64_t y);
    std::int64_t colonne() const { return quotient_ + (reste_ > 0); }
    void ligne_suivante()
    {
        quotient_ += pas_quotient_;
        reste_ += pas_reste_;
        if (reste_ >= diviseur_) {
            reste_ -= diviseur_;
            ++quotient_;
        }
    }

  private:
    // The crossing less one half is (quotient + reste / diviseur) columns.
    std::int64_t quotient_;
    std::int64_t reste_;
    std::int64_t diviseur_;
    std::int64_t pas_quotient_;
    std::int64_t pas_reste_;
};

// Whether the pixel is inside the polygon, as a fill draws it.
bool pixel_dans_polygone(std::span<const t_pixel> sommets, t_pixel p);

// The rounded projections of the corners, through `sommets_sur_le_canevas`
// when one lies far off the picture; `coins` holds them then. False when
// one is not a finite number.
bool projeter_polygone(const t_projecteur& projecteur, std::span<const t_coord> sommets, std::int32_t largeur,
                       std::int32_t hauteur, std::vector<t_point_ecran>& coins, std::vector<t_pixel>& sortie);

// The rounded projections of a polygon's corners as pixels, into `sortie`.
// A polygon with a corner farther than 2^24 pixels from a picture of
// `largeur` x `hauteur` is first cut to a frame 2^24 pixels around it,
// which moves what shows of its edges by a small fraction of a pixel.
// False, with nothing in `sortie`, when a corner is not a finite number.
bool sommets_sur_le_canevas(std::span<const t_point_ecran> coins, long double largeur, long double hauteur,
                            std::vector<t_pixel>& sortie);
