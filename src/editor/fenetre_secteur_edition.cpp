/*
 * Runs the editing side of the sector window: the modify, add and delete mode buttons, the
 * validate button, and clicks in the coordinate and INFO boxes. Pressing a mode button sets its
 * flag in `etat`, disables the other two buttons and shows the validate button. `valider` then
 * passes the field contents to the prepare function for that mode and shows its messages. If the
 * change is accepted, the prior state is captured in a `t_avant` before the change is applied, so
 * the undo step recorded afterwards can restore it. Ending the mode through `fin_mode` restores
 * the buttons. The `sans_pas_` flag, shared with the INFO box handlers, lets one action write
 * several boxes and still record a single step.
 */
#include "editor/fenetre_secteur.h"

#include "app/fenetre_message2.h"
#include "app/fenetres.h"
#include "app/interactions.h"
#include "app/programme.h"
#include "editor/ajout.h"
#include "editor/modele_texte.h"
#include "editor/modification.h"
#include "editor/pointage_editeur.h"
#include "editor/portees.h"
#include "editor/suppression.h"
#include "model/coord.h"
#include "radar/fenetre_radar.h"
#include "reglages/texte_qt.h"
#include "sctfile/lecteur.h"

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
    // Red goes in the low byte, green in the next and blue in the third; for example pure red
    // (255, 0, 0) gives 255 and pure blue gives 255 << 16 = 16711680.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
                                     static_cast<std::uint32_t>(c.blue()) << 16);
}

} // namespace

void TForm_secteur::construire_edition()
{
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm_secteur::mode_modifier);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm_secteur::mode_ajouter);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm_secteur::mode_supprimer);
    connect(Button_valid, &QPushButton::clicked, this, &TForm_secteur::valider);
    for (QLineEdit* e : {Edit_lat1, Edit_long1, Edit_lat2, Edit_long2})
        e->installEventFilter(this);
    const auto boites = boites_info();
    for (std::size_t k = 0; k < std::size(boites); ++k) {
        boites[k]->installEventFilter(this);
        // Typed or set by the program, the value goes straight into its line.
        connect(boites[k], &QLineEdit::textChanged, this, [this, k](const QString& texte) {
            t_secteur& s = programme_.secteur;
            const std::optional<t_portee> portee = portee_info(s, k);
            if (!portee)
                return;
            std::optional<t_avant> avant;
            if (!sans_pas_)
                avant.emplace(s, *portee);
            // The text model is told about the line only when the write returns a line index.
            if (const auto i = ecrire_valeur_info(s.texte_secteur, s.info_lignes, k, depuis_qt(texte)))
                modele_texte_->ligne_changee(static_cast<int>(*i));
            if (avant)
                noter_pas(std::move(*avant), "modification INFO", std::nullopt, true);
        });
    }
}

