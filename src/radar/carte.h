#pragma once

#include "model/secteur.h"
#include "radar/image.h"
#include "radar/projection.h"
#include "radar/vue.h"

#include <cstdint>

// The map picture laid under the radar: as drawn, as loaded, and where the
// window stands inside it. Whether it is shown is `t_vue::carte_affichee`.
struct t_carte {
    t_image carte;
    // Every turn starts from this unrotated copy.
    t_image carte_origine;
    bool carte_chargee = false;
    // The position of the window's top-left corner inside the picture.
    t_pixel decalage_carte;
    // The map centre kept by "fixer".
    t_coord position_fixee;
};

// A newly read picture replaces both copies; the offset stays.
void charger_carte(t_carte& carte, t_image image);

enum class t_fleche { gauche, haut, droite, bas };

// An arrow key moves the shown picture 5 pixels under a window of
// `largeur` x `hauteur`, never to a negative offset, and rightwards or
// downwards only while the picture reaches beyond the window's edge.
void faire_defiler_carte(t_carte& carte, const t_vue& vue, t_fleche fleche, std::int32_t largeur, std::int32_t hauteur);

// Back to the centre kept by "fixer", only while the picture is shown.
void recentrer_carte(t_vue& vue, const t_carte& carte);

// The loaded picture turned by `angle` degrees, clockwise, about the point
// 20 pixels below its middle.
void tourner_carte(t_carte& carte, double angle);
// The picture as loaded.
void restaurer_carte(t_carte& carte);
