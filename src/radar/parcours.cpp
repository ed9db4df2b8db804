#include "radar/parcours.h"

#include "radar/division.h"
#include "radar/trame.h"

#include <algorithm>
#include <cstdlib>

namespace {

using entier = std::int64_t;
using large = t_large;

// Stores `longueur` pixels from `cible` on, `pas` apart.
inline void tracer_suite(std::uint32_t* cible, std::ptrdiff_t pas, entier longueur, std::uint32_t pixel)
{
    if (longueur > 0 && (pas == 1 || pas == -1)) {
        remplir_pixels(pas > 0 ? cible : cible - (longueur - 1), longueur, pixel);
        return;
    }
    for (entier i = 0; i < longueur; ++i, cible += pas)
        *cible = pixel;
}

// Pixel by pixel, the minor move chosen by a mask rather than a branch,
// which the processor could not guess on most slopes. `ecart` is the
// remainder less `modulo`: the minor coordinate advances when it is no
// longer negative.
void tracer_pas_a_pas(std::uint32_t* cible, const t_pente& pente, entier restant, entier reste, std::uint32_t pixel)
{
    const std::ptrdiff_t majeur = pente.majeur;
    const std::ptrdiff_t mineur = pente.mineur;
    const entier increment = pente.increment;
    const entier modulo = pente.modulo;
    entier ecart = reste - modulo;
    for (; restant > 0; --restant) {
        *cible = pixel;
        ecart += increment;
        const entier avance = ~(ecart >> 63); // every bit set when it advances
        ecart -= modulo & avance;
        cible += majeur + (mineur & avance);
    }
}

// The runs after the first, each c or c + 1 pixels long, c >= 1: the
// longer ones are those that start with a remainder of at most d, that is
// with `ecart` = remainder - d - 1 negative. A whole run is drawn without a
// branch: c pixels, then the next one, or the run's first again when the run
// is short. The short runs of lines near an axis or a diagonal are stored
// with c known at compile time, without a loop; the long runs along a row
// are filled as one block. Returns where the last run left off.
template <entier c_fixe, bool en_ligne>
std::uint32_t* tracer_series(std::uint32_t* cible, const t_pente& s, entier& longueur, entier ecart,
                             std::uint32_t pixel)
{
    const entier c = c_fixe > 0 ? c_fixe : s.serie;
    const std::ptrdiff_t bout_long = c * s.majeur;
    const std::ptrdiff_t saut_court = c * s.majeur + s.mineur;
    const entier avance_courte = c * s.increment - s.modulo;
    // Where a run along a row begins in memory: its first pixel, or its
    // last when it goes leftwards.
    const std::ptrdiff_t debut_bloc = s.majeur > 0 ? 0 : 1 - c;
    while (longueur > c) {
        if constexpr (en_ligne)
            remplir_pixels(cible + debut_bloc, c, pixel);
        else
            for (entier i = 0; i < c; ++i)
                cible[i * s.majeur] = pixel;
        const entier longue = ecart >> 63; // every bit set when the run is long
        cible[bout_long & longue] = pixel;
        cible += saut_court + (s.majeur & longue);
        ecart += avance_courte + (s.increment & longue);
        longueur -= c - longue;
    }
    return cible;
}

// From this length on, a run along a row is filled as one block.
constexpr entier bloc = 8;

// Runs of pixels along the major axis, each ending with a minor move; the
// first one's length depends on where the walk starts.
void tracer_par_series(std::uint32_t* cible, const t_pente& pente, entier longueur, entier reste, std::uint32_t pixel)
{
    const entier increment = pente.increment;
    const entier modulo = pente.modulo;
    const entier serie = std::min(longueur, (modulo - reste + increment - 1) / increment);
    tracer_suite(cible, pente.majeur, serie, pixel);
    longueur -= serie;
    if (longueur == 0)
        return;
    cible += serie * pente.majeur + pente.mineur;
    const entier ecart = reste + serie * increment - modulo - pente.reste_serie - 1;
    const bool en_ligne = pente.majeur == 1 || pente.majeur == -1;
    switch (pente.serie) {
    case 1: cible = tracer_series<1, false>(cible, pente, longueur, ecart, pixel); break;
    case 2: cible = tracer_series<2, false>(cible, pente, longueur, ecart, pixel); break;
    case 3: cible = tracer_series<3, false>(cible, pente, longueur, ecart, pixel); break;
    case 4: cible = tracer_series<4, false>(cible, pente, longueur, ecart, pixel); break;
    default:
        cible = en_ligne && pente.serie >= bloc ? tracer_series<0, true>(cible, pente, longueur, ecart, pixel)
                                                : tracer_series<0, false>(cible, pente, longueur, ecart, pixel);
        break;
    }
    // Fewer pixels left than the shortest run: all on the run begun.
    tracer_suite(cible, pente.majeur, longueur, pixel);
}

} // namespace

