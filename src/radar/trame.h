#pragma once

#include "radar/canevas.h"
#include "radar/image.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

// Rasterising straight into the rows of a 32-bit picture: what the Qt canvas
// draws with, fast enough to draw a whole sector on every mouse move.
// Everything is clipped to the picture before it is walked, so a shape
// millions of pixels away costs no more than its visible part.
struct t_surface {
    std::uint32_t* pixels = nullptr;
    std::int32_t largeur = 0;
    std::int32_t hauteur = 0;
    std::ptrdiff_t pas = 0; // pixels from one row to the next
};

struct t_plume {
    std::uint32_t pixel = 0;
    t_style_stylo style = t_style_stylo::plein;
    std::int32_t epaisseur = 1;
};

// `n` pixels from `cible` on, sixteen bytes at a time: the compiler leaves
// such a loop one pixel at a time.
inline void remplir_pixels(std::uint32_t* cible, std::ptrdiff_t n, std::uint32_t pixel)
{
    using t_quatre = std::uint32_t __attribute__((vector_size(16)));
    const t_quatre quatre = {pixel, pixel, pixel, pixel};
    std::ptrdiff_t i = 0;
    for (; i + 4 <= n; i += 4)
        std::memcpy(cible + i, &quatre, sizeof quatre);
    for (; i < n; ++i)
        cible[i] = pixel;
}

void remplir_rect(t_surface s, t_rect r, std::uint32_t pixel);

// The shapes below are drawn whole, or only their rows from `premiere` to
// `fin` excluded, each row with the same pixels as in the whole shape.
constexpr std::int64_t toutes_les_lignes = std::numeric_limits<std::int64_t>::max();

// From `a` to `b`, `b` not drawn. The pixels are those of the line from `a`
// (the minor coordinate rounded half towards `b`) whatever part of it is
// visible, and a dash pattern keeps its phase from `a`. A wider pen draws a
// square of its width on every pixel of the line.
void tracer_trait(t_surface s, t_pixel a, t_pixel b, const t_plume& plume, std::int64_t premiere = 0,
                  std::int64_t fin = toutes_les_lignes);

// Outline one pixel wide on the border of the rectangle; the inside is
// filled when `interieur` is given.
void tracer_rectangle(t_surface s, t_rect r, std::uint32_t contour, const std::uint32_t* interieur,
                      std::int64_t premiere = 0, std::int64_t fin = toutes_les_lignes);

// The ellipse inscribed in the rectangle, outline one pixel wide, the inside
// filled when `interieur` is given.
void tracer_ellipse(t_surface s, t_rect r, std::uint32_t contour, const std::uint32_t* interieur,
                    std::int64_t premiere = 0, std::int64_t fin = toutes_les_lignes);

// The pixels inside the polygon, as `polygone.h` says, in `pixel`.
void remplir_polygone(t_surface s, std::span<const t_pixel> sommets, std::uint32_t pixel, std::int64_t premiere = 0,
                      std::int64_t fin = toutes_les_lignes);

// Nearest pixel: destination pixel (x, y) of `vers` takes the source pixel
// its left and top edges fall in; pixels whose source lies outside the
// image are left as they are.
void copier_image(t_surface s, const t_image& source, t_rect depuis, t_rect vers);
