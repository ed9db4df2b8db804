#include "radar/trame.h"

#include "radar/division.h"
#include "radar/parcours.h"
#include "radar/polygone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using entier = std::int64_t;
using large = t_large;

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
    remplir_pixels(ligne + xa, xb + 1 - xa, pixel);
}

t_rect cadre_de(t_surface s)
{
    return {0, 0, s.largeur, s.hauteur};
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
    return {division_haute<entier>(c - demi, 2), division_basse<entier>(c + demi, 2)};
}

} // namespace

void remplir_rect(t_surface s, t_rect r, std::uint32_t pixel)
{
    const t_rect z = intersection(normaliser(r), cadre_de(s));
    for (entier y = z.y1; y < z.y2; ++y)
        remplir_ligne(s, y, z.x1, z.x2 - entier{1}, pixel);
}

void tracer_trait(t_surface s, t_pixel a, t_pixel b, const t_plume& plume, entier premiere, entier fin)
{
    premiere = std::max<entier>(premiere, 0);
    fin = std::min<entier>(fin, s.hauteur);
    if (premiere >= fin)
        return;
    const auto ligne = [](entier y) { return static_cast<std::int32_t>(y); };
    if (plume.epaisseur <= 1) {
        const t_rect cadre{0, ligne(premiere), s.largeur, ligne(fin)};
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
            tracer_plein(s.pixels + p->y * s.pas + p->x, pente_de(*p, s.pas), p->fin - p->debut, p->reste, plume.pixel);
        else
            parcourir(*p, [&](entier x, entier y, entier i) {
                if (allume(plume.style, i))
                    s.pixels[y * s.pas + x] = plume.pixel;
            });
        return;
    }
    // The steps whose square reaches the rows, each square cut to them.
    const entier avant = (plume.epaisseur - 1) / 2;
    const entier apres = plume.epaisseur / 2;
    const t_rect cadre{ligne(-apres), ligne(premiere - apres), ligne(s.largeur + avant), ligne(fin + avant)};
    if (const auto p = parcours(a, b, cadre))
        parcourir(*p, [&](entier x, entier y, entier i) {
            if (!allume(plume.style, i))
                return;
            for (entier l = std::max(y - avant, premiere); l <= std::min(y + apres, fin - 1); ++l)
                remplir_ligne(s, l, x - avant, x + apres, plume.pixel);
        });
}

void tracer_rectangle(t_surface s, t_rect r, std::uint32_t contour, const std::uint32_t* interieur, entier premiere,
                      entier fin)
{
    r = normaliser(r);
    if (r.x1 == r.x2 || r.y1 == r.y2)
        return;
    const entier droite = r.x2 - entier{1};
    const entier bas = r.y2 - entier{1};
    const entier y_debut = std::max<entier>({r.y1, premiere, 0});
    const entier y_fin = std::min<entier>({bas, fin - 1, s.hauteur - entier{1}});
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

void tracer_ellipse(t_surface s, t_rect r, std::uint32_t contour, const std::uint32_t* interieur, entier premiere,
                    entier fin)
{
    r = normaliser(r);
    if (r.x1 == r.x2 || r.y1 == r.y2)
        return;
    const entier y_debut = std::max<entier>({r.y1, premiere, 0});
    const entier y_fin = std::min<entier>({r.y2, fin, s.hauteur});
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

namespace {

// An edge walked down the rows it crosses among those being filled.
struct t_arete_parcourue {
    entier premiere;
    entier fin;
    t_passage passage;
};

// A handful of columns: sorted in place, without the set-up of a full sort.
void trier_peu(std::vector<entier>& v)
{
    for (std::size_t i = 1; i < v.size(); ++i) {
        const entier x = v[i];
        std::size_t j = i;
        for (; j > 0 && v[j - 1] > x; --j)
            v[j] = v[j - 1];
        v[j] = x;
    }
}

} // namespace

// Row after row, only the edges crossing the row are walked: those that
// begin on it join them, those that end before it leave.
void remplir_polygone(t_surface s, std::span<const t_pixel> sommets, std::uint32_t pixel, entier premiere, entier fin)
{
    // Bands of the picture are filled on two threads at once.
    thread_local std::vector<t_arete> aretes;
    thread_local std::vector<t_arete_parcourue> a_venir;
    thread_local std::vector<t_arete_parcourue> actives;
    thread_local std::vector<entier> colonnes;
    aretes_du_polygone(sommets, aretes);
    premiere = std::max<entier>(premiere, 0);
    fin = std::min<entier>(fin, s.hauteur);
    a_venir.clear();
    for (const t_arete& a : aretes) {
        const entier debut = std::max(a.haut, premiere);
        const entier arret = std::min(a.bas, fin);
        if (debut < arret)
            a_venir.push_back({debut, arret, t_passage(a, debut)});
    }
    if (a_venir.empty())
        return;
    // The last to begin first, taken from the back.
    std::sort(a_venir.begin(), a_venir.end(),
              [](const t_arete_parcourue& a, const t_arete_parcourue& b) { return a.premiere > b.premiere; });
    actives.clear();
    for (entier y = 0; !actives.empty() || !a_venir.empty(); ++y) {
        if (actives.empty())
            y = a_venir.back().premiere;
        while (!a_venir.empty() && a_venir.back().premiere == y) {
            actives.push_back(a_venir.back());
            a_venir.pop_back();
        }
        colonnes.clear();
        for (std::size_t k = 0; k < actives.size();) {
            t_arete_parcourue& a = actives[k];
            colonnes.push_back(a.passage.colonne());
            if (a.fin == y + 1) {
                a = actives.back();
                actives.pop_back();
                continue;
            }
            a.passage.ligne_suivante();
            ++k;
        }
        trier_peu(colonnes);
        for (std::size_t k = 0; k + 1 < colonnes.size(); k += 2)
            remplir_ligne(s, y, colonnes[k], colonnes[k + 1] - 1, pixel);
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
