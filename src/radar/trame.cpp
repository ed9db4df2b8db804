#include "radar/trame.h"

#include <algorithm>
#include <cmath>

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

t_rect cadre_de(t_surface s)
{
    return {0, 0, s.largeur, s.hauteur};
}

bool contient(t_rect r, t_pixel p)
{
    return p.x >= r.x1 && p.x < r.x2 && p.y >= r.y1 && p.y < r.y2;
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

// Calls point(x, y, i) for the steps i = 0 .. n-1 of the line from a to b
// (n the longer of the two spans, b excluded) whose pixel lies in `cadre`.
// The pixel of step i is found from a alone, so the part of a line that is
// walked does not depend on where the line was cut.
template <typename F> void parcourir_trait(t_pixel a, t_pixel b, t_rect cadre, F&& point)
{
    const entier dx = entier{b.x} - a.x;
    const entier dy = entier{b.y} - a.y;
    const bool selon_x = std::abs(dx) >= std::abs(dy);
    const entier n = selon_x ? std::abs(dx) : std::abs(dy);
    if (n == 0)
        return;
    // Major axis m, minor axis k; k moves by floor((2 i mineur + n) / 2n).
    const entier mineur = selon_x ? std::abs(dy) : std::abs(dx);
    const entier m0 = selon_x ? a.x : a.y;
    const entier k0 = selon_x ? a.y : a.x;
    const entier sm = (selon_x ? dx : dy) < 0 ? -1 : 1;
    const entier sk = (selon_x ? dy : dx) < 0 ? -1 : 1;

    large debut = 0;
    large fin = n;
    if (!contient(cadre, a) || !contient(cadre, b)) {
        const entier mbas = selon_x ? cadre.x1 : cadre.y1;
        const entier mhaut = selon_x ? cadre.x2 : cadre.y2;
        const entier kbas = selon_x ? cadre.y1 : cadre.x1;
        const entier khaut = selon_x ? cadre.y2 : cadre.x2;
        if (sm > 0) {
            debut = std::max<large>(debut, mbas - m0);
            fin = std::min<large>(fin, mhaut - m0);
        } else {
            debut = std::max<large>(debut, m0 - mhaut + 1);
            fin = std::min<large>(fin, m0 - mbas + 1);
        }
        // The minor step count q must stay in [qbas, qhaut].
        const entier qbas = sk > 0 ? kbas - k0 : k0 - khaut + 1;
        const entier qhaut = sk > 0 ? khaut - k0 - 1 : k0 - kbas;
        if (mineur == 0) {
            if (qbas > 0 || qhaut < 0)
                return;
        } else {
            debut = std::max(debut, division_haute(large{2} * n * qbas - n, large{2} * mineur));
            fin = std::min(fin, division_haute(large{2} * n * (qhaut + 1) - n, large{2} * mineur));
        }
        if (debut >= fin)
            return;
    }
    const large depart = large{2} * debut * mineur + n;
    entier q = static_cast<entier>(depart / (2 * n));
    entier reste = static_cast<entier>(depart % (2 * n));
    entier m = m0 + sm * static_cast<entier>(debut);
    for (auto i = static_cast<entier>(debut); i < fin; ++i) {
        const entier k = k0 + sk * q;
        if (selon_x)
            point(m, k, i);
        else
            point(k, m, i);
        m += sm;
        reste += 2 * mineur;
        if (reste >= 2 * n) {
            reste -= 2 * n;
            ++q;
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
    const long double estimation =
        static_cast<long double>(w) / h * std::sqrt(static_cast<long double>(h - v) * static_cast<long double>(h + v));
    auto x = static_cast<entier>(std::floor(estimation));
    // The estimate can be one off where a pixel centre lies exactly on the
    // curve; settle it exactly while the products fit.
    constexpr entier limite_exacte = entier{1} << 31;
    if (w < limite_exacte && h < limite_exacte) {
        const large droite = large{w} * w * (large{h} * h - large{v} * v);
        while (large{x + 1} * (x + 1) * h * h <= droite)
            ++x;
        while (x >= 0 && large{x} * x * h * h > droite)
            --x;
    }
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
        if (plume.style == t_style_stylo::plein)
            parcourir_trait(a, b, cadre_de(s),
                            [&](entier x, entier y, entier) { s.pixels[y * s.pas + x] = plume.pixel; });
        else
            parcourir_trait(a, b, cadre_de(s), [&](entier x, entier y, entier i) {
                if (allume(plume.style, i))
                    s.pixels[y * s.pas + x] = plume.pixel;
            });
        return;
    }
    const entier avant = (plume.epaisseur - 1) / 2;
    const entier apres = plume.epaisseur / 2;
    const t_rect cadre{static_cast<std::int32_t>(-apres), static_cast<std::int32_t>(-apres),
                       static_cast<std::int32_t>(s.largeur + avant), static_cast<std::int32_t>(s.hauteur + avant)};
    parcourir_trait(a, b, cadre, [&](entier x, entier y, entier i) {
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
