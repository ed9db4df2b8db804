#include "sctfile/import_encodage.h"

#include "model/cp1252.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// The length of the valid UTF-8 sequence at `i` and its code point; 0 when
// the bytes there form none (overlong forms and surrogates included).
std::size_t sequence(std::string_view s, std::size_t i, char32_t& c)
{
    const auto o = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char b = o(0);
    std::size_t n = 0;
    char32_t minimum = 0;
    if (b < 0x80) {
        c = b;
        return 1;
    }
    if ((b & 0xE0) == 0xC0) {
        n = 2, c = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3, c = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4, c = b & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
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
    bool haut = false;
    for (std::size_t i = 0; i < s.size();) {
        // Eight ASCII bytes at a time.
        std::uint64_t huit;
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

} // namespace

t_conversion_cp1252 vers_cp1252(std::string octets)
{
    t_conversion_cp1252 r;
    std::string_view s = octets;
    const bool marque = s.starts_with("\xEF\xBB\xBF");
    if (marque)
        s.remove_prefix(3);
    if (!marque && !est_utf8_non_ascii(s)) {
        r.octets = std::move(octets);
        return r;
    }
    r.utf8 = true;
    r.octets.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t c;
        const std::size_t n = sequence(s, i, c);
        const std::optional<char> o = n == 0 ? std::nullopt : octet_cp1252(c);
        r.octets.push_back(o.value_or('?'));
        if (!o)
            ++r.remplaces;
        i += n == 0 ? 1 : n;
    }
    return r;
}
