#include "sctfile/extremites.h"

#include "model/prechargement.h"

#include <algorithm>
#include <bit>

namespace {

// The bits ends are compared by: -0 as 0, every NaN as the one quiet NaN.
inline std::uint32_t bits_compares(float v)
{
    const float sans_zero_negatif = v + 0.0f; // -0 + 0 is 0
    return sans_zero_negatif == sans_zero_negatif ? std::bit_cast<std::uint32_t>(sans_zero_negatif) : 0x7FC00000u;
}

inline std::uint64_t bits_compares(float lat, float lon)
{
    return std::uint64_t{bits_compares(lat)} << 32 | bits_compares(lon);
}

} // namespace

bool operator==(const t_extremites& a, const t_extremites& b)
{
    for (std::size_t k = 0; k < a.valeurs.size(); ++k)
        if (bits_compares(a.valeurs[k]) != bits_compares(b.valeurs[k]))
            return false;
    return true;
}

inline t_ensemble_extremites::t_cle t_ensemble_extremites::cle(const t_extremites& e, std::uint64_t groupe) const
{
    const auto& v = e.valeurs;
    const std::uint64_t premiere = bits_compares(v[0], v[1]);
    const std::uint64_t seconde = bits_compares(v[2], v[3]);
    if (sens_ == t_sens::indifferent && seconde < premiere)
        return {seconde, premiere, groupe};
    return {premiere, seconde, groupe};
}

// Neighbouring map lines have nearly equal bits: every bit must stir the hash.
inline std::uint64_t t_ensemble_extremites::hacher(const t_cle& k)
{
    std::uint64_t h = k.premiere * 0x9E3779B97F4A7C15u ^ k.seconde;
    h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9u ^ k.groupe;
    h = (h ^ (h >> 32)) * 0x94D049BB133111EBu;
    return h ^ (h >> 31);
}

// The slot's place comes from the low bits of the hash, the print from the
// high ones: tables stay below 2^32 slots.
inline std::size_t t_ensemble_extremites::chercher(const t_cle& k, std::uint64_t h) const
{
    const auto empreinte = static_cast<std::uint32_t>(h >> 32);
    const std::size_t masque = cases_.size() - 1;
    std::size_t i = static_cast<std::size_t>(h) & masque;
    while (cases_[i].rang != vide && !(cases_[i].empreinte == empreinte && cles_[cases_[i].rang] == k))
        i = (i + 1) & masque;
    return i;
}

inline std::uint32_t t_ensemble_extremites::placer(std::size_t n, std::uint64_t h)
{
    t_case& c = cases_[chercher(cles_[n], h)];
    if (c.rang == vide)
        c = {static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(h >> 32)};
    return c.rang;
}

std::optional<std::size_t> t_ensemble_extremites::inserer(const t_extremites& e, std::uint64_t groupe)
{
    if (2 * (cles_.size() + 1) > cases_.size())
        agrandir();
    const std::size_t rang = cles_.size();
    cles_.push_back(cle(e, groupe));
    const std::uint32_t premier = placer(rang, hacher(cles_.back()));
    if (premier != rang)
        return premier;
    return std::nullopt;
}

void t_ensemble_extremites::agrandir()
{
    // At most half the slots in use keeps the probes short; the room
    // reserved is taken at once.
    const std::size_t capacite = 2 * std::max(cles_.size() + 1, cles_.capacity());
    cases_.assign(std::bit_ceil(std::max<std::size_t>(16, capacite)), {vide, 0});
    for (std::size_t n = 0; n < cles_.size(); ++n)
        placer(n, hacher(cles_[n]));
}

void t_ensemble_extremites::reserver(std::size_t n)
{
    cles_.reserve(n);
}

bool t_ensemble_extremites::contient(const t_extremites& e, std::uint64_t groupe) const
{
    if (cases_.empty())
        return false;
    const t_cle k = cle(e, groupe);
    return cases_[chercher(k, hacher(k))].rang != vide;
}

void t_ensemble_extremites::ajouter(const t_extremites& e, std::uint64_t groupe)
{
    cles_.push_back(cle(e, groupe));
}

std::vector<std::uint32_t> t_ensemble_extremites::premiers_egaux()
{
    cases_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * cles_.size())), {vide, 0});
    const std::size_t masque = cases_.size() - 1;
    // The slot of the ends some way ahead is asked for while these are
    // looked up: the table is far larger than the caches.
    constexpr std::size_t avance = 16;
    std::vector<std::uint32_t> premiers(cles_.size());
    for (std::size_t n = 0; n < cles_.size(); ++n) {
        if (n + avance < cles_.size())
            precharger(&cases_[static_cast<std::size_t>(hacher(cles_[n + avance])) & masque]);
        premiers[n] = placer(n, hacher(cles_[n]));
    }
    return premiers;
}
