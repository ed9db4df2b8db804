#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/communes/placement.h"
#include "fenetres/communes/programme.h"
#include "fenetres/editeur/fenetre_differences.h"

void TForm_secteur::comparer()
{
    const bool premiere_fois = !form_differences;
    if (!form_differences) {
        form_differences = new TForm_differences(this);
        connect(form_differences, &TForm_differences::ligne_choisie, this,
                [this](int ligne) { montrer_ligne_verifiee(ligne); });
        connect(form_differences, &TForm_differences::comparaison_demandee, this, [this] { comparer(); });
        connect(form_differences, &TForm_differences::fermee, this, [this] { fin_comparaison(); });
    }
    std::vector<t_difference>& differences = programme_.partage.differences;
    differences = comparer_secteurs(document_.secteur(), *autre_secteur_);
    form_differences->montrer(differences, autre_fichier_);
    form_differences->show();
    // Once shown, when its frame is known; later the user's place is kept.
    if (premiere_fois)
        placer_a_cote(*form_differences, *this);
    form_differences->raise();
    redessiner_radar();
}

void TForm_secteur::fin_comparaison()
{
    programme_.partage.differences.clear();
    redessiner_radar();
}
