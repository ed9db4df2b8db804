/*
 * Drives the editor's three edit modes (modify, add, delete) from three checkable buttons and
 * turns the edit boxes into changes applied to the document. Pressing a button disables the other
 * two, leaves ground-map mode, shows the mode's caption and the validate button, and fin_mode
 * undoes all of that. valider runs the path of each mode flag that is set; each path asks an
 * editor function to prepare the change from the sector, the window state and the boxes, shows its
 * messages, applies the change, then ends the mode. Clicks on position boxes fill them from the
 * position taken on the radar, and clicks on info boxes select the line that info came from.
 */
#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/ajout.h"
#include "editor/document.h"
#include "editor/modification.h"
#include "editor/portees.h"
#include "editor/prise_position.h"
#include "editor/renommage.h"
#include "editor/suppression.h"
#include "fenetres/communes/fenetre_message2.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/programme.h"
#include "model/coord.h"
#include "radar/vue.h"
#include "reglages/texte_qt.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// The colour of a box's background as the colour texts write it.
std::int32_t valeur_couleur(const QColor& c)
{
    // Red goes in the low byte, green in bits 8 to 15 and blue in bits 16 to 23, so (255,0,0)
    // gives 255 and (0,0,255) gives 16711680.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
                                     static_cast<std::uint32_t>(c.blue()) << 16);
}

} // namespace

// Box k of boites_info is bound to info slot k; montrer_infos pairs boites[k] with textes[k] the
// same way, so both must list the boxes in the same order.
void TForm_secteur::construire_edition()
{
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm_secteur::mode_modifier);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm_secteur::mode_ajouter);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm_secteur::mode_supprimer);
    connect(Button_valid, &QPushButton::clicked, this, &TForm_secteur::valider);
    // While in ground-map mode, any selection change ends whichever edit mode is on.
    connect(&document_, &t_document::selection_changee, this, &TForm_secteur::suivre_carte_sol);
    for (QLineEdit* e : {Edit_lat1, Edit_long1, Edit_lat2, Edit_long2})
        e->installEventFilter(this);
    const auto boites = boites_info();
    for (std::size_t k = 0; k < std::size(boites); ++k) {
        boites[k]->installEventFilter(this);
        // The value typed goes straight into its line.
        connect(boites[k], &QLineEdit::textChanged, this,
                [this, k](const QString& texte) { document_.ecrire_info(k, depuis_qt(texte)); });
    }
}

// Runs for every box given installEventFilter in construire_edition.
bool TForm_secteur::eventFilter(QObject* objet, QEvent* event)
{
    // echap_recherche gets the first look at every event, and any event it consumes goes no
    // further.
    if (echap_recherche(objet, event))
        return true;
    // Only mouse presses are handled here; every other event goes on to the base filter.
    if (event->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(objet, event);
    // The latitude and longitude boxes of one end share a position number: 1 for the start, 2 for
    // the end. The controller boxes pass 3 and 4, which pointer_controle then uses as info
    // indices.
    if (objet == Edit_lat1 || objet == Edit_long1)
        pointer_position(1);
    else if (objet == Edit_lat2 || objet == Edit_long2)
        pointer_position(2);
    else if (objet == Edit_latctrl)
        pointer_controle(3);
    else if (objet == Edit_longctrl)
        pointer_controle(4);
    else {
        const auto boites = boites_info();
        for (std::size_t k = 0; k < std::size(boites); ++k)
            if (objet == boites[k])
                cliquer_info(k);
    }
    // The box still takes the click.
    return QMainWindow::eventFilter(objet, event);
}

// enfonce is the button's new checked state: true when pressed, false when released.
void TForm_secteur::mode_modifier(bool enfonce)
{
    if (!enfonce) {
        fin_mode(SpeedButton1, etat.mode_modification);
        return;
    }
    SpeedButton2->setEnabled(false);
    SpeedButton3->setEnabled(false);
    // Ground-map mode is left before the mode flag is set.
    quitter_carte_sol();
    Label_avert->setText(QStringLiteral("MODIFICATION"));
    etat.mode_modification = true;
    // Modify and add turn pointing on; delete never calls noter_pointage when it starts, so
    // pointing stays off in that mode.
    noter_pointage();
    Button_valid->show();
}

void TForm_secteur::mode_ajouter(bool enfonce)
{
    if (!enfonce) {
        fin_mode(SpeedButton2, etat.mode_ajout);
        return;
    }
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    quitter_carte_sol();
    Label_avert->setText(QStringLiteral("AJOUT"));
    etat.mode_ajout = true;
    noter_pointage();
    Button_valid->show();
    // In the GEO section the first three id boxes keep their text; in every other section they
    // start empty.
    const int code = code_de(etat.section_courante);
    if (code != code_geo)
        for (QLineEdit* e : {Edit_id1, Edit_id2, Edit_id3})
            e->clear();
    for (QLineEdit* e : {Edit_id4, Edit_lat1, Edit_long1, Edit_lat2, Edit_long2, Edit_comment})
        e->clear();
    // In the route and GEO sections the clicks on the radar draw the lines.
    emit saisie_lignes_demandee(code >= premier_code_route && code <= code_geo);
}

void TForm_secteur::mode_supprimer(bool enfonce)
{
    if (!enfonce) {
        fin_mode(SpeedButton3, etat.mode_suppression);
        return;
    }
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);
    quitter_carte_sol();
    Label_avert->setText(QStringLiteral("SUPPRESSION"));
    etat.mode_suppression = true;
    Button_valid->show();
}

