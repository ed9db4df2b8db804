#pragma once

// Random edits, undos and redos from a sector: at the end the sector must be
// the one that replaying only the edits still in the history gives.

#include "editor/historique.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

// One edit drawn once and replayed as drawn: which kind, on which line or
// element, with which value.
struct t_edition_tiree {
    int sorte;
    std::size_t position;
    int valeur;
};

// `depart()` makes the subject the edits start from, as a std::unique_ptr:
// it has `secteur()`, `annuler()` and `retablir()` (true when a step was
// applied) and `modifie()`. `sorte(s, tirage)` turns a drawn kind into one
// the sector allows; `faire(sujet, edition)` makes the edit as its command
// does and says whether it kept a step (not when the rule refused it).
template <typename Depart, typename Sorte, typename Faire>
void verifier_au_hasard(Depart depart, int sortes, Sorte sorte, Faire faire)
{
    for (unsigned graine = 1; graine <= 30; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 aleatoire(graine);
        const auto sujet = depart();
        std::vector<t_edition_tiree> faites;
        std::size_t courant = 0;
        for (int k = 0; k < 60; ++k) {
            const unsigned tirage = aleatoire() % 10;
            if (tirage < 3) {
                if (sujet->annuler())
                    --courant;
            } else if (tirage < 5) {
                if (sujet->retablir())
                    ++courant;
            } else {
                const int tiree = static_cast<int>(aleatoire() % static_cast<unsigned>(sortes));
                const t_edition_tiree e{sorte(sujet->secteur(), tiree), aleatoire(),
                                        static_cast<int>(aleatoire() % 1000)};
                if (!faire(*sujet, e))
                    continue;
                faites.resize(courant);
                faites.push_back(e);
                ++courant;
            }
        }
        const auto rejoue = depart();
        for (std::size_t i = 0; i < courant; ++i)
            faire(*rejoue, faites[i]);
        EXPECT_EQ(sujet->secteur().texte_secteur.en_chaines(), rejoue->secteur().texte_secteur.en_chaines());
        t_secteur a = sujet->secteur(), b = rejoue->secteur();
        // The path of the last file is left alone by every step.
        a.fichier_secteur.clear();
        b.fichier_secteur.clear();
        EXPECT_TRUE(a == b);
        EXPECT_EQ(sujet->modifie(), courant != 0);
    }
}

// A sector and its history, for edits that make their steps themselves.
struct t_secteur_historique {
    t_secteur s;
    t_historique h;

    t_secteur& secteur() { return s; }
    bool annuler() { return h.annuler(s) != nullptr; }
    bool retablir() { return h.retablir(s) != nullptr; }
    bool modifie() const { return h.modifie(); }
};
