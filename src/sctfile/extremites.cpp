#include "sctfile/extremites.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

namespace {

std::uint32_t bits(float v)
{
    if (std::isnan(v))
        return 0x7FC00000u; // the one quiet NaN
    return std::bit_cast<std::uint32_t>(v == 0.0f ? 0.0f : v);
}

std::uint64_t melanger(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

} // namespace

bool operator==(const t_extremites& a, const t_extremites& b)
{
    for (std::size_t k = 0; k < a.valeurs.size(); ++k)
        if (bits(a.valeurs[k]) != bits(b.valeurs[k]))
            return false;
    return true;
}

t_extremites extremites(t_coord premiere, t_coord seconde)
{
    return {{premiere.lat, premiere.lon, seconde.lat, seconde.lon}};
}

t_extremites sans_sens(const t_extremites& e)
{
    const auto& v = e.valeurs;
    const std::uint64_t premiere = std::uint64_t{bits(v[0])} << 32 | bits(v[1]);
    const std::uint64_t seconde = std::uint64_t{bits(v[2])} << 32 | bits(v[3]);
    return premiere <= seconde ? e : t_extremites{{v[2], v[3], v[0], v[1]}};
}

t_ensemble_extremites::t_cle t_ensemble_extremites::cle(const t_extremites& e, std::uint64_t groupe)
{
    const auto& v = e.valeurs;
    return {{bits(v[0]), bits(v[1]), bits(v[2]), bits(v[3])}, groupe};
}

// Neighbouring map lines have nearly equal bits: every bit must stir the hash.
std::uint64_t t_ensemble_extremites::hacher(const t_cle& k)
{
    const std::uint64_t premiere = std::uint64_t{k.bits[0]} << 32 | k.bits[1];
    const std::uint64_t seconde = std::uint64_t{k.bits[2]} << 32 | k.bits[3];
    return melanger(premiere ^ melanger(seconde ^ melanger(k.groupe)));
}

std::size_t t_ensemble_extremites::chercher(const t_cle& k) const
{
    const std::size_t masque = cases_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hacher(k)) & masque;
    while (cases_[i] != vide && !(cles_[cases_[i]] == k))
        i = (i + 1) & masque;
    return i;
}

void t_ensemble_extremites::agrandir(std::size_t capacite)
{
    cases_.assign(std::bit_ceil(std::max<std::size_t>(16, capacite)), vide);
    for (std::size_t n = 0; n < cles_.size(); ++n)
        cases_[chercher(cles_[n])] = static_cast<std::uint32_t>(n);
}

void t_ensemble_extremites::reserver(std::size_t n)
{
    cles_.reserve(n);
    // At most half the slots in use keeps the probes short.
    if (2 * n > cases_.size())
        agrandir(2 * n);
}

std::optional<std::size_t> t_ensemble_extremites::inserer(const t_extremites& e, std::uint64_t groupe)
{
    if (2 * (cles_.size() + 1) > cases_.size())
        agrandir(2 * (cles_.size() + 1));
    const t_cle k = cle(e, groupe);
    const std::size_t i = chercher(k);
    if (cases_[i] != vide)
        return cases_[i];
    cases_[i] = static_cast<std::uint32_t>(cles_.size());
    cles_.push_back(k);
    return std::nullopt;
}

bool t_ensemble_extremites::contient(const t_extremites& e, std::uint64_t groupe) const
{
    return !cases_.empty() && cases_[chercher(cle(e, groupe))] != vide;
}
