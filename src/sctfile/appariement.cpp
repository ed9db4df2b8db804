#include "sctfile/appariement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <unordered_set>

namespace {

constexpr double rayon_terre_m = 6'371'000.0;
constexpr double radians_par_degre = std::numbers::pi / 180.0;

constexpr std::uint64_t melanger(std::uint64_t h, std::uint64_t v)
{
    h = (h ^ v) * 0x9E3779B97F4A7C15u;
    return h ^ (h >> 29);
}

// Elements grouped by a 64-bit key in one flat array, bucket after bucket:
// a look-up reads one bucket. Built once, never changed.
class t_index_cles {
  public:
    struct t_entree {
        std::uint64_t cle;
        std::uint32_t element;
    };

    explicit t_index_cles(const std::vector<t_entree>& entrees)
        : decalage_(64 - static_cast<int>(std::bit_width(std::bit_ceil(std::max<std::size_t>(entrees.size(), 2)) - 1))),
          debuts_((std::size_t{1} << (64 - decalage_)) + 1, 0), entrees_(entrees.size())
    {
        for (const t_entree& e : entrees)
            ++debuts_[seau(e.cle) + 1];
        for (std::size_t i = 1; i < debuts_.size(); ++i)
            debuts_[i] += debuts_[i - 1];
        std::vector<std::uint32_t> places(debuts_.begin(), debuts_.end() - 1);
        for (const t_entree& e : entrees)
            entrees_[places[seau(e.cle)]++] = e;
    }

    // `f(element)` for each entry of key `cle`, until it returns true.
    template <class F> void pour_chaque(std::uint64_t cle, F&& f) const
    {
        const std::size_t s = seau(cle);
        for (std::uint32_t k = debuts_[s]; k < debuts_[s + 1]; ++k)
            if (entrees_[k].cle == cle && f(entrees_[k].element))
                return;
    }

  private:
    std::size_t seau(std::uint64_t cle) const
    {
        return static_cast<std::size_t>((cle * 0xD6E8FEB86659FD93u) >> decalage_);
    }

    int decalage_;
    std::vector<std::uint32_t> debuts_;
    std::vector<t_entree> entrees_;
};

// The bits of a position, 0 and -0 alike.
std::uint64_t bits(t_coord c)
{
    return (std::uint64_t{std::bit_cast<std::uint32_t>(c.lat + 0.0f)} << 32) |
           std::bit_cast<std::uint32_t>(c.lon + 0.0f);
}

std::uint64_t cle_exacte(const t_objet_apparie& o, t_sens sens)
{
    std::uint64_t b1 = bits(o.point1);
    std::uint64_t b2 = bits(o.point2);
    if (sens == t_sens::indifferent && b2 < b1)
        std::swap(b1, b2);
    return melanger(melanger(melanger(0, o.famille), b1), b2);
}

bool identiques(const t_objet_apparie& a, const t_objet_apparie& b, t_sens sens)
{
    if (a.famille != b.famille)
        return false;
    if (a.point1 == b.point1 && a.point2 == b.point2)
        return true;
    return sens == t_sens::indifferent && a.point1 == b.point2 && a.point2 == b.point1;
}

// The grid. Positions are placed on the sphere in metres (x, y, z); the
// straight chord between two positions is never longer than the arc, so two
// positions within the tolerance on the sphere differ by at most the
// tolerance along each axis. With cells at least as wide as the tolerance,
// whatever lies within the tolerance of a position is in its cell or in a
// neighbouring one; a neighbour is looked into only on the sides where the
// position lies within the tolerance of the cell's face.
class t_grille {
  public:
    explicit t_grille(double tolerance)
        : tolerance_(tolerance), cote_(std::max(2.0 * tolerance, 1.0)) // a cell of at least a metre
    {
    }

    struct t_case {
        std::array<std::int64_t, 3> indices{};
        std::array<double, 3> position{}; // metres
        bool finie = false;
    };

    t_case case_de(t_coord c) const
    {
        t_case k;
        const double phi = c.lat * radians_par_degre;
        const double lambda = c.lon * radians_par_degre;
        k.position = {rayon_terre_m * std::cos(phi) * std::cos(lambda),
                      rayon_terre_m * std::cos(phi) * std::sin(lambda), rayon_terre_m * std::sin(phi)};
        k.finie = std::isfinite(k.position[0]) && std::isfinite(k.position[1]) && std::isfinite(k.position[2]);
        if (k.finie)
            for (std::size_t i = 0; i < 3; ++i)
                k.indices[i] = static_cast<std::int64_t>(std::floor(k.position[i] / cote_));
        return k;
    }

