#pragma once

#include "model/secteur.h"

#include <array>
#include <cstdint>
#include <string>

// One entry of the colour table: the key name in [couleur] and [afich], the
// colour (0x00BBGGRR) and the "shown" switch.
struct t_couleur {
    std::string nom;
    std::int32_t couleur = 0;
    bool visible = false;
};

// Entry 0 is the background, 1 to 13 the sections in section-code order,
// 14 the range rings, 15 the highlight; 16 to 19 are only stored.
constexpr int nombre_couleurs = 20;
constexpr int couleur_fond = 0;
constexpr int couleur_cercles = 14;
constexpr int couleur_selection = 15;

struct t_parametres {
    std::string police_ecran;
    std::int32_t taille_ecran = 8;
    std::string police_liste;
    std::int32_t taille_liste = 8;
    std::array<t_couleur, nombre_couleurs> couleurs;
    // Index 1 to 13: the section tags, the key names 1 to 13 of [couleur].
    std::array<std::string, 14> noms_sections;
};
