/*
 * Converts colour values to and from their text in settings files. A table pairs values with
 * names: reading tries each name without regard to case before parsing a number, and writing
 * prefers a name, otherwise giving eight hexadecimal digits after '$'. Decimal and hexadecimal
 * numbers with an optional sign are read into a signed 32-bit value.
 */
#include "reglages/texte_couleur.h"

#include "model/chaines.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace {

struct t_nom_couleur {
    std::uint32_t valeur;
    const char* nom;
};

constexpr t_nom_couleur noms[] = {
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0x1FFFFFFF, "clNone"},
    {0x80000000, "clScrollBar"},
    {0x80000001, "clBackground"},
    {0x80000002, "clActiveCaption"},
    {0x80000003, "clInactiveCaption"},
    {0x80000004, "clMenu"},
    {0x80000005, "clWindow"},
    {0x80000006, "clWindowFrame"},
    {0x80000007, "clMenuText"},
    {0x80000008, "clWindowText"},
    {0x80000009, "clCaptionText"},
    {0x8000000A, "clActiveBorder"},
    {0x8000000B, "clInactiveBorder"},
    {0x8000000C, "clAppWorkSpace"},
    {0x8000000D, "clHighlight"},
    {0x8000000E, "clHighlightText"},
    {0x8000000F, "clBtnFace"},
    {0x80000010, "clBtnShadow"},
    {0x80000011, "clGrayText"},
    {0x80000012, "clBtnText"},
    {0x80000013, "clInactiveCaptionText"},
    {0x80000014, "clBtnHighlight"},
    {0x80000015, "cl3DDkShadow"},
    {0x80000016, "cl3DLight"},
    {0x80000017, "clInfoText"},
    {0x80000018, "clInfoBk"},
};

std::optional<std::int32_t> lire_entier_couleur(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    bool negatif = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negatif = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    // The prefix is checked after the sign, so "-$10" is read but "$-10" is not.
    for (std::string_view prefixe : {"$", "0x", "0X", "x", "X"}) {
        if (t.starts_with(prefixe)) {
            t.remove_prefix(prefixe.size());
            base = 16;
            break;
        }
    }
    if (t.empty())
        return std::nullopt;
    std::uint64_t v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v, base);
    // The whole rest must be digits, so trailing blanks or letters reject the text; from_chars
    // also fails when the number overflows 64 bits.
    if (r.ec != std::errc{} || r.ptr != t.data() + t.size())
        return std::nullopt;
    if (base == 16) {
        // Up to 8 hexadecimal digits are the 32-bit pattern: $FFFFFFFF is -1.
        if (v > 0xFFFFFFFFu)
            return std::nullopt;
        // Negation in unsigned arithmetic: -$1 gives 0xFFFFFFFF, which reads back as -1.
        const auto motif = static_cast<std::uint32_t>(negatif ? 0u - static_cast<std::uint32_t>(v) : v);
        return static_cast<std::int32_t>(motif);
    }
    const std::int64_t signe = negatif ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
    // The decimal range is -2147483648 to 2147483647: v may reach 0x80000000 only when negative,
    // since the second test rejects +2147483648.
    if (v > 0x80000000u || signe > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(signe);
}

} // namespace

std::optional<std::int32_t> lire_couleur(std::string_view texte)
{
    for (const t_nom_couleur& n : noms)
        if (egal_sans_casse(texte, n.nom))
            return static_cast<std::int32_t>(n.valeur);
    return lire_entier_couleur(texte);
}

std::string ecrire_couleur(std::int32_t valeur)
{
    for (const t_nom_couleur& n : noms)
        if (static_cast<std::uint32_t>(valeur) == n.valeur)
            return n.nom;
    char t[16];
    // For 255 this writes "$000000FF"; a negative value prints its 32-bit pattern, so -1 gives
    // "$FFFFFFFF".
    std::snprintf(t, sizeof t, "$%08X", static_cast<unsigned>(valeur));
    return t;
}
