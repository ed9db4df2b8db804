#pragma once

#include "radar/parcours.h"
#include "radar/trame.h"

#include <cstdint>
#include <vector>

// Solid lines one pixel wide, held back and then drawn band of rows after
// band of rows. A steep line stores one pixel per row: drawn line after line
// over a picture larger than the processor's cache, nearly every one of its
// pixels waits on memory, where a band of rows stays in the cache while all
// the lines crossing it are drawn. Each band draws its parts of the lines in
// the order they came and a pixel lies in one band only, so the picture is
// the same, pixel for pixel, as when each line is drawn at once.
class t_traits_en_bandes {
  public:
    explicit t_traits_en_bandes(t_surface s);
    ~t_traits_en_bandes();
    t_traits_en_bandes(const t_traits_en_bandes&) = delete;
    t_traits_en_bandes& operator=(const t_traits_en_bandes&) = delete;

    // What `tracer_trait` draws with a solid pen one pixel wide.
    void ajouter(t_pixel a, t_pixel b, std::uint32_t pixel);
    // Draws every line held, then forgets them.
    void tracer();

  private:
    // A line's part inside one band; the lines of one step, most of a map's,
    // are kept as their one pixel.
    struct t_point {
        std::uint32_t decalage; // from the picture's first pixel
        std::uint32_t pixel;
    };
    struct t_morceau {
        std::uint32_t points_avant; // the band's points drawn before it
        std::uint32_t decalage;
        std::uint32_t longueur;
        std::uint32_t trait;
        std::int64_t reste;
    };
    struct t_trait {
        t_pente pente;
        std::uint32_t pixel;
    };
    struct t_bande {
        std::vector<t_point> points;
        std::vector<t_morceau> morceaux;
    };

    // The lists of the last set of a thread, emptied but keeping their
    // room: frame after frame, the lines are held without growing them again.
    struct t_listes {
        std::vector<t_bande> bandes;
        std::vector<t_trait> traits;
    };
    static t_listes& listes_libres();

    t_bande& bande(std::int64_t y) { return bandes_[static_cast<std::size_t>(y) >> decalage_bande]; }
    void ajouter_morceau(std::int64_t x, std::int64_t y, std::int64_t longueur, std::int64_t reste);
    void decouper(const t_parcours& p);
    void tracer(t_bande& b);

    // Bands of 2^decalage_bande rows.
    static constexpr int decalage_bande = 6;

    t_surface surface_;
    // A picture of more than 2^32 pixels is drawn line by line.
    bool en_bandes_;
    std::vector<t_bande> bandes_;
    std::vector<t_trait> traits_;
    bool vide_ = true;
};
