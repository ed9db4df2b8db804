/*
 * Converts colours between the sector's 0x00BBGGRR integers and the "#rrggbb" text stored in map
 * fields.
 */
#include "sig/entites.h"

#include <charconv>
#include <cstdio>

std::string texte_rgb(std::int32_t couleur)
{
    const auto c = static_cast<std::uint32_t>(couleur);
    char texte[8];
    std::snprintf(texte, sizeof texte, "#%02x%02x%02x", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
    return texte;
}

std::optional<std::int32_t> lire_rgb(std::string_view texte)
{
    if (texte.size() != 7 || texte.front() != '#')
        return std::nullopt;
    std::uint32_t rvb = 0;
    const auto [fin, erreur] = std::from_chars(texte.data() + 1, texte.data() + 7, rvb, 16);
    if (erreur != std::errc{} || fin != texte.data() + 7)
        return std::nullopt;
    // Swaps the red and blue bytes: "#102030" reads as 0x102030 and returns 0x302010, which
    // texte_rgb writes back as "#102030".
    return static_cast<std::int32_t>(((rvb & 0xFFu) << 16) | (rvb & 0xFF00u) | (rvb >> 16));
}