bool TForm_secteur::eventFilter(QObject* objet, QEvent* event)
{
    // Only mouse presses are handled here; every other event goes straight to the base filter.
    if (event->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(objet, event);
    // Either latitude or longitude box of a point takes that point's position from the radar
    // click. The control boxes pass 3 or 4, which `pointer_controle` uses both as the INFO index
    // and to choose how it asks.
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

void TForm_secteur::mode_modifier(bool enfonce)
{
    if (!enfonce) {
        fin_mode(SpeedButton1, etat.mode_modification);
        return;
    }
    SpeedButton2->setEnabled(false);
    SpeedButton3->setEnabled(false);
    Label_avert->setText(QStringLiteral("MODIFICATION"));
    etat.mode_modification = true;
    Button_valid->show();
}

void TForm_secteur::mode_ajouter(bool enfonce)
{
    t_etat_radar& radar = fenetres_.form1->etat;
    if (!enfonce) {
        fin_mode(SpeedButton2, etat.mode_ajout);
        return;
    }
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    Label_avert->setText(QStringLiteral("AJOUT"));
    etat.mode_ajout = true;
    Button_valid->show();
    // In the route and GEO sections the clicks on the radar draw the lines.
    const int code = etat.section_courante;
    // Codes 6 to 13 cover the seven route sections and GEO. There, radar clicks draw segments, and
    // the segments from any earlier addition are cleared first.
    const bool lignes = code >= premier_code_route && code <= code_geo;
    radar.saisie_lignes = lignes;
    fenetres_.form1->segment_ouvert = lignes;
    if (lignes)
        radar.segments_saisis.clear();
    // Outside section GEO the three identifier boxes are emptied too; in GEO they keep what they
    // hold.
    if (code != code_geo)
        for (QLineEdit* e : {Edit_id1, Edit_id2, Edit_id3})
            e->clear();
    for (QLineEdit* e : {Edit_id4, Edit_lat1, Edit_long1, Edit_lat2, Edit_long2, Edit_comment})
        e->clear();
    redessiner_radar();
}

void TForm_secteur::mode_supprimer(bool enfonce)
{
    if (!enfonce) {
        fin_mode(SpeedButton3, etat.mode_suppression);
        return;
    }
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);
    Label_avert->setText(QStringLiteral("SUPPRESSION"));
    etat.mode_suppression = true;
    Button_valid->show();
}

void TForm_secteur::fin_mode(QToolButton* bouton, bool& mode)
{
    {
        // Signals are blocked so that unchecking the button does not call its mode slot with
        // `false`, which would run `fin_mode` a second time.
        const QSignalBlocker bloque(bouton);
        bouton->setChecked(false);
    }
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        if (b != bouton)
            b->setEnabled(true);
    Label_avert->clear();
    mode = false;
    Button_valid->hide();
    // Only the add mode turns on radar line entry, so only that mode has to turn it off and
    // redraw.
    if (bouton == SpeedButton2) {
        fenetres_.form1->etat.saisie_lignes = false;
        fenetres_.form1->segment_ouvert = false;
        redessiner_radar();
    }
}

void TForm_secteur::valider()
{
    if (etat.mode_modification)
        valider_modification();
    if (etat.mode_ajout)
        valider_ajout();
    if (etat.mode_suppression)
        valider_suppression();
}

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
    // The background colour of the third identifier box is sent as the packed value made by
    // `valeur_couleur`.
    c.couleur_id3 = valeur_couleur(Edit_id3->palette().color(QPalette::Base));
    return c;
}

void TForm_secteur::montrer_messages(const std::vector<std::string>& messages)
{
    for (const std::string& m : messages)
        interactions_.informer(this, vers_qt(m));
}

void TForm_secteur::relire_texte()
{
    // Reads the whole sector again from its text. The text model, the error lines, both window
    // titles and the radar then follow the new read, and the read errors are shown last.
    t_programme& p = programme_;
    t_progression_muette progression;
    const t_resultat_lecture lecture = lire_secteur(p.secteur, progression);
    regler_vue_apres_lecture(p.vue, lecture);
    modele_texte_->recharger();
    montrer_lignes_erreur();
    setWindowTitle(vers_qt(lecture.titres.secteur));
    fenetres_.form1->setWindowTitle(vers_qt(lecture.titres.radar));
    redessiner_radar();
    montrer_erreurs_lecture();
}

void TForm_secteur::valider_modification()
{
    t_secteur& s = programme_.secteur;
    const t_modification m = preparer_modification(s, etat, champs_edition());
    montrer_messages(m.messages);
    if (!m.refuse) {
        // The prior state and the window state are both taken before the change is applied. The
        // window state goes into the step only when the change forces a re-read.
        t_avant avant(s, portee_modification(etat, m));
        std::vector<std::string> fenetre = etat_fenetre();
        appliquer_modification(s, etat, m);
        modele_texte_->ligne_changee(static_cast<int>(m.index_ligne));
        if (m.relire)
            relire_texte();
        noter_pas(std::move(avant), nom_pas("modification", etat.section_courante),
                  m.relire ? std::optional(std::move(fenetre)) : std::nullopt);
        // After a re-read the changed line is shown and selected again, since the view was
        // rebuilt.
        if (m.relire) {
            afficher_ligne(static_cast<int>(m.index_ligne));
            selectionner_ligne(static_cast<std::ptrdiff_t>(m.index_ligne));
        }
    }
    // The mode ends whether the change was refused or applied.
    fin_mode(SpeedButton1, etat.mode_modification);
}

void TForm_secteur::valider_ajout()
{
    t_secteur& s = programme_.secteur;
    const t_ajout a = preparer_ajout(s, etat, champs_edition(), fenetres_.form1->etat.segments_saisis);
    montrer_messages(a.messages);
    if (!a.refuse) {
        t_avant avant(s, portee_ajout(s.texte_secteur, a));
        std::vector<std::string> fenetre = etat_fenetre();
        // An addition always re-reads the text, then shows and selects the line at its insertion
        // point.
        appliquer_ajout(s.texte_secteur, a);
        relire_texte();
        noter_pas(std::move(avant), nom_pas("ajout", etat.section_courante), std::move(fenetre));
        afficher_ligne(static_cast<int>(a.point_insertion));
        selectionner_ligne(static_cast<std::ptrdiff_t>(a.point_insertion));
    }
    fin_mode(SpeedButton2, etat.mode_ajout);
}

