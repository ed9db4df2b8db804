#include "cli/arguments.h"

#include <algorithm>

namespace {

bool prend_une_valeur(const t_commande& commande, std::string_view option)
{
    return option == "--params" || std::ranges::find(commande.options, option) != commande.options.end();
}

} // namespace

std::optional<std::string> t_arguments::option(std::string_view nom) const
{
    const auto i = options.find(nom);
    if (i == options.end())
        return std::nullopt;
    return i->second.back();
}

bool t_arguments::drapeau(std::string_view nom) const
{
    return std::ranges::find(drapeaux, nom) != drapeaux.end();
}

t_analyse analyser_arguments(const t_commande& commande, std::span<const std::string> mots)
{
    t_analyse r;
    t_arguments& a = r.arguments;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        const std::string& mot = mots[i];
        if (mot == "--timings") {
            a.timings = true;
        } else if (std::ranges::find(commande.drapeaux, mot) != commande.drapeaux.end()) {
            a.drapeaux.push_back(mot);
        } else if (mot.size() > 1 && mot.front() == '-') {
            if (!prend_une_valeur(commande, mot)) {
                r.erreur = "option inconnue « " + mot + " » pour " + std::string(commande.nom);
                return r;
            }
            if (i + 1 == mots.size()) {
                r.erreur = "l'option « " + mot + " » attend une valeur";
                return r;
            }
            a.options[mot].push_back(mots[++i]);
        } else {
            a.fichiers.push_back(mot);
        }
    }
    if (a.fichiers.size() < commande.fichiers_minimum || a.fichiers.size() > commande.fichiers_maximum)
        r.erreur = "usage : veltaro-cli " + std::string(commande.usage);
    else if (commande.sortie_obligatoire && !a.option("-o"))
        r.erreur = "il manque le fichier de sortie : -o SORTIE.SCT";
    return r;
}
