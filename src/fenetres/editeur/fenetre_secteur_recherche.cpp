// Ctrl+F: the search of every section's names, and the element it finds
// selected in its list.

#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/liste_elements.h"
#include "fenetres/communes/placement.h"
#include "fenetres/editeur/fenetre_recherche.h"
#include "fenetres/editeur/fenetre_suivi_choix.h"

#include <QListWidget>
#include <QShortcut>

void TForm_secteur::construire_recherche_noms()
{
    auto* chercher = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    chercher->setObjectName(QStringLiteral("raccourci_recherche_noms"));
    connect(chercher, &QShortcut::activated, this, &TForm_secteur::ouvrir_recherche_noms);
}

void TForm_secteur::ouvrir_recherche_noms()
{
    const bool premiere_fois = !form_recherche;
    if (!form_recherche) {
        form_recherche = new TForm_recherche(document_, this);
        connect(form_recherche, &TForm_recherche::nom_choisi, this, &TForm_secteur::choisir_nom_trouve);
    }
    form_recherche->ouvrir();
    // Once shown, when its frame is known; later the user's place is kept.
    if (premiere_fois)
        placer_a_cote(*form_recherche, *this);
}

void TForm_secteur::choisir_nom_trouve(const t_nom_trouve& nom)
{
    choisir_section(nom.code);
    // Runways and defines are listed in table order; the other lists by
    // name, where a click on a name selects the first element so named.
    if (liste_triee(nom.code))
        choisir_entree_elements(nom.nom);
    else
        suivi_elements_->choisir(nom.index);
    choisir_element();
}
