#include "reglages/secteurs_recents.h"

#include "model/chaines.h"

#include <algorithm>

namespace {

constexpr std::string_view section_recents = "secteurs recents";

} // namespace

std::vector<std::string> lire_secteurs_recents(const t_fichier_ini& ini)
{
    std::vector<std::string> chemins;
    for (std::size_t k = 1; k <= nombre_secteurs_recents; ++k) {
        const auto valeur = ini.valeur(section_recents, std::to_string(k));
        if (!valeur || est_vide_apres_rognage(*valeur) || std::ranges::find(chemins, *valeur) != chemins.end())
            continue;
        chemins.emplace_back(*valeur);
    }
    return chemins;
}

void noter_secteur_recent(t_fichier_ini& ini, std::string_view chemin)
{
    std::vector<std::string> chemins = lire_secteurs_recents(ini);
    std::erase(chemins, chemin);
    chemins.insert(chemins.begin(), std::string(chemin));
    chemins.resize(std::min(chemins.size(), nombre_secteurs_recents));
    // Every key is written, so that a shorter list leaves no old path behind.
    for (std::size_t k = 1; k <= nombre_secteurs_recents; ++k)
        ini.ecrire(section_recents, std::to_string(k), k <= chemins.size() ? chemins[k - 1] : std::string());
}
