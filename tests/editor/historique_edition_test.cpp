// The history over the editing commands of the document: random modifications (a
// define's among them), additions and deletions, with undos and redos among
// them.

#include "acces_document.h"
#include "au_hasard.h"
#include "editor/document.h"
#include "secteur_edition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string latitude(int valeur)
{
    return "N045." + std::to_string(10 + valeur % 50) + ".00.000";
}

// The document over the small sector as read.
struct t_document_essai {
    t_vue vue;
    t_document document{vue};

    t_document_essai() { t_acces_document::secteur(document) = secteur_lu(); }
    t_secteur& secteur() { return t_acces_document::secteur(document); }
    bool annuler() { return document.annuler(); }
    bool retablir() { return document.retablir(); }
    bool modifie() const { return document.modifie(); }
};

// The edit as VALIDER makes it, through the document; false when the rule
// refused it or it changed nothing.
bool faire(t_document_essai& d, const t_edition_tiree& e)
{
    t_document& doc = d.document;
    const t_secteur& s = doc.secteur();
    const std::size_t annulables = doc.historique().nombre_annulables();
    switch (e.sorte) {
    case 0: { // a VOR moved and renamed, or a fix moved
        const int code = e.valeur % 2 == 0 ? 1 : 3;
        const std::size_t n = code == 1 ? s.liste_vor.size() : s.liste_fixes.size();
        const t_selection etat = choix(s, code, static_cast<int>(e.position % n));
        const t_modification m = preparer_modification(s, etat,
                                                       {.id1 = "M" + std::to_string(e.valeur % 100),
                                                        .id2 = "113.000",
                                                        .lat1 = latitude(e.valeur),
                                                        .long1 = "E005.30.00.000"});
        if (m.refuse)
            return false;
        doc.modifier(etat, m);
        break;
    }
    case 1: { // a VOR added after one of them
        const t_selection etat = choix(s, 1, static_cast<int>(e.position % s.liste_vor.size()));
        const t_ajout a = preparer_ajout(s, etat,
                                         {.id1 = "N" + std::to_string(e.valeur % 100),
                                          .id2 = "112.000",
                                          .lat1 = latitude(e.valeur),
                                          .long1 = "E006.10.00.000"},
                                         {});
        if (a.refuse)
            return false;
        doc.ajouter(a, 1);
        break;
    }
    case 3: { // the define's colour changed: the GEO lines take it at the read
        const t_selection etat = choix(s, code_define, 0);
        const t_modification m =
            preparer_modification(s, etat, {.id1 = "coast", .couleur_id3 = (e.valeur % 2 == 0) ? 0x0000FF : 0x00FF00});
        if (m.refuse)
            return false;
        doc.modifier(etat, m);
        break;
    }
    default: { // the line of a VOR deleted
        const auto ligne = static_cast<std::size_t>(s.liste_vor[e.position % s.liste_vor.size()].ligne - 1);
        doc.supprimer(preparer_suppression(s.texte_secteur, 1, ligne, false), 1);
        break;
    }
    }
    return doc.historique().nombre_annulables() > annulables;
}

TEST(HistoriqueEdition, RandomEditsUndosAndRedosEndWhereTheSurvivingEditsLead)
{
    // Two VORs at least stay.
    const auto sorte = [](const t_secteur& s, int tiree) { return tiree == 2 && s.liste_vor.size() < 3 ? 1 : tiree; };
    verifier_au_hasard([] { return std::make_unique<t_document_essai>(); }, 4, sorte, faire);
}

} // namespace
