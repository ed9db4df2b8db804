#pragma once

#include <cstdint>
#include <string_view>

// The size of a Windows-1252 text in the radar's font, as the canvas writes
// it: the box from its top-left corner.
class t_mesure_texte {
  public:
    virtual ~t_mesure_texte() = default;
    virtual std::int32_t largeur(std::string_view texte) = 0;
    virtual std::int32_t hauteur() = 0;

  protected:
    t_mesure_texte() = default;
    t_mesure_texte(const t_mesure_texte&) = default;
    t_mesure_texte& operator=(const t_mesure_texte&) = default;
};
