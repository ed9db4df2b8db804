/*
 * Finds a code point's Windows-1252 byte: itself below 0x80 and 0xA0–0xFF, else the table's match,
 * else nothing.
 */
#include "model/cp1252.h"

std::optional<char> octet_cp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < cp1252_80_9f.size(); ++i)
        if (cp1252_80_9f[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}
