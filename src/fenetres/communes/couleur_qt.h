#pragma once

#include "radar/image.h"

#include <QColor>

#include <cstdint>

// A colour of the settings, of a "#define" or of a GEO line (0x00BBGGRR) as
// the windows paint it, and a colour picked in a window as such a value.
inline QColor couleur_qt(std::int32_t couleur)
{
    return QColor::fromRgb(pixel_de_couleur(couleur));
}

inline std::int32_t couleur_de(const QColor& c)
{
    return c.red() | c.green() << 8 | c.blue() << 16;
}