    // A position that is not finite is near nothing, not even itself: all
    // of them share one key that no finite position has.
    static std::uint64_t cle(std::uint32_t famille, const t_case& k)
    {
        if (!k.finie)
            return melanger(famille, 0xFFFF'FFFF'FFFF'FFFFu);
        return melanger(melanger(melanger(melanger(1, famille), static_cast<std::uint64_t>(k.indices[0])),
                                 static_cast<std::uint64_t>(k.indices[1])),
                        static_cast<std::uint64_t>(k.indices[2]));
    }

    // `f(cle)` for the key of the cell of `k` and of each neighbour that may
    // hold a position within the tolerance of it.
    template <class F> void pour_chaque_voisine(std::uint32_t famille, const t_case& k, F&& f) const
    {
        if (!k.finie)
            return;
        std::array<std::array<std::int64_t, 3>, 3> choix{};
        std::array<std::size_t, 3> nombre{};
        for (std::size_t i = 0; i < 3; ++i) {
            const double bas = static_cast<double>(k.indices[i]) * cote_;
            choix[i][nombre[i]++] = k.indices[i];
            if (k.position[i] - bas <= tolerance_)
                choix[i][nombre[i]++] = k.indices[i] - 1;
            if (bas + cote_ - k.position[i] <= tolerance_)
                choix[i][nombre[i]++] = k.indices[i] + 1;
        }
        t_case voisine = k;
        for (std::size_t a = 0; a < nombre[0]; ++a)
            for (std::size_t b = 0; b < nombre[1]; ++b)
                for (std::size_t c = 0; c < nombre[2]; ++c) {
                    voisine.indices = {choix[0][a], choix[1][b], choix[2][c]};
                    f(cle(famille, voisine));
                }
    }

  private:
    double tolerance_;
    double cote_;
};

} // namespace

double distance_metres(t_coord a, t_coord b)
{
    const double phi1 = a.lat * radians_par_degre;
    const double phi2 = b.lat * radians_par_degre;
    const double s_phi = std::sin((phi2 - phi1) / 2);
    const double s_lambda = std::sin((static_cast<double>(b.lon) - a.lon) * radians_par_degre / 2);
    const double h = s_phi * s_phi + std::cos(phi1) * std::cos(phi2) * s_lambda * s_lambda;
    // Rounding may take h just above 1; a position not finite keeps it not a number.
    return 2 * rayon_terre_m * std::asin(std::min(std::sqrt(h), 1.0));
}

double ecart_metres(const t_objet_apparie& a, const t_objet_apparie& b, t_sens sens)
{
    const double direct = std::max(distance_metres(a.point1, b.point1), distance_metres(a.point2, b.point2));
    if (sens == t_sens::ordonne)
        return direct;
    const double croise = std::max(distance_metres(a.point1, b.point2), distance_metres(a.point2, b.point1));
    // A distance that is not a number makes the element near nothing.
    if (std::isnan(direct) || std::isnan(croise))
        return std::numeric_limits<double>::quiet_NaN();
    return std::min(direct, croise);
}

namespace {

// `f(j)` for each element of `b` identical to `o`, until it returns true.
class t_index_exact {
  public:
    // Only the elements of `b` that `retenu` keeps.
    template <class P>
    t_index_exact(std::span<const t_objet_apparie> b, t_sens sens, P&& retenu)
        : b_(b), sens_(sens), index_(entrees(b, sens, retenu))
    {
    }

    template <class F> void pour_chaque(const t_objet_apparie& o, F&& f) const
    {
        index_.pour_chaque(cle_exacte(o, sens_), [&](std::uint32_t j) { return identiques(o, b_[j], sens_) && f(j); });
    }

  private:
    template <class P>
    static std::vector<t_index_cles::t_entree> entrees(std::span<const t_objet_apparie> b, t_sens sens, P& retenu)
    {
        std::vector<t_index_cles::t_entree> r;
        for (std::size_t j = 0; j < b.size(); ++j)
            if (retenu(j))
                r.push_back({cle_exacte(b[j], sens), static_cast<std::uint32_t>(j)});
        return r;
    }