t_parcours parcours_entier(t_pixel a, t_pixel b)
{
    const entier dx = entier{b.x} - a.x;
    const entier dy = entier{b.y} - a.y;
    const bool selon_x = std::abs(dx) >= std::abs(dy);
    const entier n = selon_x ? std::abs(dx) : std::abs(dy);
    const entier mineur = selon_x ? std::abs(dy) : std::abs(dx);
    const entier sx = dx < 0 ? -1 : 1;
    const entier sy = dy < 0 ? -1 : 1;
    return {.debut = 0,
            .fin = n,
            .x = a.x,
            .y = a.y,
            .majeur_x = selon_x ? sx : 0,
            .majeur_y = selon_x ? 0 : sy,
            .mineur_x = selon_x ? 0 : sx,
            .mineur_y = selon_x ? sy : 0,
            .reste = n,
            .increment = 2 * mineur,
            .modulo = 2 * n};
}

namespace {

// The whole walk `p` from a cut to `cadre`, in integers of type T wide
// enough for the products of a step count and a distance.
template <typename T> std::optional<t_parcours> couper(t_parcours p, t_pixel a, t_rect cadre)
{
    // Major axis m, minor axis k.
    const bool selon_x = p.majeur_x != 0;
    const entier n = p.fin;
    const entier mineur = p.increment / 2;
    const entier m0 = selon_x ? a.x : a.y;
    const entier k0 = selon_x ? a.y : a.x;
    const entier sm = selon_x ? p.majeur_x : p.majeur_y;
    const entier sk = selon_x ? p.mineur_y : p.mineur_x;
    const entier mbas = selon_x ? cadre.x1 : cadre.y1;
    const entier mhaut = selon_x ? cadre.x2 : cadre.y2;
    const entier kbas = selon_x ? cadre.y1 : cadre.x1;
    const entier khaut = selon_x ? cadre.y2 : cadre.x2;
    T debut = sm > 0 ? mbas - m0 : m0 - mhaut + 1;
    T fin = sm > 0 ? mhaut - m0 : m0 - mbas + 1;
    debut = std::max<T>(debut, 0);
    fin = std::min<T>(fin, n);
    // The minor step count q = floor((2 i mineur + n) / 2n) must stay in
    // [qbas, qhaut].
    const entier qbas = sk > 0 ? kbas - k0 : k0 - khaut + 1;
    const entier qhaut = sk > 0 ? khaut - k0 - 1 : k0 - kbas;
    if (mineur == 0) {
        if (qbas > 0 || qhaut < 0)
            return std::nullopt;
    } else {
        debut = std::max(debut, division_haute(T{2} * n * qbas - n, T{2} * mineur));
        fin = std::min(fin, division_haute(T{2} * n * (qhaut + 1) - n, T{2} * mineur));
    }
    if (debut >= fin)
        return std::nullopt;
    // A later first step needs a division, which costs more than a short
    // line's whole walk: step 0 does without it.
    if (debut > 0) {
        const T depart = T{2} * debut * mineur + n;
        const auto q = static_cast<entier>(depart / (2 * n));
        const auto i = static_cast<entier>(debut);
        p.x += i * p.majeur_x + q * p.mineur_x;
        p.y += i * p.majeur_y + q * p.mineur_y;
        p.reste = static_cast<entier>(depart % (2 * n));
    }
    p.debut = static_cast<entier>(debut);
    p.fin = static_cast<entier>(fin);
    return p;
}

} // namespace

// Within 2^30 pixels of the origin, every product of the cut stays below
// 2^62: the 64-bit divisions are several times faster than the wide ones
// that lines from anywhere need.
std::optional<t_parcours> parcours(t_pixel a, t_pixel b, t_rect cadre)
{
    if (a == b)
        return std::nullopt;
    const t_parcours p = parcours_entier(a, b);
    if (contient(cadre, a) && contient(cadre, b))
        return p;
    constexpr entier limite = entier{1} << 30;
    const auto proche = [&](entier v) { return v > -limite && v < limite; };
    if (proche(a.x) && proche(a.y) && proche(b.x) && proche(b.y) && proche(cadre.x1) && proche(cadre.y1) &&
        proche(cadre.x2) && proche(cadre.y2))
        return couper<entier>(p, a, cadre);
    return couper<large>(p, a, cadre);
}

t_pente pente_de(const t_parcours& p, std::ptrdiff_t pas)
{
    t_pente pente{.majeur = p.majeur_x + p.majeur_y * pas,
                  .mineur = p.mineur_x + p.mineur_y * pas,
                  .increment = p.increment,
                  .modulo = p.modulo,
                  .diagonale = 2 * p.increment > p.modulo,
                  .serie = 0,
                  .reste_serie = 0};
    if (pente.diagonale) {
        pente.majeur += pente.mineur;
        pente.mineur = -pente.mineur;
        pente.increment = pente.modulo - pente.increment;
    }
    if (pente.increment > 0) {
        pente.serie = (pente.modulo - 1) / pente.increment;
        pente.reste_serie = (pente.modulo - 1) % pente.increment;
    }
    return pente;
}

// Short lines, which would not repay the runs' set-up, are walked pixel by
// pixel.
void tracer_plein(std::uint32_t* cible, const t_pente& pente, entier longueur, entier reste, std::uint32_t pixel)
{
    constexpr entier court = 16;
    if (pente.diagonale)
        reste = pente.modulo - 1 - reste;
    if (pente.increment == 0)
        tracer_suite(cible, pente.majeur, longueur, pixel);
    else if (longueur <= court)
        tracer_pas_a_pas(cible, pente, longueur, reste, pixel);
    else
        tracer_par_series(cible, pente, longueur, reste, pixel);
}
