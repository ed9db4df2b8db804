#pragma once

// A change of the ground map as a patch of lines: from a first line, the
// lines taken out and those put in their place. The lines nobody edited in
// between are carried over as they stand.

#include "model/texte.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct t_retouche_sol {
    std::size_t premiere = 0; // 0-based
    std::size_t nombre = 0;   // the lines taken out from `premiere`
    std::vector<std::string> lignes;
    // What the "édition" menu names the step.
    std::string nom;
    // Nothing changes; the French message says why.
    std::optional<std::string> refus;
};

t_retouche_sol refus_sol(std::string message);

void appliquer_retouche_sol(t_texte& texte, const t_retouche_sol& r);

// The lines of `texte` a change rewrites, removes or inserts after, one by
// one; the patch runs from the first line touched to the last.
class t_brouillon_sol {
  public:
    explicit t_brouillon_sol(const t_texte& texte) : texte_(texte) {}

    void remplacer(std::size_t ligne, std::string texte) { lignes_[ligne].texte = std::move(texte); }
    void supprimer(std::size_t ligne) { lignes_[ligne].supprimee = true; }
    // After those already inserted after the same line.
    void inserer_apres(std::size_t ligne, std::string texte) { lignes_[ligne].apres.push_back(std::move(texte)); }
    // The line as it stands in the patch, rewritten or not.
    std::string ligne(std::size_t i) const;

    t_retouche_sol retouche(std::string nom) const;

  private:
    struct t_ligne {
        std::optional<std::string> texte;
        bool supprimee = false;
        std::vector<std::string> apres;
    };
    const t_texte& texte_;
    std::map<std::size_t, t_ligne> lignes_;
};
