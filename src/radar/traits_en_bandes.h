#pragma once

#include "radar/parcours.h"
#include "radar/trame.h"

#include <cstdint>
#include <vector>

// Solid lines one pixel wide, fills and ellipses, held back and then drawn
// band of rows after band of rows. A steep line stores one pixel per row:
// drawn line after line over a picture larger than the processor's cache,
// nearly every one of its pixels waits on memory, where a band of rows stays
// in the cache while the background, all the lines and the rings crossing it
// are drawn. Each band draws its parts of them in the order they came and a
// pixel lies in one band only, so the picture is the same, pixel for pixel,
// as when each is drawn at once.
class t_traits_en_bandes {
  public:
    explicit t_traits_en_bandes(t_surface s);
    ~t_traits_en_bandes();
    t_traits_en_bandes(const t_traits_en_bandes&) = delete;
    t_traits_en_bandes& operator=(const t_traits_en_bandes&) = delete;

    // What `tracer_trait` draws with a solid pen one pixel wide.
    void ajouter(t_pixel a, t_pixel b, std::uint32_t pixel);
    // What `remplir_rect` fills.
    void ajouter_remplissage(t_rect r, std::uint32_t pixel);
    // What `tracer_ellipse` draws.
    void ajouter_ellipse(t_rect r, std::uint32_t contour, const std::uint32_t* interieur);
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
    enum class t_genre : std::uint8_t { remplissage, ellipse, ellipse_pleine };
    struct t_forme {
        t_rect r;                // a fill's rectangle is already inside the picture
        std::uint32_t pixel;     // the fill's, or the outline's
        std::uint32_t interieur; // of a solid ellipse
        t_genre genre;
    };
    // A fill or an ellipse crossing the band, after what the band held then.
    struct t_renvoi {
        std::uint32_t points_avant;
        std::uint32_t morceaux_avant;
        std::uint32_t forme;
    };
    struct t_bande {
        std::vector<t_point> points;
        std::vector<t_morceau> morceaux;
        std::vector<t_renvoi> formes;
    };

    // The lists of the last set of a thread, emptied but keeping their
    // room: frame after frame, the lines are held without growing them again.
    struct t_listes {
        std::vector<t_bande> bandes;
        std::vector<t_trait> traits;
        std::vector<t_forme> formes;
    };
    static t_listes& listes_libres();

    t_bande& bande(std::int64_t y) { return bandes_[static_cast<std::size_t>(y) >> decalage_bande]; }
    void ajouter_morceau(std::int64_t x, std::int64_t y, std::int64_t longueur, std::int64_t reste);
    void decouper(const t_parcours& p);
    // The rows from `premiere` to `fin` excluded, inside the picture.
    void ajouter_forme(const t_forme& f, std::int64_t premiere, std::int64_t fin);
    void tracer_forme(const t_forme& f, std::int64_t premiere, std::int64_t fin) const;
    void tracer(t_bande& b, std::int64_t premiere);

    // Bands of 2^decalage_bande rows.
    static constexpr int decalage_bande = 6;

    t_surface surface_;
    // A picture of more than 2^32 pixels is drawn line by line.
    bool en_bandes_;
    std::vector<t_bande> bandes_;
    std::vector<t_trait> traits_;
    std::vector<t_forme> formes_;
    bool vide_ = true;
};
