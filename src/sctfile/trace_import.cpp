/*
 * Writes and reads the trace line that an import appends to its text: a fixed prefix, the source's
 * path, a 16-hex-digit digest of its bytes, and optionally a digest of the text before the trace.
 * `trace_de_la_ligne` parses one line, and `lire_trace_import`, `lignes_avant_trace` and
 * `est_ligne_trace_import` all rely on it. `ligne_trace_import` writes the same form back.
 */
#include "sctfile/trace_import.h"

#include "model/cp1252.h"

#include <charconv>
#include <cstring>

namespace {

constexpr std::string_view debut_trace = "; source importée : "_cp1252;
constexpr std::string_view avant_empreinte = " ; empreinte ";
constexpr std::string_view avant_texte = " ; texte ";

std::optional<std::uint64_t> lire_hexa(std::string_view hexa)
{
    std::uint64_t v = 0;
    const auto [fin, erreur] = std::from_chars(hexa.data(), hexa.data() + hexa.size(), v, 16);
    // Exactly 16 digits consumed in full are accepted, so a shorter value, a longer value or
    // trailing characters give nullopt.
    if (erreur != std::errc() || fin != hexa.data() + hexa.size() || hexa.size() != 16)
        return std::nullopt;
    return v;
}

std::string hexa(std::uint64_t v)
{
    // Left-padded with zeros to 16 digits so that `lire_hexa` accepts the result back: 0xff gives
    // "00000000000000ff".
    char chiffres[17];
    const auto fin = std::to_chars(chiffres, chiffres + 16, v, 16).ptr;
    const std::string t(chiffres, fin);
    return std::string(16 - t.size(), '0') + t;
}

std::optional<t_trace_import> trace_de_la_ligne(std::string_view ligne)
{
    if (!ligne.starts_with(debut_trace))
        return std::nullopt;
    std::optional<std::uint64_t> texte;
    // The text digest is searched for from the end. When it is not valid, the line is kept whole,
    // and the empreinte field then fails to parse.
    if (const std::size_t k = ligne.rfind(avant_texte); k != std::string_view::npos) {
        texte = lire_hexa(ligne.substr(k + avant_texte.size()));
        if (texte)
            ligne = ligne.substr(0, k);
    }
    const std::size_t k = ligne.rfind(avant_empreinte);
    // The path is everything between the prefix and the last " ; empreinte ", so a path may itself
    // contain that marker.
    if (k == std::string_view::npos || k < debut_trace.size())
        return std::nullopt;
    const auto empreinte = lire_hexa(ligne.substr(k + avant_empreinte.size()));
    if (!empreinte)
        return std::nullopt;
    return t_trace_import{std::string(ligne.substr(debut_trace.size(), k - debut_trace.size())), *empreinte, texte};
}

} // namespace

std::uint64_t empreinte_octets(std::string_view octets)
{
    // FNV-1a over eight bytes at a time, then the bytes left, then mixed.
    constexpr std::uint64_t premier = 0x100000001b3u;
    // Seeding with the size makes inputs of different lengths start apart. Words are copied in
    // host byte order, so the digest depends on endianness.
    std::uint64_t h = 0xcbf29ce484222325u ^ octets.size();
    std::size_t i = 0;
    for (; i + 8 <= octets.size(); i += 8) {
        std::uint64_t mot;
        std::memcpy(&mot, octets.data() + i, 8);
        h = (h ^ mot) * premier;
        h ^= h >> 29;
    }
    for (; i < octets.size(); ++i)
        h = (h ^ static_cast<unsigned char>(octets[i])) * premier;
    h ^= h >> 32;
    return h * premier;
}

std::uint64_t empreinte_texte(const t_texte& lignes, std::size_t nombre)
{
    // Starting from the count and folding in each line's digest in order means that a change in
    // the order or the number of lines changes the result.
    std::uint64_t h = nombre;
    for (std::size_t i = 0; i < nombre; ++i)
        h = (h ^ empreinte_octets(lignes[i])) * 0x100000001b3u;
    return h;
}

std::size_t lignes_avant_trace(const t_texte& lignes)
{
    std::size_t n = lignes.size();
    // Every trailing trace line is dropped, not just the last one.
    while (n > 0 && trace_de_la_ligne(lignes[n - 1]))
        --n;
    return n;
}

std::string ligne_trace_import(const t_trace_import& trace)
{
    std::string l = std::string(debut_trace) + trace.chemin + std::string(avant_empreinte) + hexa(trace.empreinte);
    if (trace.texte)
        l += std::string(avant_texte) + hexa(*trace.texte);
    return l;
}

std::optional<t_trace_import> lire_trace_import(const t_texte& lignes)
{
    // Scans from the end, so the last trace line wins even when other lines follow it.
    for (std::size_t i = lignes.size(); i-- > 0;)
        if (auto t = trace_de_la_ligne(lignes[i]))
            return t;
    return std::nullopt;
}

bool est_ligne_trace_import(std::string_view ligne)
{
    return trace_de_la_ligne(ligne).has_value();
}