// Ends the mode of one button and restores the state it had before it was pressed.
void TForm_secteur::fin_mode(QToolButton* bouton, bool& mode)
{
    {
        // Blocking the signal keeps the unchecking from calling the mode handler again with
        // enfonce false, which would run fin_mode a second time.
        const QSignalBlocker bloque(bouton);
        bouton->setChecked(false);
    }
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        if (b != bouton)
            b->setEnabled(true);
    Label_avert->clear();
    // The flag is cleared before noter_pointage, so the shared pointing flag sees the mode already
    // off.
    mode = false;
    noter_pointage();
    Button_valid->hide();
    // Only the add mode started line drawing on the radar, so only it stops it.
    if (bouton == SpeedButton2)
        emit saisie_lignes_demandee(false);
}

void TForm_secteur::quitter_carte_sol()
{
    if (!etat.mode_carte_sol)
        return;
    // The flag is cleared before the announcement, so if the announcement reaches
    // suivre_carte_sol, that method returns at once.
    etat.mode_carte_sol = false;
    document_.annoncer_selection();
}

void TForm_secteur::suivre_carte_sol()
{
    if (!etat.mode_carte_sol)
        return;
    if (etat.mode_modification)
        fin_mode(SpeedButton1, etat.mode_modification);
    if (etat.mode_ajout)
        fin_mode(SpeedButton2, etat.mode_ajout);
    if (etat.mode_suppression)
        fin_mode(SpeedButton3, etat.mode_suppression);
}

void TForm_secteur::noter_pointage()
{
    // Pointing is on while modifying or adding, and the prompt is refreshed to match.
    programme_.partage.pointage = etat.mode_modification || etat.mode_ajout;
    annoncer_position_prise();
}

void TForm_secteur::valider()
{
    // A refused change still ends its mode; only cancelling the rename question leaves the modify
    // mode on.
    if (etat.mode_modification)
        valider_modification();
    if (etat.mode_ajout)
        valider_ajout();
    if (etat.mode_suppression)
        valider_suppression();
}

// Copies the boxes as they are now, with id3's background colour packed by valeur_couleur.
t_champs_edition TForm_secteur::champs_edition() const
{
    t_champs_edition c;
    c.id1 = depuis_qt(Edit_id1->text());
    c.id2 = depuis_qt(Edit_id2->text());
    c.id3 = depuis_qt(Edit_id3->text());
    c.id4 = depuis_qt(Edit_id4->text());
    c.lat1 = depuis_qt(Edit_lat1->text());
    c.long1 = depuis_qt(Edit_long1->text());
    c.lat2 = depuis_qt(Edit_lat2->text());
    c.long2 = depuis_qt(Edit_long2->text());
    c.commentaire = depuis_qt(Edit_comment->text());
    c.couleur_id3 = valeur_couleur(Edit_id3->palette().color(QPalette::Base));
    return c;
}

void TForm_secteur::montrer_messages(const std::vector<std::string>& messages)
{
    for (const std::string& m : messages)
        interactions_.informer(this, vers_qt(m));
}

void TForm_secteur::valider_modification()
{
    const t_modification m = preparer_modification(document_.secteur(), etat, champs_edition());
    montrer_messages(m.messages);
    // Nothing is applied when the preparation refuses, but its messages are still shown.
    if (!m.refuse) {
        if (!modifier_en_renommant(m))
            return;
        // The element as its line now says, the view where it was.
        montrer_pas(m.index_ligne);
    }
    fin_mode(SpeedButton1, etat.mode_modification);
}

// Returns false only when the user cancels the rename question. With no rename to offer, the
// change is applied as it stands.
bool TForm_secteur::modifier_en_renommant(const t_modification& m)
{
    const std::optional<t_renommage> r = renommage_de(document_.secteur(), etat, m);
    if (!r) {
        document_.modifier(etat, m);
        return true;
    }
    const QString ancien = vers_qt(r->ancien);
    // One line gives the singular question; for example 3 lines give "3 lignes nomment X : les
    // renommer aussi ?".
    const QString question =
        r->lignes.size() == 1
            ? QStringLiteral("1 ligne nomme %1 : la renommer aussi ?").arg(ancien)
            : QStringLiteral("%1 lignes nomment %2 : les renommer aussi ?").arg(r->lignes.size()).arg(ancien);
    switch (interactions_.demander(this, question)) {
    case t_reponse::oui: document_.modifier_et_renommer(etat, m, *r); return true;
    case t_reponse::non: document_.modifier(etat, m); return true;
    case t_reponse::annuler: return false;
    }
    return false;
}

