// The smaller commands of the editor window: the coordinate dialog of each
// position, the nature of GEO lines, the colour of a "#define" and the
// show-all switch of the radar.

#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/nature_geo.h"
#include "fenetres/communes/clic.h"
#include "fenetres/communes/couleur_qt.h"
#include "fenetres/communes/fenetre_choix.h"
#include "fenetres/communes/fenetre_message.h"
#include "fenetres/communes/fenetre_message2.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/programme.h"
#include "fenetres/editeur/fenetre_coord.h"
#include "reglages/texte_couleur.h"
#include "reglages/texte_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Names come out in the order of `definitions`, so a position in the list shown is a position in
// the vector.
std::vector<std::string> noms(const std::vector<t_define>& definitions)
{
    std::vector<std::string> n;
    n.reserve(definitions.size());
    for (const t_define& d : definitions)
        n.push_back(d.nom);
    return n;
}

} // namespace

void TForm_secteur::brancher_commandes()
{
    // Each "..." button edits its own pair of latitude and longitude boxes.
    connect(Button1, &QPushButton::clicked, this, [this] { ouvrir_coord(Edit_lat1, Edit_long1); });
    connect(Button2, &QPushButton::clicked, this, [this] { ouvrir_coord(Edit_lat2, Edit_long2); });
    // Both handlers return at once unless the matching section is current and an edit mode is on.
    sur_clic(Edit_id1, [this] { changer_nature(); });
    sur_clic(Edit_id3, [this] { choisir_couleur_define(); });
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm_secteur::basculer_tout_afficher);
}

void TForm_secteur::ouvrir_coord(QLineEdit* latitude, QLineEdit* longitude)
{
    TForm_coord& coord = dialogues_.coord;
    // The dialog opens on the boxes' current text, and the boxes change only on OK; a cancel
    // leaves them as they were.
    coord.preparer(depuis_qt(latitude->text()), depuis_qt(longitude->text()));
    if (interactions_.executer(coord) != resultat_ok)
        return;
    const t_texte_coord textes = coord.textes();
    latitude->setText(vers_qt(textes.lat));
    longitude->setText(vers_qt(textes.lon));
}

bool TForm_secteur::en_edition() const
{
    return etat.mode_modification || etat.mode_ajout;
}

void TForm_secteur::changer_nature()
{
    if (etat.section_courante != t_section::geo || !en_edition())
        return;
    const t_secteur& s = document_.secteur();
    // The old name is read before the dialog opens, because `Edit_id1` is overwritten at the end.
    const std::string ancienne = depuis_qt(Edit_id1->text());
    TForm_choix& choix = dialogues_.choix;
    choix.preparer(QStringLiteral("nature des GEO"), QStringLiteral("définition standart"), noms(s.liste_detail),
                   QStringLiteral("définition locale"), noms(s.liste_define));
    if (interactions_.executer(choix) != resultat_ok)
        return;
    const t_choix_nature choisie{choix.choix, choix.index_choix, choix.index_detail};

    TForm_message2& question = dialogues_.message2;
    question.Label1->setText(QStringLiteral("voulez vous modifier la nature de tous les GEO ") + vers_qt(ancienne) +
                             QStringLiteral("?"));
    // If the user declines, only `Edit_id1` changes; the other GEO lines keep the old nature.
    if (interactions_.executer(question) == resultat_ok) {
        TForm_message& progression = dialogues_.message;
        progression.montrer(QStringLiteral("modification GEO en cours"));
        document_.changer_nature(ancienne, choisie, progression);
        progression.fermer();
        // The lines shown are those of the new name now: leaving the
        // section hides them again, and a VALIDER that follows writes the
        // new name on the selected line, not the old one.
        etat.nature_courante = choisie.choix;
    }
    // Whether or not the document changed, the box now shows the chosen name.
    Edit_id1->setText(vers_qt(choisie.choix));
}

void TForm_secteur::choisir_couleur_define()
{
    if (etat.section_courante != t_section::define || !en_edition())
        return;
    // The chooser opens on the define's colour.
    const auto couleur = interactions_.couleur(this, Edit_id3->palette().color(QPalette::Base));
    // An empty result means the colour chooser was cancelled.
    if (!couleur)
        return;
    const std::int32_t valeur = couleur_de(*couleur);
    teinter_id3(valeur);
    Edit_id3->setText(vers_qt(ecrire_couleur(valeur)));
}

void TForm_secteur::basculer_tout_afficher(bool enfonce)
{
    // While pressed, the caption names what the next press will do.
    SpeedButton4->setText(enfonce ? QStringLiteral("afficher la sélection") : QStringLiteral("afficher tout"));
    // The flag lives in `programme_.vue`, and the radar reads it when it is redrawn.
    programme_.vue.tout_afficher = enfonce;
    redessiner_radar();
}
