#pragma once

#include "radar/parcours.h"
#include "radar/police_tramee.h"
#include "radar/trame.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Lines, fills, rectangles, ellipses and texts, held back and then drawn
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

    // Whether drawings are held at all: a picture of more than 2^32 pixels
    // is drawn at once, call by call.
    bool en_bandes() const { return en_bandes_; }

    // What `tracer_trait` draws with a solid pen one pixel wide.
    void ajouter(t_pixel a, t_pixel b, std::uint32_t pixel);
    // What `remplir_rect` fills.
    void ajouter_remplissage(t_rect r, std::uint32_t pixel);
    // What `tracer_trait` draws with any other pen.
    void ajouter_trait(t_pixel a, t_pixel b, const t_plume& plume);
    // What `tracer_rectangle` draws.
    void ajouter_rectangle(t_rect r, std::uint32_t contour, const std::uint32_t* interieur);
    // What `tracer_ellipse` draws.
    void ajouter_ellipse(t_rect r, std::uint32_t contour, const std::uint32_t* interieur);
    // What `remplir_polygone` fills. The corners held are counted in 32
    // bits: false, and nothing held, when there is no room left for these
    // until what is held is drawn.
    bool ajouter_polygone(std::span<const t_pixel> sommets, std::uint32_t pixel);
    // A text in `boite`, from its top-left corner, on the box filled with
    // `fond` when there is one. The font must outlive the canvas, and have
    // measured every character of `texte`. The texts held count their bytes
    // in 32 bits: false, and nothing held, when there is no room left for
    // this one until what is held is drawn.
    bool ajouter_texte(t_rect boite, std::string_view texte, const t_police_tramee& police, std::uint32_t pixel,
                       const std::uint32_t* fond);
    // Draws everything held, then forgets it, with a second thread when
    // there is enough to draw.
    void tracer();

    // The same in three steps, for threads that share the drawing: nothing
    // may be added from the first step to the last, and the last comes once
    // every thread is done with the second.
    void commencer_le_trace();
    // Draws the bands not taken yet, from any number of threads at once.
    void tracer_des_bandes();
    void finir_le_trace();

    // The pixels held, roughly.
    std::uint64_t travail() const { return travail_; }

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
    enum class t_genre : std::uint8_t { remplissage, trait, rectangle, ellipse, texte, polygone };
    struct t_forme {
        t_rect r;                // a fill's rectangle is already inside the picture; a line's ends; a polygon's box
        std::uint32_t pixel;     // the fill's, the line's, the outline's, the text's or the polygon's
        std::uint32_t interieur; // of a solid shape, or the box of a text
        t_genre genre;
        bool plein = false; // with its inside, or its box
        // A line's pen.
        t_style_stylo style = t_style_stylo::plein;
        std::int32_t epaisseur = 1;
        // A text's bytes in `textes_`, and its font; a polygon's corners in
        // `sommets_`.
        std::uint32_t debut = 0;
        std::uint32_t longueur = 0;
        const t_police_tramee* police = nullptr;
    };
    // A shape or a text crossing the band, after what the band held then.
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

    // The lists of the last sets of a thread, emptied but keeping their
    // room: frame after frame, the lines are held without growing them again.
    struct t_listes {
        std::vector<t_bande> bandes;
        std::vector<t_trait> traits;
        std::vector<t_forme> formes;
        std::string textes;
        std::vector<t_pixel> sommets;
    };
    static std::vector<t_listes>& listes_libres();
    static t_listes prendre_listes();

    // The band of row y, counted among the bands holding something.
    t_bande& bande(std::int64_t y)
    {
        const std::size_t i = static_cast<std::size_t>(y) >> decalage_bande;
        premiere_tenue_ = std::min(premiere_tenue_, i);
        derniere_tenue_ = std::max(derniere_tenue_, i);
        return bandes_[i];
    }
    void ajouter_morceau(std::int64_t x, std::int64_t y, std::int64_t longueur, std::int64_t reste);
    void decouper(const t_parcours& p);
    // A rectangle or an ellipse.
    void ajouter_contour(t_genre genre, t_rect r, std::uint32_t contour, const std::uint32_t* interieur);
    // The rows from `premiere` to `fin` excluded, inside the picture.
    void ajouter_forme(const t_forme& f, std::int64_t premiere, std::int64_t fin);
    // The rows of `r` inside the picture, when there are any; at once on a
    // picture drawn line by line.
    void ajouter_forme_sur_ses_lignes(const t_forme& f);
    void tracer_forme(const t_forme& f, std::int64_t premiere, std::int64_t fin) const;
    void tracer(t_bande& b, std::int64_t premiere);
    bool tient_quelque_chose() const { return premiere_tenue_ <= derniere_tenue_; }

    // Bands of 2^decalage_bande rows.
    static constexpr int decalage_bande = 6;

    t_surface surface_;
    // A picture of more than 2^32 pixels is drawn line by line.
    bool en_bandes_;
    std::vector<t_bande> bandes_;
    std::vector<t_trait> traits_;
    std::vector<t_forme> formes_;
    std::string textes_;
    std::vector<t_pixel> sommets_;
    // The first and last bands holding something: labels come one by one
    // between a few lines, and only their bands are drawn.
    std::size_t premiere_tenue_ = std::numeric_limits<std::size_t>::max();
    std::size_t derniere_tenue_ = 0;
    // A shape counts the box of its rows.
    std::uint64_t travail_ = 0;
    // The next band to draw.
    std::atomic<std::size_t> suivante_{0};
    static constexpr std::uint64_t travail_pour_deux_fils = 1'000'000;
};
