#pragma once

#include "radar/canevas.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// The walk of the line from a to b (b excluded) over the steps whose pixel
// lies in a frame. Step i moves once along the major axis, and once along
// the minor one when floor((2 i mineur + n) / 2n) grows (n: the steps of the
// whole line). The pixel of step i is found from a alone, so the part of a
// line that is walked does not depend on where the line was cut.
struct t_parcours {
    std::int64_t debut; // first and one past the last step walked
    std::int64_t fin;
    std::int64_t x; // pixel of step `debut`
    std::int64_t y;
    std::int64_t majeur_x; // move of every step
    std::int64_t majeur_y;
    std::int64_t mineur_x; // extra move when the minor coordinate advances
    std::int64_t mineur_y;
    std::int64_t reste; // (2 i mineur + n) mod 2n at step i
    std::int64_t increment;
    std::int64_t modulo;
};

// Pixel centres from (x1, y1) included to (x2, y2) excluded.
inline bool contient(t_rect r, t_pixel p)
{
    return p.x >= r.x1 && p.x < r.x2 && p.y >= r.y1 && p.y < r.y2;
}

// The whole walk of a line of n > 0 steps.
t_parcours parcours_entier(t_pixel a, t_pixel b);

// The walk cut to the steps whose pixel lies in `cadre`; none when no step
// does.
std::optional<t_parcours> parcours(t_pixel a, t_pixel b, t_rect cadre);

// A walk's steps as moves through the rows of a picture `pas` pixels apart,
// ready to be drawn: `majeur` at every step, `mineur` more each time the
// remainder, grown by `increment`, reaches `modulo`. A line nearer the
// diagonal than its major axis is walked along the diagonal, with a step
// along the major axis alone now and then: the same pixels, from the
// remainder modulo - 1 - r where the walk has r, growing by
// modulo - increment. Runs between two minor moves are `serie` or
// `serie` + 1 steps long, the longer ones those beginning with a remainder
// of at most `reste_serie`.
struct t_pente {
    std::ptrdiff_t majeur;
    std::ptrdiff_t mineur;
    std::int64_t increment;
    std::int64_t modulo;
    bool diagonale;
    std::int64_t serie;       // (modulo - 1) / increment, when increment > 0
    std::int64_t reste_serie; // (modulo - 1) % increment
};

t_pente pente_de(const t_parcours& p, std::ptrdiff_t pas);

// The solid pixels of `longueur` steps from `cible` on, the walk's remainder
// being `reste` at the first.
void tracer_plein(std::uint32_t* cible, const t_pente& pente, std::int64_t longueur, std::int64_t reste,
                  std::uint32_t pixel);
