#pragma once

#include <cstdint>
#include <vector>

// A picture as rows of 32-bit pixels 0xFFRRGGBB (in memory: blue, green, red,
// 255), the top row first. The map picture is held this way, so that the
// core can turn it and copy it without any drawing library.
struct t_image {
    std::int32_t largeur = 0;
    std::int32_t hauteur = 0;
    std::vector<std::uint32_t> pixels;
};

// A colour of the settings or of a GEO line, 0x00BBGGRR, as such a pixel.
// The desktop's system colours (0x80000000 + n) have no desktop to ask here
// and draw as their low 24 bits.
constexpr std::uint32_t pixel_de_couleur(std::int32_t couleur)
{
    const auto c = static_cast<std::uint32_t>(couleur);
    return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}
