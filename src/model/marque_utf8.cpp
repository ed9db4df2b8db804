#include "model/marque_utf8.h"

#include "model/fichier.h"

bool oter_marque_utf8(std::string& octets)
{
    if (!octets.starts_with(marque_utf8))
        return false;
    octets.erase(0, marque_utf8.size());
    return true;
}

std::optional<std::string> enregistrer_lignes_marquees(const t_texte& lignes, const std::string& chemin)
{
    std::string octets(marque_utf8);
    std::size_t taille = octets.size();
    for (std::size_t i = 0; i < lignes.size(); ++i)
        taille += lignes[i].size() + 2;
    octets.reserve(taille);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        octets += lignes[i];
        octets += "\r\n";
    }
    return enregistrer_octets(octets, chemin);
}
