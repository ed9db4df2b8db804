#pragma once

#include "radar/police_tramee.h"
#include "radar/trame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The characters of one font, each drawn once by Qt and kept as runs of
// pixels: writing a label is then a few row fills, where a whole sector in
// view shows some twenty thousand labels on every frame. Kerning is not
// applied; each character advances by its own width.
class t_glyphes final : public t_police_tramee {
  public:
    // The set for a font face and a size in pixels, made at the first call
    // and kept for the run. Needs a QGuiApplication.
    static t_glyphes& de(const std::string& police, int pixels);

    // Height and width of the box of a Windows-1252 text; measuring draws
    // the characters not drawn yet.
    int hauteur() const { return hauteur_; }
    int largeur(std::string_view texte);

    void ecrire_lignes(t_surface s, t_pixel p, std::string_view texte, std::uint32_t pixel, std::int64_t premiere,
                       std::int64_t fin) const override;

  private:
    t_glyphes(std::string police, int pixels);

    // A lit pixel of a character. A label's characters are a few pixels
    // each, in runs of one to three: stored one by one, they are drawn
    // without a loop per run whose end the processor would have to guess.
    struct t_point {
        std::int16_t dx; // from the left edge of the character's box
        std::int16_t dy; // from the top of the text box
    };
    struct t_glyphe {
        int avance = 0;
        std::vector<t_point> points; // row by row
        int gauche = 0;              // the columns its pixels cover, from its left edge
        int droite = 0;              // one past the last
    };
    const t_glyphe& glyphe(unsigned char octet);

    std::string police_;
    int pixels_;
    int hauteur_ = 0;
    int ascendante_ = 0;
    std::array<std::optional<t_glyphe>, 256> glyphes_;
};
