/*
 * Creates the program's windows, wires them together and shows the two main ones. The windows are
 * owned by t_fenetres through unique_ptr. The dialogs are made first, because the editor and the
 * radar hold references to them. Qt signals then connect the editor and the radar in both
 * directions. creer_fenetres must run before ouvrir_arguments or terminer, since both go through
 * form_secteur or every window pointer. terminer hides each window and asks the event loop to
 * stop; the windows themselves live until t_fenetres is destroyed.
 */
#include "app/fenetres.h"

#include "fenetres/communes/fenetre_choix.h"
#include "fenetres/communes/fenetre_couleur.h"
#include "fenetres/communes/fenetre_info.h"
#include "fenetres/communes/fenetre_message.h"
#include "fenetres/communes/fenetre_message2.h"
#include "fenetres/communes/programme.h"
#include "fenetres/editeur/fenetre_coord.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_centrer.h"
#include "fenetres/radar/fenetre_radar.h"
#include "fenetres/radar/fenetre_range.h"
#include "fenetres/radar/fenetre_rot.h"

#include "reglages/texte_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace {

// show makes the window visible and raise brings an already shown window to the front.
void montrer(QWidget& fenetre)
{
    fenetre.show();
    fenetre.raise();
}

// The editor and the radar meet here: a click on the radar goes to the
// editor, the editor's line capture to the radar.
void brancher(t_fenetres& f)
{
    TForm_secteur* editeur = f.form_secteur.get();
    TForm1* radar = f.form1.get();
    // The radar is the connection's context object, so the connection is dropped if the radar is
    // destroyed first.
    QObject::connect(editeur, &TForm_secteur::radar_demande, radar, [radar] { montrer(*radar); });
    QObject::connect(editeur, &TForm_secteur::version_demandee, f.form_info.get(),
                     [info = f.form_info.get()] { montrer(*info); });
    // The lambda keeps a reference to f, so f must outlive the editor; in main, f owns the editor,
    // so this holds.
    QObject::connect(editeur, &TForm_secteur::fin_demandee, editeur, [&f] { terminer(f); });
    QObject::connect(editeur, &TForm_secteur::saisie_lignes_demandee, radar, &TForm1::saisir_lignes);
    QObject::connect(radar, &TForm1::clic_gauche, editeur, &TForm_secteur::noter_point_clic);
    QObject::connect(radar, &TForm1::touche_trouvee, editeur, &TForm_secteur::choisir_touche);
    QObject::connect(radar, &TForm1::ligne_touchee, editeur, &TForm_secteur::montrer_ligne_touchee);
    QObject::connect(radar, &TForm1::nom_pointe, editeur, &TForm_secteur::noter_nom_pointe);
    QObject::connect(radar, &TForm1::segments_saisis, editeur, &TForm_secteur::noter_segments_saisis);
    QObject::connect(editeur, &TForm_secteur::position_prise_annoncee, radar, &TForm1::montrer_position_prise);
    radar->ranger_a_droite_de(*editeur);
}

} // namespace

// Defaulted here rather than in the header, so each unique_ptr is destroyed where its window type
// is complete.
t_fenetres::t_fenetres() = default;
t_fenetres::~t_fenetres() = default;

// Returns non-owning pointers; all of them are null until creer_fenetres has run.
std::vector<QWidget*> t_fenetres::dans_l_ordre() const
{
    return {form_secteur.get(), form_message.get(), form1.get(),         form_range.get(),
            form_couleur.get(), form_centrer.get(), form_message2.get(), form_choix.get(),
            form_coord.get(),   form_rot.get(),     form_info.get()};
}

// The order matters: the editor and the radar take the dialogs by reference, so those must exist
// first, and form_choix is shared by both.
void creer_fenetres(t_fenetres& f, t_programme& programme, t_interactions& interactions)
{
    f.form_message = std::make_unique<TForm_message>();
    f.form_range = std::make_unique<TForm_range>();
    f.form_couleur = std::make_unique<Tform_couleur>(programme, interactions);
    f.form_centrer = std::make_unique<TForm_centrer>();
    f.form_message2 = std::make_unique<TForm_message2>();
    f.form_choix = std::make_unique<TForm_choix>();
    f.form_coord = std::make_unique<TForm_coord>();
    f.form_rot = std::make_unique<TForm_rot>();
    f.form_info = std::make_unique<TForm_info>();
    // The editor gets the message, second message, choice and coordinate dialogs.
    f.form_secteur = std::make_unique<TForm_secteur>(
        programme, t_dialogues_editeur{*f.form_message, *f.form_message2, *f.form_choix, *f.form_coord}, interactions);
    // The radar gets the range, colour, centring, rotation and choice dialogs.
    f.form1 = std::make_unique<TForm1>(
        programme, t_dialogues_radar{*f.form_range, *f.form_couleur, *f.form_centrer, *f.form_rot, *f.form_choix},
        interactions);
    // Wired before either window is shown, so no early signal is lost.
    brancher(f);
    // 100 nautical miles fill the editor's client height at the start.
    programme.vue.echelle = static_cast<float>(f.form_secteur->hauteur_client()) / 100.0f;
    f.form_secteur->show();
    f.form1->show();
}

// arguments is the full list, as from QCoreApplication::arguments, with the program's name at
// index 0.
void ouvrir_arguments(t_fenetres& fenetres, const QStringList& arguments)
{
    // With no word after the program's name, nothing is opened.
    if (arguments.size() < 2)
        return;
    // Only index 1 is used; it is given native separators before being turned into a path.
    fenetres.form_secteur->ouvrir_secteur(vers_chemin(QDir::toNativeSeparators(arguments.at(1))));
}

void terminer(t_fenetres& fenetres)
{
    // Windows are hidden in dans_l_ordre order, not destroyed.
    for (QWidget* w : fenetres.dans_l_ordre())
        w->hide();
    // This ends exec in main, which relies on this call because quitting on the last closed window
    // is turned off there.
    QCoreApplication::quit();
}
