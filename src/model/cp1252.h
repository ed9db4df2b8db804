#pragma once

#include <array>
#include <optional>

// Windows-1252 and Unicode. The five bytes Windows-1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the code points of the same value,
// so that every byte survives a round trip.

// The characters of bytes 0x80 to 0x9F.
inline constexpr std::array<char32_t, 32> cp1252_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character of a byte.
inline char32_t caractere_cp1252(unsigned char octet)
{
    return octet >= 0x80 && octet <= 0x9F ? cp1252_80_9f[octet - 0x80] : char32_t{octet};
}

// The byte of a character, or nothing when Windows-1252 has none.
std::optional<char> octet_cp1252(char32_t c);
