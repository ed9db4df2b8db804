/*
 * Pairs the elements of two sectors in three passes over shared state. First apparier pairs
 * elements in place. Then namesakes left over are paired, nearest first. Last, what is still left
 * on both sides is paired by position with the family ignored. t_appariement holds the partner of
 * each element of `a` and which elements of `b` are taken; each pass works only on the indices
 * that `restes` reports as unpaired after the pass before it.
 */
#include "sctfile/appariement_elements.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

// Beyond this many pairs, namesakes that all moved pair in file order
// instead of nearest first.
constexpr std::size_t paires_homonymes_maximum = 4096;

using t_paires = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Pairs of the elements left by the pairing in place: namesakes, each with
// the nearest. `reste_a` and `reste_b` are indices into `a` and `b`.
t_paires apparier_homonymes(std::span<const t_objet_apparie> a, std::span<const t_objet_apparie> b,
                            std::vector<std::uint32_t> reste_a, std::vector<std::uint32_t> reste_b, t_sens sens)
{
    // Sorts by family, then by index, so each family's leftovers form one run in file order. The
    // file-order fallback and tie handling depend on this.
    const auto par_famille = [](std::span<const t_objet_apparie> o) {
        return [o](std::uint32_t i, std::uint32_t j) {
            return o[i].famille != o[j].famille ? o[i].famille < o[j].famille : i < j;
        };
    };
    std::ranges::sort(reste_a, par_famille(a));
    std::ranges::sort(reste_b, par_famille(b));
    t_paires paires;
    std::size_t i = 0, j = 0;
    // A merge walk over the two sorted lists: a family found on one side only is skipped by
    // advancing whichever side has the smaller family.
    while (i < reste_a.size() && j < reste_b.size()) {
        const std::uint32_t fa = a[reste_a[i]].famille, fb = b[reste_b[j]].famille;
        if (fa != fb) {
            (fa < fb ? i : j)++;
            continue;
        }
        std::size_t fin_a = i, fin_b = j;
        while (fin_a < reste_a.size() && a[reste_a[fin_a]].famille == fa)
            ++fin_a;
        while (fin_b < reste_b.size() && b[reste_b[fin_b]].famille == fa)
            ++fin_b;
        // For example, 64 left in `a` and 64 in `b` give 4,096 candidates and are paired nearest
        // first; 65 by 64 gives 4,160 and falls back to file order.
        if ((fin_a - i) * (fin_b - j) <= paires_homonymes_maximum) {
            struct t_candidat {
                double ecart;
                std::size_t x, y; // places in reste_a and reste_b
            };
            std::vector<t_candidat> candidats;
            for (std::size_t x = i; x < fin_a; ++x)
                for (std::size_t y = j; y < fin_b; ++y)
                    candidats.push_back({ecart_metres(a[reste_a[x]], b[reste_b[y]], sens), x, y});
            // Ties keep the file order; distances that are not numbers come last.
            std::ranges::stable_sort(candidats, [](const t_candidat& p, const t_candidat& q) {
                // A NaN distance compares false both ways, so this second test places it after
                // every finite distance.
                return p.ecart < q.ecart || (!std::isnan(p.ecart) && std::isnan(q.ecart));
            });
            std::vector<bool> pris_a(fin_a - i, false), pris_b(fin_b - j, false);
            // Greedy pass in rising distance: a candidate is taken only when both ends are still
            // free, so each side pairs at most once.
            for (const t_candidat& c : candidats) {
                if (pris_a[c.x - i] || pris_b[c.y - j])
                    continue;
                pris_a[c.x - i] = pris_b[c.y - j] = true;
                paires.emplace_back(reste_a[c.x], reste_b[c.y]);
            }
        } else {
            // The k-th leftover of `a` pairs with the k-th of `b`; the surplus of the longer run
            // stays unpaired.
            for (std::size_t k = 0; k < std::min(fin_a - i, fin_b - j); ++k)
                paires.emplace_back(reste_a[i + k], reste_b[j + k]);
        }
        i = fin_a;
        j = fin_b;
    }
    return paires;
}

class t_appariement {
  public:
    // The first pass runs inside the constructor. pris_b_ is then built from its result so that
    // later passes can skip taken elements of `b`.
    t_appariement(std::span<const t_objet_apparie> a, std::span<const t_objet_apparie> b, double tolerance, t_sens sens)
        : a_(a), b_(b), tolerance_(tolerance), sens_(sens), partenaires_(apparier(a, b, tolerance, sens)),
          pris_b_(b.size(), false)
    {
        for (const std::int32_t j : partenaires_)
            if (j != sans_partenaire)
                pris_b_[static_cast<std::size_t>(j)] = true;
    }

    // Rvalue-qualified because it moves partenaires_ out. Call it once, on a temporary, as
    // apparier_elements does.
    std::vector<std::int32_t> resultat() &&
    {
        auto [reste_a, reste_b] = restes();
        for (const auto& [i, j] : apparier_homonymes(a_, b_, reste_a, reste_b, sens_))
            lier(i, j);
        // Leftovers are recomputed because the namesake pass has taken some of them.
        std::tie(reste_a, reste_b) = restes();
        if (reste_a.empty() || reste_b.empty())
            return std::move(partenaires_);
        // Setting every family to 0 lets apparier pair by position alone. Index k in renommes is a
        // place in reste_a, and its value is a place in reste_b, so both are mapped back to the
        // original indices.
        std::vector<t_objet_apparie> sans_nom_a, sans_nom_b;
        for (const std::uint32_t i : reste_a)
            sans_nom_a.push_back({0, a_[i].point1, a_[i].point2});
        for (const std::uint32_t j : reste_b)
            sans_nom_b.push_back({0, b_[j].point1, b_[j].point2});
        const std::vector<std::int32_t> renommes = apparier(sans_nom_a, sans_nom_b, tolerance_, sens_);
        for (std::size_t k = 0; k < reste_a.size(); ++k)
            if (renommes[k] != sans_partenaire)
                lier(reste_a[k], reste_b[static_cast<std::size_t>(renommes[k])]);
        return std::move(partenaires_);
    }

  private:
    // Indices come out in rising order, which the namesake sort relies on only through its tie on
    // index.
    std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> restes() const
    {
        std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> r;
        for (std::uint32_t i = 0; i < a_.size(); ++i)
            if (partenaires_[i] == sans_partenaire)
                r.first.push_back(i);
        for (std::uint32_t j = 0; j < b_.size(); ++j)
            if (!pris_b_[j])
                r.second.push_back(j);
        return r;
    }

    // Keeps partenaires_ and pris_b_ in step; every pairing goes through here after construction.
    void lier(std::uint32_t i, std::uint32_t j)
    {
        partenaires_[i] = static_cast<std::int32_t>(j);
        pris_b_[j] = true;
    }

    std::span<const t_objet_apparie> a_, b_;
    double tolerance_;
    t_sens sens_;
    std::vector<std::int32_t> partenaires_;
    std::vector<bool> pris_b_;
};

} // namespace

std::vector<std::int32_t> apparier_elements(std::span<const t_objet_apparie> a, std::span<const t_objet_apparie> b,
                                            double tolerance, t_sens sens)
{
    return t_appariement(a, b, tolerance, sens).resultat();
}
