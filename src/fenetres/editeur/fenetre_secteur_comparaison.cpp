/*
 * Compares the open sector with another one and lists the differences in a window that is created
 * once and then reused. `comparer` stores the differences in `programme_.partage`, where the radar
 * reads them. It renumbers them to each file's own lines, sets the legend colours and redraws. The
 * window can request a new comparison, which reruns `comparer`, and `fin_comparaison` empties the
 * shared list when the window closes.
 */
#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/communes/placement.h"
#include "fenetres/communes/programme.h"
#include "fenetres/editeur/fenetre_differences.h"

#include <QListView>
#include <QListWidget>

void TForm_secteur::comparer()
{
    // This is read before the window is created, so the placement below happens only on the first
    // comparison.
    const bool premiere_fois = !form_differences;
    if (!form_differences) {
        // The signals are connected only when the window is created, so later comparisons do not
        // connect them twice.
        form_differences = new TForm_differences(this);
        connect(form_differences, &TForm_differences::ligne_choisie, this,
                [this](int ligne) { montrer_ligne_verifiee(ligne); });
        connect(form_differences, &TForm_differences::comparaison_demandee, this, [this] { comparer(); });
        connect(form_differences, &TForm_differences::fermee, this, [this] { fin_comparaison(); });
    }
    std::vector<t_difference>& differences = programme_.partage.differences;
    differences = comparer_secteurs(document_.secteur(), *autre_secteur_);
    // Each side numbered as its user's file.
    lignes_du_fichier_ = document_.lignes_du_fichier();
    vers_lignes_des_fichiers(differences, lignes_du_fichier_, lignes_autre_fichier_);
    form_differences->montrer(differences, autre_fichier_);
    colorer_differences();
    form_differences->show();
    // Once shown, when its frame is known; later the user's place is kept.
    if (premiere_fois)
        placer_sur_les_listes(*form_differences);
    form_differences->raise();
    redessiner_radar();
}

void TForm_secteur::fin_comparaison()
{
    programme_.partage.differences.clear();
    redessiner_radar();
}

void TForm_secteur::colorer_differences()
{
    t_couleurs_differences& couleurs = programme_.partage.couleurs_differences;
    couleurs = couleurs_eloignees(couleurs_du_dessin(programme_.parametres, document_.secteur()));
    form_differences->montrer_legende(couleurs);
}

void TForm_secteur::placer_sur_les_listes(QWidget& fenetre) const
{
    // Over the text list and the two side lists, not over the radar.
    const QRect listes = ListBox3->geometry().united(ListBox4->geometry()).united(ListBox5->geometry());
    // The union is in the central widget's coordinates, so its corner is mapped to the screen
    // before the rectangle is handed to `placer_dans_l_ecran`.
    placer_dans_l_ecran(fenetre, QRect(centralWidget()->mapToGlobal(listes.topLeft()), listes.size()));
}
