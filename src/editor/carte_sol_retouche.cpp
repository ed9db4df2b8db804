/*
 * Turns a set of per-line edits into one contiguous patch and applies it. `t_brouillon_sol`
 * records edits keyed by line. `retouche` spans from the lowest line touched to the highest and
 * copies the untouched lines in between as they stand.
 */
#include "editor/carte_sol_retouche.h"

t_retouche_sol refus_sol(std::string message)
{
    t_retouche_sol r;
    r.refus = std::move(message);
    return r;
}

void appliquer_retouche_sol(t_texte& texte, const t_retouche_sol& r)
{
    // A refused change leaves the text as it is.
    if (r.refus)
        return;
    if (r.nombre > 0)
        texte.supprimer(r.premiere, r.nombre);
    texte.inserer(r.premiere, r.lignes);
}

std::string t_brouillon_sol::ligne(std::size_t i) const
{
    const auto l = lignes_.find(i);
    if (l != lignes_.end() && l->second.texte)
        return *l->second.texte;
    return std::string(texte_[i]);
}

t_retouche_sol t_brouillon_sol::retouche(std::string nom) const
{
    t_retouche_sol r;
    r.nom = std::move(nom);
    if (lignes_.empty())
        return r;
    r.premiere = lignes_.begin()->first;
    r.nombre = lignes_.rbegin()->first + 1 - r.premiere;
    for (std::size_t i = r.premiere; i < r.premiere + r.nombre; ++i) {
        const auto l = lignes_.find(i);
        if (l == lignes_.end()) {
            r.lignes.emplace_back(texte_[i]);
            continue;
        }
        // A deleted line is left out, but the lines inserted after it are still emitted.
        if (!l->second.supprimee)
            r.lignes.push_back(ligne(i));
        r.lignes.insert(r.lignes.end(), l->second.apres.begin(), l->second.apres.end());
    }
    return r;
}
