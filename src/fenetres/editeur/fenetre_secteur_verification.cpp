#include "fenetres/editeur/fenetre_secteur.h"

#include "fenetres/communes/placement.h"
#include "fenetres/communes/programme.h"
#include "fenetres/editeur/fenetre_verification.h"
#include "sctfile/import_secteur.h"
#include "sctfile/verification.h"

#include <QLabel>

void TForm_secteur::verifier_secteur()
{
    const bool premiere_fois = !form_verification;
    if (!form_verification) {
        form_verification = new TForm_verification(this);
        connect(form_verification, &TForm_verification::ligne_choisie, this,
                [this](int ligne) { montrer_ligne_verifiee(ligne); });
    }
    // Checked again at each opening: the window shows the sector as it is now.
    const t_secteur& s = document_.secteur();
    if (s.secteur_charge) {
        std::vector<t_constat> constats = ::verifier_secteur(s);
        lignes_du_fichier_ = document_.lignes_du_fichier();
        vers_lignes_du_fichier(constats, lignes_du_fichier_);
        form_verification->montrer(grouper_constats(constats));
    } else
        form_verification->montrer_sans_secteur();
    form_verification->show();
    // Once shown, when its frame is known; later the user's place is kept.
    if (premiere_fois)
        placer_a_cote(*form_verification, *this);
    form_verification->raise();
    form_verification->activateWindow();
}

void TForm_secteur::montrer_ligne_verifiee(int ligne)
{
    // As the user's click on that line of ListBox3.
    selectionner_ligne(ligne_du_texte(lignes_du_fichier_, ligne) - 1);
    choisir_ligne_texte();
}
