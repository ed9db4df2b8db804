/*
 * Turns the raw bytes of a sector file into Windows-1252 for the import, and turns them back for
 * an export, keeping the source's coding, byte-order mark and kind of line end in a
 * t_forme_source. vers_cp1252 picks UTF-16 by its mark, and UTF-8 by its mark or by a scan that
 * finds non-ASCII bytes all forming valid sequences; any other text is kept byte for byte. Each
 * decoded character passes through ajouter, which writes "?" and counts it when Windows-1252 has
 * no byte for it. depuis_cp1252 reverses this from a recorded form. The form is also written as a
 * comment line built by texte_forme, and it is read back by comparing a line with every possible
 * form.
 */
#include "sctfile/import_encodage.h"

#include "model/cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// The length of the valid UTF-8 sequence at `i` and its code point; 0 when
// the bytes there form none (overlong forms and surrogates included).
std::size_t sequence(std::string_view s, std::size_t i, char32_t& c)
{
    // o(k) reads byte k past `i`; bytes past the lead are read only after the length check below.
    const auto o = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char b = o(0);
    std::size_t n = 0;
    char32_t minimum = 0;
    if (b < 0x80) {
        c = b;
        return 1;
    }
    // The lead byte's top bits give the length and its low bits the first payload; `minimum` is
    // the smallest code point needing that length, so C0 80, a two-byte zero, decodes to 0 < 0x80
    // and is refused as overlong.
    if ((b & 0xE0) == 0xC0) {
        n = 2, c = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3, c = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4, c = b & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is no character.
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        // Each continuation byte must be 10xxxxxx and adds six bits: E2 82 AC gives 2, then 0x82,
        // then 0x20AC.
        if ((o(k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (o(k) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return n;
}

bool est_utf8_non_ascii(std::string_view s)
{
    // Stays false for pure ASCII, which then stays Windows-1252, where it reads the same.
    bool haut = false;
    for (std::size_t i = 0; i < s.size();) {
        // Eight ASCII bytes at a time.
        std::uint64_t huit;
        // memcpy reads eight bytes whatever their alignment; the mask tests the top bit of all
        // eight at once. A single bad sequence anywhere makes the whole text not UTF-8.
        if (i + 8 <= s.size() && (std::memcpy(&huit, s.data() + i, 8), (huit & 0x8080808080808080u) == 0)) {
            i += 8;
            continue;
        }
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t c;
        const std::size_t n = sequence(s, i, c);
        if (n == 0)
            return false;
        haut = true;
        i += n;
    }
    return haut;
}

// The Windows-1252 byte of a character read from the source; "?" counted
// when there is none. A NUL is no text: it is replaced too.
void ajouter(t_conversion_cp1252& r, std::optional<char32_t> c)
{
    // A NUL and a character with no Windows-1252 byte both become "?" and are counted.
    const std::optional<char> o = c && *c != 0 ? octet_cp1252(*c) : std::nullopt;
    r.octets.push_back(o.value_or('?'));
    if (!o)
        ++r.remplaces;
}

void depuis_utf8(std::string_view s, t_conversion_cp1252& r)
{
    r.octets.reserve(s.size());
    // A byte that starts no valid sequence gives one "?" and the scan moves on by one byte only,
    // so a lone C3 before "A" gives "?A".
    for (std::size_t i = 0; i < s.size();) {
        char32_t c;
        const std::size_t n = sequence(s, i, c);
        ajouter(r, n == 0 ? std::nullopt : std::optional(c));
        i += n == 0 ? 1 : n;
    }
}

// Code units of two bytes; a surrogate pair makes one character, a lone
// surrogate or an odd last byte none.
void depuis_utf16(std::string_view s, bool petit_boutiste, t_conversion_cp1252& r)
{
    const auto unite = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(s[i]);
        const auto b = static_cast<unsigned char>(s[i + 1]);
        return static_cast<char32_t>(petit_boutiste ? (b << 8) | a : (a << 8) | b);
    };
    r.octets.reserve(s.size() / 2);
    std::size_t i = 0;
    for (; i + 1 < s.size(); i += 2) {
        const char32_t u = unite(i);
        // A high surrogate followed by a low one makes one character: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. The test on i + 3 makes sure both bytes of the second
        // unit exist.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
            const char32_t v = unite(i + 2);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                ajouter(r, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                // These two bytes plus the loop's own two skip the pair.
                i += 2;
                continue;
            }
        }
        ajouter(r, u >= 0xD800 && u <= 0xDFFF ? std::nullopt : std::optional(u));
    }
    // An odd last byte forms no unit: one "?" for it.
    if (i < s.size())
        ajouter(r, std::nullopt);
}

// Three bytes at most, since every Windows-1252 character lies below U+10000.
void ajouter_utf8(std::string& sortie, char32_t c)
{
    if (c < 0x80) {
        sortie.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        sortie.push_back(static_cast<char>(0xC0 | (c >> 6)));
        sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        sortie.push_back(static_cast<char>(0xE0 | (c >> 12)));
        sortie.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

t_fins_de_ligne fins_de_ligne(std::string_view texte)
{
    // A CR LF counts once, as neither a lone CR nor a lone LF.
    std::size_t crlf = 0, lf = 0, cr = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\n') {
            ++lf;
        } else if (texte[i] == '\r') {
            if (i + 1 < texte.size() && texte[i + 1] == '\n') {
                ++crlf;
                ++i;
            } else {
                ++cr;
            }
        }
    }
    // LF wins a tie with CR; CR LF wins any tie with it and is the answer when there is no line
    // end. 3 LF, 3 CR and 1 CR LF give LF; 2 CR LF and 2 LF give CR LF.
    if (lf > crlf && lf >= cr)
        return t_fins_de_ligne::lf;
    if (cr > crlf && cr > lf)
        return t_fins_de_ligne::cr;
    return t_fins_de_ligne::crlf;
}

t_conversion_cp1252 vers_cp1252(std::string octets)
{
    t_conversion_cp1252 r;
    std::string_view s = octets;
    t_forme_source& f = r.forme;
    // FF FE is the little-endian order.
    if (s.starts_with("\xFF\xFE") || s.starts_with("\xFE\xFF")) {
        f.codage = s.front() == '\xFF' ? t_codage::utf16le : t_codage::utf16be;
        f.marque = true;
        depuis_utf16(s.substr(2), f.codage == t_codage::utf16le, r);
    } else if (s.starts_with("\xEF\xBB\xBF") || est_utf8_non_ascii(s)) {
        f.codage = t_codage::utf8;
        f.marque = s.starts_with("\xEF\xBB\xBF");
        depuis_utf8(s.substr(f.marque ? 3 : 0), r);
    } else {
        // Kept unchanged, nothing replaced: the default form applies.
        r.octets = std::move(octets);
    }
    // Measured on the converted bytes, in which each CR and LF is still one byte.
    f.fins = fins_de_ligne(r.octets);
    return r;
}

std::string depuis_cp1252(std::string_view octets, t_codage codage, bool marque)
{
    std::string r;
    switch (codage) {
    case t_codage::cp1252: return std::string(octets);
    case t_codage::utf8:
        // Room for some two-byte characters plus the three-byte mark.
        r.reserve(octets.size() + octets.size() / 8 + 3);
        if (marque)
            r = "\xEF\xBB\xBF";
        for (char o : octets)
            ajouter_utf8(r, caractere_cp1252(static_cast<unsigned char>(o)));
        return r;
    case t_codage::utf16le:
    case t_codage::utf16be: {
        const bool petit = codage == t_codage::utf16le;
        r.reserve(octets.size() * 2 + 2);
        auto unite = [&](char32_t u) {
            // The unit's high and low byte, put in the order the coding asks for.
            const char fort = static_cast<char>(u >> 8);
            const char faible = static_cast<char>(u & 0xFF);
            r.push_back(petit ? faible : fort);
            r.push_back(petit ? fort : faible);
        };
        if (marque)
            unite(0xFEFF);
        // Every Windows-1252 character lies in the basic plane: one unit each.
        for (char o : octets)
            unite(caractere_cp1252(static_cast<unsigned char>(o)));
        return r;
    }
    }
    return r;
}

namespace {

constexpr std::string_view debut_forme = "; forme de la source importée : "_cp1252;

std::string texte_forme(const t_forme_source& f)
{
    // Indexed by the enum values, so their order must follow t_codage and t_fins_de_ligne.
    static constexpr std::array<std::string_view, 4> codages = {"Windows-1252", "UTF-8", "UTF-16LE", "UTF-16BE"};
    static constexpr std::array<std::string_view, 3> fins = {"CR LF", "LF", "CR"};
    std::string t(debut_forme);
    t += codages[static_cast<std::size_t>(f.codage)];
    if (f.marque)
        t += " avec BOM";
    t += ", fins de ligne ";
    t += fins[static_cast<std::size_t>(f.fins)];
    return t;
}

// Every form the line can record, to find a line's by comparison.
std::optional<t_forme_source> forme_de_la_ligne(std::string_view ligne)
{
    // The prefix is checked first, so an ordinary line does not have the 24 candidate texts built
    // for it.
    if (!ligne.starts_with(debut_forme))
        return std::nullopt;
    for (auto codage : {t_codage::cp1252, t_codage::utf8, t_codage::utf16le, t_codage::utf16be})
        for (bool marque : {false, true})
            for (auto fins : {t_fins_de_ligne::crlf, t_fins_de_ligne::lf, t_fins_de_ligne::cr}) {
                const t_forme_source f{codage, marque, fins};
                if (texte_forme(f) == ligne)
                    return f;
            }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ligne_forme_source(const t_forme_source& forme)
{
    // The default form has no line, and lire_forme_source returns that form when no line is found,
    // so the two agree.
    if (forme == t_forme_source{})
        return std::nullopt;
    return texte_forme(forme);
}

t_forme_source lire_forme_source(const t_texte& lignes)
{
    // From the end: the last such line in the text wins.
    for (std::size_t i = lignes.size(); i-- > 0;)
        if (const auto f = forme_de_la_ligne(lignes[i]))
            return *f;
    return {};
}

bool est_ligne_forme_source(std::string_view ligne)
{
    return forme_de_la_ligne(ligne).has_value();
}