void TForm_secteur::valider_ajout()
{
    const t_ajout a = preparer_ajout(document_.secteur(), etat, champs_edition(), segments_saisis_);
    montrer_messages(a.messages);
    if (!a.refuse) {
        // garder_vue_ is true only around the display and selection calls that follow, then is
        // reset.
        document_.ajouter(a, code_de(etat.section_courante));
        // The new element is shown, the view kept where the user works.
        garder_vue_ = true;
        afficher_ligne(static_cast<int>(a.point_insertion));
        selectionner_ligne(static_cast<std::ptrdiff_t>(a.point_insertion));
        garder_vue_ = false;
    }
    fin_mode(SpeedButton2, etat.mode_ajout);
}

// With no line chosen in the text list, the only effect is the end of the mode.
void TForm_secteur::valider_suppression()
{
    const t_texte& texte = document_.secteur().texte_secteur;
    const QModelIndex choisie = ListBox3->currentIndex();
    const int code = code_de(etat.section_courante);
    if (choisie.isValid()) {
        const auto ligne = static_cast<std::size_t>(choisie.row());
        bool route_entiere = false;
        // Only when suppression_demande_route says so is the user asked whether to delete the
        // whole element of the section.
        if (suppression_demande_route(texte, code, ligne)) {
            TForm_message2& question = dialogues_.message2;
            question.setWindowTitle(QStringLiteral("suppression"));
            question.Label1->setText(QStringLiteral("Voulez vous supprimer le") +
                                     vers_qt(programme_.parametres.noms_sections[static_cast<std::size_t>(code)]) +
                                     QStringLiteral(" en entier ?"));
            route_entiere = interactions_.executer(question) == resultat_ok;
        }
        const t_suppression r = preparer_suppression(texte, code, ligne, route_entiere);
        // A preparation that removes no line leaves the document, the selection and the list
        // alone.
        if (r.nombre > 0) {
            document_.supprimer(r, code);
            // The row at the same index is selected again and the section's element list is
            // rebuilt after the lines are removed.
            selectionner_ligne(static_cast<std::ptrdiff_t>(ligne));
            remplir_liste(code);
        }
    }
    fin_mode(SpeedButton3, etat.mode_suppression);
}

void TForm_secteur::pointer_position(int position)
{
    // prendre_position gives nothing when no position applies to the mode or section, and then the
    // boxes are left alone.
    const auto textes = prendre_position(position_prise_, code_de(etat.section_courante), etat.mode_modification,
                                         etat.mode_ajout, position, nom_pointe_);
    if (!textes)
        return;
    (position == 1 ? Edit_lat1 : Edit_lat2)->setText(vers_qt(textes->lat));
    (position == 1 ? Edit_long1 : Edit_long2)->setText(vers_qt(textes->lon));
    annoncer_position_prise();
}

void TForm_secteur::annoncer_position_prise()
{
    emit position_prise_annoncee(vers_qt(annonce_position_prise(position_prise_, code_de(etat.section_courante),
                                                                etat.mode_modification, etat.mode_ajout, nom_pointe_)));
}

// info_lignes holds 1-based line numbers, so 1 is subtracted; a stored 0 gives -1, which
// selectionner_ligne treats as no line. The section is then left with code_aucune.
void TForm_secteur::cliquer_info(std::size_t k)
{
    selectionner_ligne(static_cast<std::ptrdiff_t>(document_.secteur().info_lignes[k]) - 1);
    remplir_liste(code_aucune);
}

// Works only on a loaded sector. The info's line is shown first, then a taken position is offered
// as the controller's place.
void TForm_secteur::pointer_controle(std::size_t k)
{
    if (!document_.secteur().secteur_charge)
        return;
    cliquer_info(k);
    if (!position_prise_)
        return;
    const QString question = QStringLiteral("voulez vous modifier la position du contrôle?");
    bool oui = false;
    // Box 3 asks through the two-button message window; box 4 uses a plain confirmation.
    if (k == 3) {
        TForm_message2& m = dialogues_.message2;
        m.Label1->setText(question);
        oui = interactions_.executer(m) == resultat_ok;
    } else {
        oui = interactions_.confirmer(this, question);
    }
    if (!oui)
        return;
    document_.placer_controleur(ecrire_coord(*position_prise_));
    // The taken position is used up, so placing the controller again needs a new click on the
    // radar.
    position_prise_.reset();
    annoncer_position_prise();
}

void TForm_secteur::noter_point_clic(t_pixel point)
{
    // The pixel is turned back into a position through the inverse of the current view's
    // projection.
    position_prise_ = projeter_inverse(programme_.vue, point);
}

void TForm_secteur::choisir_touche(const std::optional<t_touche>& touche)
{
    nom_pointe_ = touche ? montrer_touche(*touche) : std::string();
    annoncer_position_prise();
}

void TForm_secteur::montrer_ligne_touchee(std::size_t ligne)
{
    montrer_ligne_texte(static_cast<std::int32_t>(ligne) + 1);
}

void TForm_secteur::noter_nom_pointe(const std::string& nom)
{
    nom_pointe_ = nom;
    annoncer_position_prise();
}

void TForm_secteur::noter_segments_saisis(const std::vector<t_segment>& segments)
{
    segments_saisis_ = segments;
}
