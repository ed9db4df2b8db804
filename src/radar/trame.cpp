#include "radar/trame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

using entier = std::int64_t;
// Wide enough for the products of two 32-bit differences and a step count.
using large = __int128;

large division_haute(large a, large b) // b > 0
{
    const large q = a / b;
    return a % b > 0 ? q + 1 : q;
}

large division_basse(large a, large b) // b > 0
{
    const large q = a / b;
    return a % b < 0 ? q - 1 : q;
}

t_rect normaliser(t_rect r)
{
    if (r.x1 > r.x2)
        std::swap(r.x1, r.x2);
    if (r.y1 > r.y2)
        std::swap(r.y1, r.y2);
    return r;
}

t_rect intersection(t_rect a, t_rect b)
{
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

void remplir_ligne(t_surface s, entier y, entier xa, entier xb, std::uint32_t pixel) // xa..xb included
{
    xa = std::max<entier>(xa, 0);
    xb = std::min<entier>(xb, s.largeur - entier{1});
    if (y < 0 || y >= s.hauteur || xa > xb)
        return;
    std::uint32_t* ligne = s.pixels + y * s.pas;
    std::fill(ligne + xa, ligne + xb + 1, pixel);
}

// The walk of the line from a to b (b excluded) over the steps whose pixel
// lies in a frame. Step i moves once along the major axis, and once along
// the minor one when floor((2 i mineur + n) / 2n) grows (n: the steps of the
// whole line). The pixel of step i is found from a alone, so the part of a
// line that is walked does not depend on where the line was cut.
struct t_parcours {
    entier debut; // first and one past the last step walked
    entier fin;
    entier x; // pixel of step `debut`
    entier y;
    entier majeur_x; // move of every step
    entier majeur_y;
    entier mineur_x; // extra move when the minor coordinate advances
    entier mineur_y;
    entier reste; // (2 i mineur + n) mod 2n at step i
    entier increment;
    entier modulo;
};

bool contient(t_rect r, t_pixel p)
{
    return p.x >= r.x1 && p.x < r.x2 && p.y >= r.y1 && p.y < r.y2;
}

t_rect cadre_de(t_surface s)
{
    return {0, 0, s.largeur, s.hauteur};
}

// The whole walk of a line of n > 0 steps.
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

// The walk cut to the steps whose pixel lies in `cadre`; none when no step
// does.
std::optional<t_parcours> parcours(t_pixel a, t_pixel b, t_rect cadre)
{
    if (a == b)
        return std::nullopt;
    t_parcours p = parcours_entier(a, b);
    if (contient(cadre, a) && contient(cadre, b))
        return p;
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
    large debut = sm > 0 ? mbas - m0 : m0 - mhaut + 1;
    large fin = sm > 0 ? mhaut - m0 : m0 - mbas + 1;
    debut = std::max<large>(debut, 0);
    fin = std::min<large>(fin, n);
    // The minor step count q = floor((2 i mineur + n) / 2n) must stay in
    // [qbas, qhaut].
    const entier qbas = sk > 0 ? kbas - k0 : k0 - khaut + 1;
    const entier qhaut = sk > 0 ? khaut - k0 - 1 : k0 - kbas;
    if (mineur == 0) {
        if (qbas > 0 || qhaut < 0)
            return std::nullopt;
    } else {
        debut = std::max(debut, division_haute(large{2} * n * qbas - n, large{2} * mineur));
        fin = std::min(fin, division_haute(large{2} * n * (qhaut + 1) - n, large{2} * mineur));
    }
    if (debut >= fin)
        return std::nullopt;
    // A later first step needs the wide division, which costs more than a
    // short line's whole walk: step 0 does without it.
    if (debut > 0) {
        const large depart = large{2} * debut * mineur + n;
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

// Stores `longueur` pixels from `cible` on, `pas` apart.
inline void tracer_suite(std::uint32_t* cible, std::ptrdiff_t pas, entier longueur, std::uint32_t pixel)
{
    for (entier i = 0; i < longueur; ++i, cible += pas)
        *cible = pixel;
}

// Pixel by pixel: the minor move is chosen without a branch, which the
// processor could not guess on most slopes.
void tracer_pas_a_pas(std::uint32_t* cible, std::ptrdiff_t majeur, std::ptrdiff_t mineur, entier restant, entier reste,
                      entier increment, entier modulo, std::uint32_t pixel)
{
    for (; restant > 0; --restant) {
        *cible = pixel;
        cible += majeur;
        reste += increment;
        const bool avance = reste >= modulo;
        reste -= avance ? modulo : 0;
        cible += avance ? mineur : 0;
    }
}

// The common case, a solid line one pixel wide. A long line far from the
// diagonal is drawn as runs along its major axis: every pixel of a run is a
// plain store, where a walk pixel by pixel waits on the remainder at every
// step. After the first run, whose length depends on where the walk starts,
// a run is c or c + 1 pixels long, c = (modulo - 1) / increment. Short runs,
// and short lines, which would not repay the divisions, are walked pixel by
// pixel.
void tracer_plein(t_surface s, const t_parcours& p, std::uint32_t pixel)
{
    std::uint32_t* cible = s.pixels + p.y * s.pas + p.x;
    const std::ptrdiff_t majeur = p.majeur_x + p.majeur_y * s.pas;
    const std::ptrdiff_t mineur = p.mineur_x + p.mineur_y * s.pas;
    entier restant = p.fin - p.debut;
    if (p.increment == 0) {
        tracer_suite(cible, majeur, restant, pixel);
        return;
    }
    entier reste = p.reste;
    constexpr entier court = 16;
    constexpr entier serie_courte = 4;
    if (restant <= court || p.modulo < serie_courte * p.increment) {
        tracer_pas_a_pas(cible, majeur, mineur, restant, reste, p.increment, p.modulo, pixel);
        return;
    }
    const entier c = (p.modulo - 1) / p.increment;
    const entier d = (p.modulo - 1) % p.increment;
    entier longueur = (p.modulo - reste + p.increment - 1) / p.increment;
    for (;;) {
        longueur = std::min(longueur, restant);
        tracer_suite(cible, majeur, longueur, pixel);
        restant -= longueur;
        if (restant == 0)
            return;
        cible += longueur * majeur + mineur;
        reste += longueur * p.increment - p.modulo;
        longueur = reste <= d ? c + 1 : c;
    }
}

// Calls point(x, y, i) for every step i walked.
template <typename F> void parcourir(t_parcours p, F&& point)
{
    for (entier i = p.debut; i < p.fin; ++i) {
        point(p.x, p.y, i);
        p.x += p.majeur_x;
        p.y += p.majeur_y;
        p.reste += p.increment;
        if (p.reste >= p.modulo) {
            p.reste -= p.modulo;
            p.x += p.mineur_x;
            p.y += p.mineur_y;
        }
    }
}

// Dashes of 18 pixels with gaps of 6; dots of 3 with gaps of 3.
bool allume(t_style_stylo style, entier i)
{
    switch (style) {
    case t_style_stylo::plein: return true;
    case t_style_stylo::tirets: return i % 24 < 18;
    case t_style_stylo::points: return i % 6 < 3;
    }
    return true;
}

// The largest doubled horizontal offset X from the centre of an ellipse of
// doubled width w and height h at doubled vertical offset v whose pixel
// centre is inside: X^2 h^2 <= w^2 (h^2 - v^2); -1 when none is.
entier demi_corde(entier w, entier h, entier v)
{
    if (v < 0)
        v = -v;
    if (v > h)
        return -1;
    const double estimation = static_cast<double>(w) / static_cast<double>(h) *
                              std::sqrt(static_cast<double>(h - v) * static_cast<double>(h + v));
    auto x = static_cast<entier>(estimation);
    // The estimate can be one off where a pixel centre lies exactly on the
    // curve; the exact test settles it, in 64 bits while the products fit
    // (every circle of the picture), else in 128.
    const auto reste_dedans = [&](auto zero) {
        using t = decltype(zero);
        const t droite = t{w} * w * (t{h} * h - t{v} * v);
        while (t{x + 1} * (x + 1) * h * h <= droite)
            ++x;
        while (x >= 0 && t{x} * x * h * h > droite)
            --x;
    };
    constexpr entier limite_64 = entier{1} << 15;
    constexpr entier limite_128 = entier{1} << 31;
    if (w < limite_64 && h < limite_64)
        reste_dedans(entier{0});
    else if (w < limite_128 && h < limite_128)
        reste_dedans(large{0});
    return x;
}

struct t_etendue {
    entier debut;
    entier fin; // included; debut > fin when empty
};

// The pixels of row y whose centre lies inside the ellipse of rectangle r.
t_etendue etendue_ellipse(t_rect r, entier y)
{
    const entier w = entier{r.x2} - r.x1;
    const entier h = entier{r.y2} - r.y1;
    const entier v = 2 * y + 1 - (entier{r.y1} + r.y2);
    const entier demi = demi_corde(w, h, v);
    if (demi < 0)
        return {1, 0};
    // Pixel x has its doubled centre at 2x + 1 - (x1 + x2) from the centre.
    const entier c = entier{r.x1} + r.x2 - 1;
    return {static_cast<entier>(division_haute(c - demi, 2)), static_cast<entier>(division_basse(c + demi, 2))};
}

} // namespace

void remplir_rect(t_surface s, t_rect r, std::uint32_t pixel)
{
    const t_rect z = intersection(normaliser(r), cadre_de(s));
    for (entier y = z.y1; y < z.y2; ++y)
        remplir_ligne(s, y, z.x1, z.x2 - entier{1}, pixel);
}

void tracer_trait(t_surface s, t_pixel a, t_pixel b, const t_plume& plume)
{
    if (plume.epaisseur <= 1) {
        const t_rect cadre = cadre_de(s);
        // Most lines of a map lie inside the picture: no cut to look for.
        const bool dedans = contient(cadre, a) && contient(cadre, b);
        // And most of those are one step long, which is the pixel of a.
        if (dedans && std::abs(b.x - a.x) <= 1 && std::abs(b.y - a.y) <= 1 && a != b) {
            s.pixels[a.y * s.pas + a.x] = plume.pixel;
            return;
        }
        const auto p = dedans && a != b ? parcours_entier(a, b) : parcours(a, b, cadre);
        if (!p)
            return;
        if (plume.style == t_style_stylo::plein)
            tracer_plein(s, *p, plume.pixel);
        else
            parcourir(*p, [&](entier x, entier y, entier i) {
                if (allume(plume.style, i))
                    s.pixels[y * s.pas + x] = plume.pixel;
            });
        return;
    }
    const entier avant = (plume.epaisseur - 1) / 2;
    const entier apres = plume.epaisseur / 2;
    const t_rect cadre{static_cast<std::int32_t>(-apres), static_cast<std::int32_t>(-apres),
                       static_cast<std::int32_t>(s.largeur + avant), static_cast<std::int32_t>(s.hauteur + avant)};
    if (const auto p = parcours(a, b, cadre))
        parcourir(*p, [&](entier x, entier y, entier i) {
            if (!allume(plume.style, i))
                return;
            for (entier ligne = y - avant; ligne <= y + apres; ++ligne)
                remplir_ligne(s, ligne, x - avant, x + apres, plume.pixel);
        });
}

void tracer_rectangle(t_surface s, t_rect r, std::uint32_t contour, const std::uint32_t* interieur)
{
    r = normaliser(r);
    if (r.x1 == r.x2 || r.y1 == r.y2)
        return;
    const entier droite = r.x2 - entier{1};
    const entier bas = r.y2 - entier{1};
    const entier y_debut = std::max<entier>(r.y1, 0);
    const entier y_fin = std::min<entier>(bas, s.hauteur - entier{1});
    for (entier y = y_debut; y <= y_fin; ++y) {
        if (y == r.y1 || y == bas) {
            remplir_ligne(s, y, r.x1, droite, contour);
            continue;
        }
        remplir_ligne(s, y, r.x1, r.x1, contour);
        remplir_ligne(s, y, droite, droite, contour);
        if (interieur)
            remplir_ligne(s, y, r.x1 + entier{1}, droite - 1, *interieur);
    }
}

void tracer_ellipse(t_surface s, t_rect r, std::uint32_t contour, const std::uint32_t* interieur)
{
    r = normaliser(r);
    if (r.x1 == r.x2 || r.y1 == r.y2)
        return;
    const entier y_debut = std::max<entier>(r.y1, 0);
    const entier y_fin = std::min<entier>(r.y2, s.hauteur);
    if (y_debut >= y_fin)
        return;
    // A pixel inside belongs to the outline when one of its four neighbours
    // is outside; the rows above and below tell which.
    t_etendue dessus = etendue_ellipse(r, y_debut - 1);
    t_etendue ligne = etendue_ellipse(r, y_debut);
    for (entier y = y_debut; y < y_fin; ++y) {
        const t_etendue dessous = etendue_ellipse(r, y + 1);
        if (ligne.debut <= ligne.fin) {
            const entier debut_interieur = std::max({ligne.debut + 1, dessus.debut, dessous.debut});
            const entier fin_interieur = std::min({ligne.fin - 1, dessus.fin, dessous.fin});
            if (debut_interieur > fin_interieur) {
                remplir_ligne(s, y, ligne.debut, ligne.fin, contour);
            } else {
                remplir_ligne(s, y, ligne.debut, debut_interieur - 1, contour);
                remplir_ligne(s, y, fin_interieur + 1, ligne.fin, contour);
                if (interieur)
                    remplir_ligne(s, y, debut_interieur, fin_interieur, *interieur);
            }
        }
        dessus = ligne;
        ligne = dessous;
    }
}

void copier_image(t_surface s, const t_image& source, t_rect depuis, t_rect vers)
{
    const entier largeur_source = entier{depuis.x2} - depuis.x1;
    const entier hauteur_source = entier{depuis.y2} - depuis.y1;
    const entier largeur_cible = entier{vers.x2} - vers.x1;
    const entier hauteur_cible = entier{vers.y2} - vers.y1;
    if (largeur_source <= 0 || hauteur_source <= 0 || largeur_cible <= 0 || hauteur_cible <= 0)
        return;
    const t_rect z = intersection(vers, cadre_de(s));
    for (entier y = z.y1; y < z.y2; ++y) {
        const entier sy = depuis.y1 + (y - vers.y1) * hauteur_source / hauteur_cible;
        if (sy < 0 || sy >= source.hauteur)
            continue;
        const std::uint32_t* ligne_source = source.pixels.data() + sy * source.largeur;
        std::uint32_t* ligne = s.pixels + y * s.pas;
        for (entier x = z.x1; x < z.x2; ++x) {
            const entier sx = depuis.x1 + (x - vers.x1) * largeur_source / largeur_cible;
            if (sx >= 0 && sx < source.largeur)
                ligne[x] = ligne_source[sx];
        }
    }
}
