#pragma once

#include <array>
#include <cstddef>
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
inline constexpr char32_t caractere_cp1252(unsigned char octet)
{
    return octet >= 0x80 && octet <= 0x9F ? cp1252_80_9f[octet - 0x80] : char32_t{octet};
}

// The byte of a character, or nothing when Windows-1252 has none.
constexpr std::optional<char> octet_cp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < cp1252_80_9f.size(); ++i)
        if (cp1252_80_9f[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

namespace cp1252_detail {

// A UTF-8 string literal as a template argument.
template <std::size_t N> struct t_utf8 {
    char octets[N]{};
    consteval t_utf8(const char (&texte)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            octets[i] = texte[i];
    }
};

// The Windows-1252 bytes of a UTF-8 text, NUL-terminated; never longer than
// the UTF-8 text.
template <std::size_t N> struct t_octets {
    char octets[N]{};
};

// Reading a malformed text, or a character Windows-1252 lacks, is not a
// constant expression: the literal does not compile.
template <std::size_t N> consteval t_octets<N> convertir(const t_utf8<N>& source)
{
    t_octets<N> resultat;
    std::size_t sortie = 0;
    for (std::size_t i = 0; i + 1 < N;) {
        const auto octet = static_cast<unsigned char>(source.octets[i]);
        std::size_t suite = octet < 0x80 ? 0 : (octet >> 5) == 0x6 ? 1 : (octet >> 4) == 0xE ? 2 : 3;
        char32_t c = suite == 0 ? octet : suite == 1 ? (octet & 0x1F) : suite == 2 ? (octet & 0x0F) : (octet & 0x07);
        for (std::size_t k = 1; k <= suite; ++k) {
            const auto continuation = static_cast<unsigned char>(source.octets[i + k]);
            if ((continuation >> 6) != 0x2)
                throw "texte UTF-8 mal formé";
            c = (c << 6) | (continuation & 0x3F);
        }
        const std::optional<char> cible = octet_cp1252(c);
        if (!cible)
            throw "caractère absent de Windows-1252";
        resultat.octets[sortie++] = *cible;
        i += suite + 1;
    }
    return resultat;
}

template <t_utf8 S> inline constexpr t_octets<sizeof(S.octets)> octets_de = convertir(S);

} // namespace cp1252_detail

// A text written readably in the source, held as the Windows-1252 bytes the
// sector files and the model use: "fréquence"_cp1252 is the 9 bytes
// "fr\xE9quence". It reads like a literal: a NUL-terminated text with static
// storage.
template <cp1252_detail::t_utf8 S> constexpr const char* operator""_cp1252()
{
    return cp1252_detail::octets_de<S>.octets;
}