    std::span<const t_objet_apparie> b_;
    t_sens sens_;
    t_index_cles index_;
};

// The elements of `b` that `retenu` keeps, placed in the grid: under either
// end when the order does not count, since either may lie near the first
// end of the element looked for.
class t_index_proche {
  public:
    template <class P>
    t_index_proche(std::span<const t_objet_apparie> b, double tolerance, t_sens sens, P&& retenu)
        : b_(b), sens_(sens), tolerance_(tolerance), grille_(tolerance)
    {
        std::vector<t_index_cles::t_entree> entrees;
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (!retenu(j))
                continue;
            const std::uint64_t cle1 = t_grille::cle(b[j].famille, grille_.case_de(b[j].point1));
            entrees.push_back({cle1, static_cast<std::uint32_t>(j)});
            if (sens == t_sens::indifferent) {
                const std::uint64_t cle2 = t_grille::cle(b[j].famille, grille_.case_de(b[j].point2));
                if (cle2 != cle1)
                    entrees.push_back({cle2, static_cast<std::uint32_t>(j)});
            }
        }
        index_.emplace(entrees);
    }

    // `f(j, ecart)` for each element of `b` of the family of `o` within the
    // tolerance of it, until it returns true; an element may come twice.
    template <class F> void pour_chaque(const t_objet_apparie& o, F&& f) const
    {
        bool fini = false;
        grille_.pour_chaque_voisine(o.famille, grille_.case_de(o.point1), [&](std::uint64_t cle) {
            if (!fini)
                index_->pour_chaque(cle, [&](std::uint32_t j) {
                    if (b_[j].famille != o.famille)
                        return false;
                    const double ecart = ecart_metres(o, b_[j], sens_);
                    return fini = ecart <= tolerance_ && f(j, ecart);
                });
        });
    }

  private:
    std::span<const t_objet_apparie> b_;
    t_sens sens_;
    double tolerance_;
    t_grille grille_;
    std::optional<t_index_cles> index_;
};

// Coarse cells of latitude and longitude, a hundredth of a degree or more,
// marked around a few positions: whether a position may lie within the
// tolerance of one of them then costs two roundings and a look-up, where
// the grid needs sines and cosines. Near a pole, near the date line or
// with a tolerance of a degree or more, every position counts as near.
class t_alentours {
  public:
    explicit t_alentours(double tolerance)
        : marge_lat_(tolerance / rayon_terre_m / radians_par_degre * 1.001 + 1e-9),
          cote_(std::max(0.01, 2 * marge_lat_))
    {
    }

    void ajouter(t_coord p)
    {
        vide_ = false;
        if (partout_ || !std::isfinite(p.lat) || !std::isfinite(p.lon)) // near nothing
            return;
        const double lat = p.lat, lon = longitude(p.lon);
        const double lat_loin = std::abs(lat) + marge_lat_;
        const double marge_lon = lat_loin < 89 ? marge_lat_ / std::cos(lat_loin * radians_par_degre) : 360;
        if (marge_lon >= 1 || lon - marge_lon < -180 || lon + marge_lon >= 180) {
            partout_ = true;
            return;
        }
        for (auto i = rang(lat - marge_lat_); i <= rang(lat + marge_lat_); ++i)
            for (auto j = rang(lon - marge_lon); j <= rang(lon + marge_lon); ++j)
                cellules_.insert(cle(i, j));
    }

    bool vide() const { return vide_; }

    bool pres(t_coord p) const
    {
        if (partout_)
            return true;
        if (!std::isfinite(p.lat) || !std::isfinite(p.lon))
            return false;
        return cellules_.contains(cle(rang(p.lat), rang(longitude(p.lon))));
    }

  private:
    // Into -180 to 180, as the distance sees it.
    static double longitude(double lon) { return lon - 360 * std::floor((lon + 180) / 360); }
    std::int64_t rang(double degres) const { return static_cast<std::int64_t>(std::floor(degres / cote_)); }
    static std::uint64_t cle(std::int64_t i, std::int64_t j)
    {
        return melanger(melanger(0, static_cast<std::uint64_t>(i)), static_cast<std::uint64_t>(j));
    }

