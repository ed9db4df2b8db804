/*
 * Reads and rewrites the recent-sectors list of params.ini. Each path goes through Qt to an
 * absolute, cleaned form, so paths are compared and stored the same way whatever folder they were
 * written from.
 */
#include "reglages/secteurs_recents.h"

#include "model/chaines.h"
#include "reglages/texte_qt.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr std::string_view section_recents = "secteurs recents";

// `chemin` absolute against the working folder, in Windows-1252.
std::string absolu(const QString& chemin)
{
    return depuis_qt(QDir::cleanPath(QDir::current().absoluteFilePath(chemin)));
}

} // namespace

std::vector<std::string> lire_secteurs_recents(const t_fichier_ini& ini)
{
    std::vector<std::string> chemins;
    for (std::size_t k = 1; k <= nombre_secteurs_recents; ++k) {
        // Keys are read by number, "1" to "8"; a missing key such as "3" is skipped and later
        // paths close up.
        const auto valeur = ini.valeur(section_recents, std::to_string(k));
        if (!valeur || est_vide_apres_rognage(*valeur))
            continue;
        std::string chemin = absolu(vers_qt(*valeur));
        if (std::ranges::find(chemins, chemin) == chemins.end())
            chemins.push_back(std::move(chemin));
    }
    return chemins;
}

void noter_secteur_recent(t_fichier_ini& ini, std::string_view chemin)
{
    const std::string note = absolu(chemin_qt(chemin));
    std::vector<std::string> chemins = lire_secteurs_recents(ini);
    std::erase(chemins, note);
    chemins.insert(chemins.begin(), note);
    // The resize only shrinks: 9 paths become 8, and fewer stay as they are.
    chemins.resize(std::min(chemins.size(), nombre_secteurs_recents));
    // Every key is written, so that a shorter list leaves no old path behind.
    for (std::size_t k = 1; k <= nombre_secteurs_recents; ++k)
        ini.ecrire(section_recents, std::to_string(k), k <= chemins.size() ? chemins[k - 1] : std::string());
}
