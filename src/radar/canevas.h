#pragma once

#include "radar/image.h"
#include "radar/projection.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A rectangle by two corners. Its right column x2 and bottom row y2 are not
// part of it: (0, 0, 2, 2) covers four pixels.
struct t_rect {
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
    friend bool operator==(const t_rect&, const t_rect&) = default;
};

enum class t_style_stylo { plein, tirets, points };

// A line from a to b, a not b drawn, in its colour.
struct t_trait_colore {
    t_pixel a;
    t_pixel b;
    std::int32_t couleur;
};

// What the radar picture is drawn onto. It keeps a pen, a brush, a font and
// a current position between calls, as a window's drawing surface does.
// Colours are 0x00BBGGRR; texts are Windows-1252 bytes.
class canevas {
  public:
    virtual ~canevas() = default;

    virtual std::int32_t largeur() const = 0;
    virtual std::int32_t hauteur() const = 0;

    virtual void couleur_stylo(std::int32_t couleur) = 0;
    virtual void style_stylo(t_style_stylo style) = 0;
    virtual void epaisseur_stylo(std::int32_t epaisseur) = 0;
    // Setting the brush colour also makes a clear brush solid.
    virtual void couleur_brosse(std::int32_t couleur) = 0;
    virtual void brosse_pleine() = 0;
    virtual void brosse_vide() = 0;
    virtual void nom_police(const std::string& nom) = 0;
    virtual void taille_police(std::int32_t points) = 0;
    virtual void couleur_police(std::int32_t couleur) = 0;

    // With the brush; a clear brush fills nothing.
    virtual void remplir(t_rect r) = 0;
    // The inside of the outline through the corners, the last joined to the
    // first, with the brush and no outline: the pixels whose centre lies
    // inside by the even-odd rule. A clear brush fills nothing.
    virtual void remplir_polygone(std::span<const t_pixel> sommets) = 0;
    virtual void deplacer_vers(t_pixel p) = 0;
    // A line from the current position to `p`, which becomes the current
    // position. The pixel `p` itself is not drawn, so that a polyline draws
    // each of its corners once.
    virtual void tracer_vers(t_pixel p) = 0;
    // Lines one after the other with the pen's style and width, each in its
    // colour, as `couleur_stylo`, `deplacer_vers` and `tracer_vers` draw
    // them: the pen keeps the colour of the last line, the current position
    // is its end. The map's hundreds of thousands of lines go by this road.
    virtual void tracer_traits(std::span<const t_trait_colore> traits)
    {
        for (std::size_t i = 0; i < traits.size(); ++i) {
            const t_trait_colore& t = traits[i];
            if (i == 0 || t.couleur != traits[i - 1].couleur)
                couleur_stylo(t.couleur);
            if (i == 0 || t.a != traits[i - 1].b)
                deplacer_vers(t.a);
            tracer_vers(t.b);
        }
    }
    // Outline with the pen, inside with the brush when it is solid.
    virtual void rectangle(t_rect r) = 0;
    virtual void ellipse(t_rect r) = 0;
    // `p` is the top-left corner of the text, drawn in the font colour on a
    // box of the brush colour when the brush is solid.
    virtual void ecrire(t_pixel p, std::string_view texte) = 0;
    // The part of `depuis` that lies inside `source` goes onto the matching
    // part of `vers`, scaled to it.
    virtual void copier(const t_image& source, t_rect depuis, t_rect vers) = 0;
};
