#pragma once

#include "cli/commande.h"
#include "cli/session.h"
#include "radar/canevas.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>

// What the sub-commands that save a radar picture read from their options:
// --size LxH, --centre LAT,LON and --range NM.
struct t_options_image {
    std::int32_t largeur = 1200;
    std::int32_t hauteur = 900;
    std::optional<t_coord> centre;
    std::optional<std::int32_t> distance_visu;
};

// A French line when one of the three options is wrong.
std::optional<std::string> lire_options_image(const t_arguments& arguments, t_options_image& options);

// A picture of the size asked for, or a French line when memory lacks.
std::optional<std::string> creer_image(const t_options_image& options, QImage& image);

// The radar picture of the session's sector onto `c`, as the radar window
// draws it after the read, with "Afficher tout" on.
void dessiner_session(t_session& session, canevas& c);

// The picture as PNG into `chemin`, which is replaced only once it is whole.
std::optional<std::string> enregistrer_png(const QImage& image, const std::string& chemin);
