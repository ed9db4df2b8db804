#pragma once

#include "radar/image.h"

#include <QString>

#include <optional>

// A picture that does not fit in memory three times over (as loaded, as
// turned, and while it turns) is refused.
constexpr long long pixels_carte_maximum = 64LL * 1024 * 1024;

// The picture file at `chemin` in any format Qt reads (BMP, PNG, JPEG...),
// as 32-bit rows. Nothing, with `erreur` set to a French message, when the
// file is empty, cut short, of no known format or too large.
std::optional<t_image> lire_image(const QString& chemin, QString& erreur);
