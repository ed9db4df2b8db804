#include "cli/arguments.h"

#include <algorithm>

namespace {

bool prend_une_valeur(const t_commande& commande, std::string_view option)
{
    return option == "--params" || std::ranges::find(commande.options, option) != commande.options.end();
}

// The options given once per file or per rule; any other option that takes
// a value is given once: a second value would silently win over the first.
bool se_repete(std::string_view option)
{
    return option == "--merge" || option == "--ignore" || option == "--calque";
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
    bool fin_des_options = false;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        const std::string& mot = mots[i];
        // After "--" every word is a file, one named "-o" or "--x" included;
        // before it, a word that is no option is one too (the last branch).
        if (fin_des_options) { // NOLINT(bugprone-branch-clone)
            a.fichiers.push_back(mot);
        } else if (mot == "--") {
            fin_des_options = true;
        } else if (mot == "--timings") {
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
            std::vector<std::string>& valeurs = a.options[mot];
            if (!valeurs.empty() && !se_repete(mot)) {
                r.erreur = "l'option « " + mot + " » est donnée deux fois";
                return r;
            }
            valeurs.push_back(mots[++i]);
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
