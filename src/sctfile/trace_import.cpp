#include "sctfile/trace_import.h"

#include "model/cp1252.h"

#include <charconv>
#include <cstring>

namespace {

constexpr std::string_view debut_trace = "; source importée : "_cp1252;
constexpr std::string_view avant_empreinte = " ; empreinte ";

std::optional<t_trace_import> trace_de_la_ligne(std::string_view ligne)
{
    if (!ligne.starts_with(debut_trace))
        return std::nullopt;
    const std::size_t k = ligne.rfind(avant_empreinte);
    if (k == std::string_view::npos || k < debut_trace.size())
        return std::nullopt;
    const std::string_view hexa = ligne.substr(k + avant_empreinte.size());
    t_trace_import t{std::string(ligne.substr(debut_trace.size(), k - debut_trace.size())), 0};
    const auto [fin, erreur] = std::from_chars(hexa.data(), hexa.data() + hexa.size(), t.empreinte, 16);
    if (erreur != std::errc() || fin != hexa.data() + hexa.size() || hexa.size() != 16)
        return std::nullopt;
    return t;
}

} // namespace

std::uint64_t empreinte_octets(std::string_view octets)
{
    // FNV-1a over eight bytes at a time, then the bytes left, then mixed.
    constexpr std::uint64_t premier = 0x100000001b3u;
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

std::string ligne_trace_import(const t_trace_import& trace)
{
    char hexa[17];
    const auto [fin, erreur] = std::to_chars(hexa, hexa + 16, trace.empreinte, 16);
    const std::string chiffres(hexa, fin);
    return std::string(debut_trace) + trace.chemin + std::string(avant_empreinte) +
           std::string(16 - chiffres.size(), '0') + chiffres;
}

std::optional<t_trace_import> lire_trace_import(const t_texte& lignes)
{
    for (std::size_t i = lignes.size(); i-- > 0;)
        if (auto t = trace_de_la_ligne(lignes[i]))
            return t;
    return std::nullopt;
}

bool est_ligne_trace_import(std::string_view ligne)
{
    return trace_de_la_ligne(ligne).has_value();
}
