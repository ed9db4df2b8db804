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

// `sorte(s, tirage)` turns a drawn kind into one the sector allows;
// `faire(s, edition)` makes the edit as its command does and returns its
// step, empty when the rule refused it.
template <typename Depart, typename Sorte, typename Faire>
void verifier_au_hasard(Depart depart, int sortes, Sorte sorte, Faire faire)
{
    for (unsigned graine = 1; graine <= 30; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 aleatoire(graine);
        t_secteur s = depart();
        t_historique h;
        std::vector<t_edition_tiree> faites;
        std::size_t courant = 0;
        for (int k = 0; k < 60; ++k) {
            const unsigned tirage = aleatoire() % 10;
            if (tirage < 3) {
                if (h.annuler(s) != nullptr)
                    --courant;
            } else if (tirage < 5) {
                if (h.retablir(s) != nullptr)
                    ++courant;
            } else {
                const int tiree = static_cast<int>(aleatoire() % static_cast<unsigned>(sortes));
                const t_edition_tiree e{sorte(s, tiree), aleatoire(), static_cast<int>(aleatoire() % 1000)};
                t_pas pas = faire(s, e);
                if (pas.vide())
                    continue;
                h.ajouter(std::move(pas));
                faites.resize(courant);
                faites.push_back(e);
                ++courant;
            }
        }
        t_secteur rejoue = depart();
        for (std::size_t i = 0; i < courant; ++i)
            faire(rejoue, faites[i]);
        EXPECT_EQ(s.texte_secteur.en_chaines(), rejoue.texte_secteur.en_chaines());
        t_secteur a = s, b = rejoue;
        // The path of the last file is left alone by every step.
        a.fichier_secteur.clear();
        b.fichier_secteur.clear();
        EXPECT_TRUE(a == b);
        EXPECT_EQ(h.modifie(), courant != 0);
    }
}
