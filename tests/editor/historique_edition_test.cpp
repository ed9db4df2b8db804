// The history over the editing rules themselves: random modifications (a
// define's among them), additions and deletions, with undos and redos among
// them.

#include "editor/ajout.h"
#include "editor/historique.h"
#include "editor/modification.h"
#include "editor/portees.h"
#include "editor/suppression.h"
#include "au_hasard.h"
#include "secteur_edition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string latitude(int valeur)
{
    return "N045." + std::to_string(10 + valeur % 50) + ".00.000";
}

// The edit as VALIDER makes it, and its step; an empty step when the rule
// refused it.
t_pas faire(t_secteur& s, const t_edition_tiree& e)
{
    switch (e.sorte) {
    case 0: { // a VOR moved and renamed, or a fix moved
        const int code = e.valeur % 2 == 0 ? 1 : 3;
        const std::size_t n = code == 1 ? s.liste_vor.size() : s.liste_fixes.size();
        const t_etat_editeur etat = choix(s, code, static_cast<int>(e.position % n));
        const t_modification m = preparer_modification(
            s, etat,
            {.id1 = "M" + std::to_string(e.valeur % 100), .id2 = "113.000", .lat1 = latitude(e.valeur),
             .long1 = "E005.30.00.000"});
        if (m.refuse)
            return {};
        t_avant avant(s, portee_modification(etat, m));
        appliquer_modification(s, etat, m);
        return std::move(avant).pas(s, nom_pas("modification", code));
    }
    case 1: { // a VOR added after one of them
        const t_etat_editeur etat = choix(s, 1, static_cast<int>(e.position % s.liste_vor.size()));
        const t_ajout a = preparer_ajout(
            s, etat, {.id1 = "N" + std::to_string(e.valeur % 100), .id2 = "112.000", .lat1 = latitude(e.valeur),
                      .long1 = "E006.10.00.000"},
            {});
        if (a.refuse)
            return {};
        t_avant avant(s, portee_ajout(s.texte_secteur, a));
        appliquer_ajout(s.texte_secteur, a);
        relire(s);
        return std::move(avant).pas(s, nom_pas("ajout", 1));
    }
    case 3: { // the define's colour changed: the GEO lines take it at the read
        const t_etat_editeur etat = choix(s, code_define, 0);
        const t_modification m =
            preparer_modification(s, etat, {.id1 = "coast", .couleur_id3 = (e.valeur % 2 == 0) ? 0x0000FF : 0x00FF00});
        if (m.refuse)
            return {};
        t_avant avant(s, portee_modification(etat, m));
        appliquer_modification(s, etat, m);
        relire(s);
        return std::move(avant).pas(s, nom_pas("modification", code_define));
    }
    default: { // the line of a VOR deleted
        const auto ligne = static_cast<std::size_t>(s.liste_vor[e.position % s.liste_vor.size()].ligne - 1);
        const t_suppression r = preparer_suppression(s.texte_secteur, 1, ligne, false);
        t_avant avant(s, portee_suppression(r));
        appliquer_suppression(s.texte_secteur, r);
        relire(s);
        return std::move(avant).pas(s, nom_pas("suppression", 1));
    }
    }
}

TEST(HistoriqueEdition, RandomEditsUndosAndRedosEndWhereTheSurvivingEditsLead)
{
    // Two VORs at least stay.
    const auto sorte = [](const t_secteur& s, int tiree) { return tiree == 2 && s.liste_vor.size() < 3 ? 1 : tiree; };
    verifier_au_hasard([] { return secteur_lu(); }, 4, sorte, faire);
}

} // namespace