    double marge_lat_;
    double cote_;
    bool vide_ = true;
    bool partout_ = false;
    std::unordered_set<std::uint64_t> cellules_;
};

// An update leaves most of a file as it was, in the same order: both sides
// are walked together, and an element that is not the next one of the other
// side is looked for a few places ahead on either side, as a line added or
// removed shifts what follows. What the walk passes over stays unknown.
void suivre_en_parallele(std::span<const t_objet_apparie> a, std::span<const t_objet_apparie> b, t_sens sens,
                         t_presences& r)
{
    constexpr std::size_t portee = 8;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (identiques(a[i], b[j], sens)) {
            r.a_dans_b[i++] = true;
            r.b_dans_a[j++] = true;
            continue;
        }
        std::size_t d = 1;
        for (; d <= portee; ++d) {
            if (j + d < b.size() && identiques(a[i], b[j + d], sens)) {
                j += d;
                break;
            }
            if (i + d < a.size() && identiques(a[i + d], b[j], sens)) {
                i += d;
                break;
            }
        }
        if (d > portee) {
            ++i;
            ++j;
        }
    }
}

} // namespace

std::vector<std::int32_t> apparier(std::span<const t_objet_apparie> a, std::span<const t_objet_apparie> b,
                                   double tolerance, t_sens sens)
{
    std::vector<std::int32_t> partenaires(a.size(), sans_partenaire);
    std::vector<bool> pris(b.size(), false);
    // The elements that did not change at all, nearly all of them.
    {
        const t_index_exact exactes(b, sens, [](std::size_t) { return true; });
        for (std::size_t i = 0; i < a.size(); ++i)
            exactes.pour_chaque(a[i], [&](std::uint32_t j) {
                if (pris[j])
                    return false;
                pris[j] = true;
                partenaires[i] = static_cast<std::int32_t>(j);
                return true;
            });
    }
    // The others, with what is left of `b`.
    if (std::ranges::find(pris, false) == pris.end())
        return partenaires;
    const t_index_proche proches(b, tolerance, sens, [&](std::size_t j) { return !pris[j]; });
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (partenaires[i] != sans_partenaire)
            continue;
        std::int32_t meilleur = sans_partenaire;
        double plus_proche = 0;
        proches.pour_chaque(a[i], [&](std::uint32_t j, double ecart) {
            if (!pris[j] && (meilleur == sans_partenaire || ecart < plus_proche)) {
                plus_proche = ecart;
                meilleur = static_cast<std::int32_t>(j);
            }
            return false;
        });
        if (meilleur != sans_partenaire) {
            pris[static_cast<std::size_t>(meilleur)] = true;
            partenaires[i] = meilleur;
        }
    }
    return partenaires;
}

t_presences presences(std::span<const t_objet_apparie> a, std::span<const t_objet_apparie> b, double tolerance,
                      t_sens sens)
{
    t_presences r{std::vector<bool>(a.size(), false), std::vector<bool>(b.size(), false)};
    suivre_en_parallele(a, b, sens, r);
    // The elements the walk passed over, through a hash index of the
    // identical ones.
    {
        const t_index_exact exactes(b, sens, [&](std::size_t j) { return !r.b_dans_a[j]; });
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!r.a_dans_b[i])
                exactes.pour_chaque(a[i], [&](std::uint32_t j) {
                    r.a_dans_b[i] = true;
                    r.b_dans_a[j] = true;
                    return false;
                });
    }
    // What is left on either side is looked for among everything the other
    // side holds within the tolerance; the elements present on both sides
    // go into the grid only when they lie around one of those.
    t_alentours alentours(tolerance);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!r.a_dans_b[i])
            alentours.ajouter(a[i].point1);
    for (std::size_t j = 0; j < b.size(); ++j)
        if (!r.b_dans_a[j])
            alentours.ajouter(b[j].point1);
    if (alentours.vide())
        return r;
    const auto retenu = [&](const t_objet_apparie& o, bool reste) {
        return reste || alentours.pres(o.point1) || (sens == t_sens::indifferent && alentours.pres(o.point2));
    };
    const t_index_proche proches_dans_b(b, tolerance, sens,
                                        [&](std::size_t j) { return retenu(b[j], !r.b_dans_a[j]); });
    const t_index_proche proches_dans_a(a, tolerance, sens,
                                        [&](std::size_t i) { return retenu(a[i], !r.a_dans_b[i]); });
    const std::vector<bool> restes_a = r.a_dans_b, restes_b = r.b_dans_a;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!restes_a[i])
            proches_dans_b.pour_chaque(a[i], [&](std::uint32_t, double) { return r.a_dans_b[i] = true; });
    for (std::size_t j = 0; j < b.size(); ++j)
        if (!restes_b[j])
            proches_dans_a.pour_chaque(b[j], [&](std::uint32_t, double) { return r.b_dans_a[j] = true; });
    return r;
}
