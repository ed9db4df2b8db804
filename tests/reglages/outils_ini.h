#pragma once

#include "reglages/fichier_ini.h"

#include <string>

// A settings file from its bytes, and its lines back joined by "\n".
inline t_fichier_ini ini_de(std::string octets)
{
    return t_fichier_ini(t_texte::depuis_octets(std::move(octets)));
}

inline std::string texte_de(const t_fichier_ini& ini)
{
    std::string texte;
    for (std::size_t i = 0; i < ini.lignes().size(); ++i)
        texte.append(ini.lignes()[i]).append("\n");
    return texte;
}