void TForm_secteur::valider_suppression()
{
    t_secteur& s = programme_.secteur;
    const QModelIndex choisie = ListBox3->currentIndex();
    const int code = etat.section_courante;
    // Deletion acts on the row selected in `ListBox3`; with no valid selection only the mode ends.
    if (choisie.isValid()) {
        const auto ligne = static_cast<std::size_t>(choisie.row());
        bool route_entiere = false;
        // For some lines the user is asked whether to delete the whole route, and only an OK
        // answer sets `route_entiere`.
        if (suppression_demande_route(s.texte_secteur, code, ligne)) {
            TForm_message2& question = *fenetres_.form_message2;
            question.setWindowTitle(QStringLiteral("suppression"));
            question.Label1->setText(QStringLiteral("Voulez vous supprimer le") +
                                     vers_qt(programme_.parametres.noms_sections[static_cast<std::size_t>(code)]) +
                                     QStringLiteral(" en entier ?"));
            route_entiere = interactions_.executer(question) == resultat_ok;
        }
        const t_suppression r = preparer_suppression(s.texte_secteur, code, ligne, route_entiere);
        // When nothing is to be deleted, no step is recorded and the text is left as is.
        if (r.nombre > 0) {
            t_avant avant(s, portee_suppression(r));
            std::vector<std::string> fenetre = etat_fenetre();
            appliquer_suppression(s.texte_secteur, r);
            relire_texte();
            noter_pas(std::move(avant), nom_pas("suppression", code), std::move(fenetre));
            selectionner_ligne(static_cast<std::ptrdiff_t>(ligne));
            // After the deletion the list is filled again for the same section code.
            remplir_liste(code);
        }
    }
    fin_mode(SpeedButton3, etat.mode_suppression);
}

void TForm_secteur::pointer_position(int position)
{
    const TForm1& radar = *fenetres_.form1;
    // The radar click is projected back to coordinates. `position_pointee` may return nothing for
    // this section and mode, and then the boxes keep their text.
    const t_coord c = projeter_inverse(programme_.vue, radar.etat.point_clic);
    const auto textes =
        position_pointee(etat.section_courante, etat.mode_modification, etat.mode_ajout, position, radar.nom_pointe, c);
    if (!textes)
        return;
    (position == 1 ? Edit_lat1 : Edit_lat2)->setText(vers_qt(textes->lat));
    (position == 1 ? Edit_long1 : Edit_long2)->setText(vers_qt(textes->lon));
}

void TForm_secteur::cliquer_info(std::size_t k)
{
    selectionner_ligne(static_cast<std::ptrdiff_t>(programme_.secteur.info_lignes[k]) - 1);
    remplir_liste(code_aucune);
}

void TForm_secteur::pointer_controle(std::size_t k)
{
    // Without a loaded sector the click does nothing.
    if (!programme_.secteur.secteur_charge)
        return;
    cliquer_info(k);
    const QString question = QStringLiteral("voulez vous modifier la position du contrôle?");
    bool oui = false;
    // Box 3 asks through the shared message dialog and box 4 through a plain confirmation; any
    // other answer than yes leaves everything unchanged.
    if (k == 3) {
        TForm_message2& m = *fenetres_.form_message2;
        m.Label1->setText(question);
        oui = interactions_.executer(m) == resultat_ok;
    } else {
        oui = interactions_.confirmer(this, question);
    }
    if (!oui)
        return;
    const t_texte_coord c = ecrire_coord(projeter_inverse(programme_.vue, fenetres_.form1->etat.point_clic));
    // Both lines undo as one.
    const std::optional<t_portee> portee = portee_controleur(programme_.secteur);
    // One prior state covers both control lines, so a single step undoes the latitude and the
    // longitude together. If no scope is found, the boxes are still written but no step is
    // recorded.
    std::optional<t_avant> avant;
    if (portee)
        avant.emplace(programme_.secteur, *portee);
    // While `sans_pas_` is set, the two `setText` calls fire the box handlers, which write their
    // lines without recording steps of their own.
    sans_pas_ = true;
    Edit_latctrl->setText(vers_qt(c.lat));
    Edit_longctrl->setText(vers_qt(c.lon));
    sans_pas_ = false;
    if (avant)
        noter_pas(std::move(*avant), "position du contr\xF4le");
}
