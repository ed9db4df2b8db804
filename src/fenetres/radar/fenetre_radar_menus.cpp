// The radar window's menus and the map picture keys.
#include "dessin_qt/image_qt.h"
#include "editor/document.h"
#include "fenetres/communes/fenetre_couleur.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/programme.h"
#include "fenetres/radar/fenetre_centrer.h"
#include "fenetres/radar/fenetre_radar.h"
#include "fenetres/radar/fenetre_range.h"
#include "fenetres/radar/fenetre_rot.h"
#include "radar/zoom.h"
#include "reglages/texte_qt.h"
#include "sctfile/lecteur.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSlider>

#include <utility>

// Only the visibility and map items are wired here; the "sol" items are connected in
// construire_menu_sol.
void TForm1::brancher_menus()
{
    connect(visibilit1, &QAction::triggered, this, &TForm1::visibilite);
    connect(sanschevauchement1, &QAction::toggled, this, &TForm1::noms_sans_chevauchement);
    connect(affichage1, &QAction::triggered, this, &TForm1::affichage);
    connect(centrer1, &QAction::triggered, this, &TForm1::centrer);
    connect(charger1, &QAction::triggered, this, &TForm1::charger);
    connect(afficher1, &QAction::triggered, this, &TForm1::afficher);
    connect(fixer1, &QAction::triggered, this, &TForm1::fixer);
    connect(recentrer1, &QAction::triggered, this, &TForm1::recentrer);
    connect(rotation1, &QAction::triggered, this, &TForm1::rotation);
}

void TForm1::visibilite()
{
    t_vue& vue = programme_.vue;
    // A local copy: changer_distance_visu updates it, and the document gets the new value through
    // regler_distance_visu.
    std::int32_t distance_visu = secteur_.controleur.distance_visu;
    // The pixel length of the range stays: a larger range shows more map.
    const float ratio = ratio_visu(vue, distance_visu, zone_radar()->width());
    TForm_range& dialogue = dialogues_.range;
    dialogue.ouvrir(distance_visu, vue.espacement_cercles);
    if (interactions_.executer(dialogue) != resultat_ok)
        return;
    // The range comes from TrackBar1 and the rings' spacing from TrackBar2; both are read only
    // after OK.
    changer_distance_visu(vue, distance_visu, dialogue.TrackBar1->value(), ratio, zone_radar()->width());
    vue.espacement_cercles = dialogue.TrackBar2->value();
    programme_.document.regler_distance_visu(distance_visu);
    // Without a loaded sector there is nothing to draw, so only the settings change.
    if (secteur_.secteur_charge)
        demander_image();
}

void TForm1::noms_sans_chevauchement(bool coche)
{
    // Kept in params.ini with the other display settings.
    programme_.parametres.noms_sans_chevauchement = coche;
    // Drawn at once rather than through demander_image, so the new name layout shows before the
    // check item returns.
    if (secteur_.secteur_charge)
        dessiner_radar();
}

void TForm1::affichage()
{
    Tform_couleur& dialogue = dialogues_.couleur;
    dialogue.ouvrir();
    // Every change is already in force; "annuler" only skips the refresh.
    if (interactions_.executer(dialogue) != resultat_ok)
        return;
    if (secteur_.secteur_charge)
        programme_.document.appliquer_details();
    afficher_tampon();
}

void TForm1::centrer()
{
    TForm_centrer& dialogue = dialogues_.centrer;
    dialogue.ouvrir(secteur_);
    if (interactions_.executer(dialogue) != resultat_ok)
        return;
    // OK with no centre chosen still asks for a frame of the unchanged view.
    if (dialogue.centre_choisi)
        programme_.vue.centre_vue = *dialogue.centre_choisi;
    demander_image();
}

void TForm1::charger()
{
    const std::optional<QString> chemin = interactions_.image_a_ouvrir(this, programme_.dossier_carte);
    if (!chemin)
        return;
    // The folder is remembered before the read, so the next open dialog starts there even when
    // this picture fails.
    programme_.dossier_carte = QDir::toNativeSeparators(QFileInfo(*chemin).absolutePath());
    QString erreur;
    std::optional<t_image> image = lire_image(*chemin, erreur);
    // A picture that cannot be read leaves the previous one whole.
    if (!image) {
        interactions_.informer(this, erreur);
        return;
    }
    ::charger_carte(carte, std::move(*image));
    // These actions need a picture, so they become usable only once one has loaded.
    for (QAction* a : {afficher1, fixer1, recentrer1, rotation1})
        a->setEnabled(true);
    programme_.vue.carte_affichee = true;
    afficher1->setChecked(true);
}

void TForm1::afficher()
{
    // The flag and the check mark are kept in step; F1 comes through here too.
    programme_.vue.carte_affichee = !programme_.vue.carte_affichee;
    afficher1->setChecked(programme_.vue.carte_affichee);
}

void TForm1::fixer()
{
    // The view's centre now, which recentrer (F3) goes back to through recentrer_carte.
    carte.position_fixee = programme_.vue.centre_vue;
    interactions_.informer(this, QStringLiteral("F3 pour revenir à cette position"));
}

void TForm1::recentrer()
{
    recentrer_carte(programme_.vue, carte);
}

void TForm1::rotation()
{
    if (!carte.carte_chargee)
        return;
    TForm_rot& dialogue = dialogues_.rot;
    dialogue.ouvrir();
    // Each angle change rotates the picture and asks for a frame, live; the connection lasts only
    // while the dialog runs.
    const QMetaObject::Connection lien = connect(&dialogue, &TForm_rot::angle_change, this, [this](double angle) {
        tourner_carte(carte, angle);
        demander_image();
    });
    const int resultat = interactions_.executer(dialogue);
    disconnect(lien);
    // Any result but OK undoes the live rotation with restaurer_carte and redraws.
    if (resultat != resultat_ok) {
        restaurer_carte(carte);
        demander_image();
    }
}

void TForm1::touche_carte(int touche)
{
    const auto defiler = [this](t_fleche fleche) {
        // Scrolling takes the buffer's size, the client area with the status strip.
        faire_defiler_carte(carte, programme_.vue, fleche, tampon_radar.width(), tampon_radar.height());
    };
    switch (touche) {
    case Qt::Key_F1: afficher(); break;
    case Qt::Key_F2: fixer(); break;
    case Qt::Key_F3: recentrer(); break;
    case Qt::Key_Left: defiler(t_fleche::gauche); break;
    case Qt::Key_Up: defiler(t_fleche::haut); break;
    case Qt::Key_Right: defiler(t_fleche::droite); break;
    case Qt::Key_Down: defiler(t_fleche::bas); break;
    default: break;
    }
}
