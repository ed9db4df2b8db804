// The ground map edited on the radar: the "sol" menu, the mouse and keys of
// the map-editing mode, the picture of what is being edited.
#include "dessin_qt/canevas_qt.h"
#include "editor/carte_sol_ecrite.h"
#include "editor/carte_sol_pointage.h"
#include "editor/document.h"
#include "fenetres/communes/fenetre_choix.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/programme.h"
#include "fenetres/radar/fenetre_etiquette.h"
#include "fenetres/radar/fenetre_radar.h"
#include "radar/peintre_sol.h"
#include "radar/pointage_regions.h"
#include "reglages/texte_qt.h"

#include <QAction>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <cstdlib>

namespace {

// A corner or an edge is under the cursor within this many pixels.
constexpr long double tolerance_sommet = demi_carre_sol + 2;
// A dragged corner snaps to another element's corner this near.
constexpr long double tolerance_accroche = 6;
// The button must move this far, in pixels along both axes, before a drag
// starts: a click moves nothing.
constexpr int seuil_glisser = 3;

// Hit tests work on the unrounded projection, so screen points keep fractions instead of whole
// pixels.
t_point_ecran point_de(t_pixel p)
{
    return {static_cast<long double>(p.x), static_cast<long double>(p.y)};
}

// The names alone, in table order; an empty table gives an empty list.
std::vector<std::string> noms_des(const std::vector<t_define>& table)
{
    std::vector<std::string> noms;
    noms.reserve(table.size());
    for (const t_define& d : table)
        noms.push_back(d.nom);
    return noms;
}

} // namespace

void TForm1::construire_menu_sol()
{
    // Only editersol1 is checkable; the other items set a tool or delete the selection.
    sol1 = menuBar()->addMenu(QStringLiteral("sol"));
    sol1->setObjectName(QStringLiteral("sol1"));
    const auto action = [this](const char* nom, const QString& texte) {
        QAction* a = sol1->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };
    editersol1 = action("editersol1", QStringLiteral("éditer la carte au sol"));
    editersol1->setCheckable(true);
    nouvelleregion1 = action("nouvelleregion1", QStringLiteral("nouvelle région"));
    nouvelleetiquette1 = action("nouvelleetiquette1", QStringLiteral("nouvelle étiquette"));
    nouvelleligne1 = action("nouvelleligne1", QStringLiteral("nouvelle ligne"));
    supprimersol1 = action("supprimersol1", QStringLiteral("supprimer"));
    // The keys are the radar's own (keyPressEvent): the menu only shows them.
    for (const auto& [a, touche] : {std::pair{editersol1, Qt::Key_E}, std::pair{supprimersol1, Qt::Key_Delete}}) {
        // With WidgetShortcut the shortcut is live only while the menu widget itself has focus, so
        // on the radar E and Delete reach sol_touche.
        a->setShortcut(QKeySequence(touche));
        a->setShortcutContext(Qt::WidgetShortcut);
    }
    connect(editersol1, &QAction::toggled, this, &TForm1::editer_carte_sol);
    connect(nouvelleregion1, &QAction::triggered, this, &TForm1::nouvelle_region);
    connect(nouvelleetiquette1, &QAction::triggered, this, &TForm1::nouvelle_etiquette);
    connect(nouvelleligne1, &QAction::triggered, this, &TForm1::nouvelle_ligne);
    connect(supprimersol1, &QAction::triggered, this, &TForm1::supprimer_sol);
}

bool TForm1::mode_sol() const
{
    return programme_.document.selection().mode_carte_sol;
}

void TForm1::editer_carte_sol(bool coche)
{
    t_selection& selection = programme_.document.selection();
    // Setting the mode it already holds announces nothing.
    if (selection.mode_carte_sol == coche)
        return;
    selection.mode_carte_sol = coche;
    // The editor ends its modes as it hears of the change.
    programme_.document.annoncer_selection();
}

void TForm1::suivre_mode_sol()
{
    const bool mode = mode_sol();
    if (editersol1->isChecked() != mode) {
        // Blocked so that setting the check mark does not call editer_carte_sol back.
        const QSignalBlocker bloque(editersol1);
        editersol1->setChecked(mode);
    }
    // Leaving the mode resets the whole editing state, keeping only the last region colour so the
    // next region reuses it.
    if (!mode && (sol_.choix || sol_.glisser || !sol_.trace.empty() || sol_.outil != t_outil_sol::choix)) {
        std::string couleur = std::move(sol_.derniere_couleur);
        sol_ = t_etat_sol();
        sol_.derniere_couleur = std::move(couleur);
        panneau3->hide();
    }
}

void TForm1::choisir_outil_sol(t_outil_sol outil)
{
    // Any tool turns the mode on first, through editer_carte_sol. A drag under way is abandoned
    // and a half-drawn trace is thrown away.
    editersol1->setChecked(true);
    if (sol_.glisser)
        abandonner_glisser();
    sol_.trace.clear();
    sol_.outil = outil;
    demander_image();
}

void TForm1::nouvelle_region()
{
    choisir_outil_sol(t_outil_sol::region);
}

void TForm1::nouvelle_etiquette()
{
    choisir_outil_sol(t_outil_sol::etiquette);
}

void TForm1::nouvelle_ligne()
{
    choisir_outil_sol(t_outil_sol::ligne);
}

void TForm1::supprimer_sol()
{
    // Nothing is deleted outside the mode, without a selection, or during a drag.
    if (!mode_sol() || !sol_.choix || sol_.glisser)
        return;
    // A chosen corner deletes only that corner and the element stays selected; otherwise the whole
    // element goes and the selection clears. A refused deletion leaves the selection as it was.
    const t_choix_sol choix = *sol_.choix;
    if (choix.sommet) {
        if (editer_sol(t_suppression_sommet{choix.objet, *choix.sommet}))
            sol_.choix->sommet.reset();
    } else if (editer_sol(t_suppression_objet{choix.objet})) {
        sol_.choix.reset();
    }
    demander_image();
}

t_clic_radar TForm1::clic_radar(t_pixel p) const
{
    return {programme_.vue, p, tampon_radar.width(), tampon_radar.height()};
}

void TForm1::sol_enfonce(t_pixel p)
{
    const t_coord c = projeter_inverse(programme_.vue, p);
    switch (sol_.outil) {
    case t_outil_sol::region:
    // The drawing tools only gather corners here; a double click or Enter ends the trace.
    case t_outil_sol::ligne: sol_.trace.push_back(c); return;
    case t_outil_sol::etiquette: {
        // The tool goes back to selection before the dialog, so one click gives at most one label,
        // whether the dialog is accepted or not.
        sol_.outil = t_outil_sol::choix;
        const std::vector<std::string> couleurs = noms_des(secteur_.liste_define);
        Form_etiquette->ouvrir(QStringLiteral("nouvelle étiquette"), {}, couleurs,
                               couleurs.empty() ? std::string() : couleurs.front());
        if (interactions_.executer(*Form_etiquette) == resultat_ok)
            editer_sol(t_nouveau_label{Form_etiquette->texte(), Form_etiquette->couleur(), c});
        return;
    }
    case t_outil_sol::choix: break;
    }
    t_document& document = programme_.document;
    const t_regions& regions = document.regions().regions(secteur_);
    const t_projecteur projecteur(programme_.vue);
    const t_projection_sol projeter = [&](t_coord x) { return projecteur.sans_arrondi(x); };
    // Arms a drag whose two ends start at the pressed coordinate. It moves nothing until the mouse
    // passes seuil_glisser.
    const auto glisser = [&](t_objet_sol objet, t_prise_sol prise, std::size_t sommet, std::vector<t_coord> sommets) {
        sol_.glisser = t_glisser_sol{objet, prise, sommet, std::move(sommets), c, c};
        sol_.glisser_commence = false;
        sol_.pixel_presse = p;
    };
    // A corner or an edge of the element selected keeps it selected.
    if (sol_.choix) {
        std::vector<t_coord> sommets = sommets_sol(secteur_, regions, sol_.choix->objet);
        // Within tolerance_sommet, that is demi_carre_sol plus 2 pixels, a corner of the selection
        // becomes the chosen corner and is dragged.
        if (const auto k = sommet_touche(sommets, projeter, point_de(p), tolerance_sommet)) {
            sol_.choix->sommet = k;
            glisser(sol_.choix->objet, t_prise_sol::sommet, *k, std::move(sommets));
            return;
        }
        // An edge clears the chosen corner. Only a region starts a whole-element drag from its
        // edge; a line just stays selected.
        if (arete_touchee(sommets, objet_ferme(sol_.choix->objet), projeter, point_de(p), tolerance_sommet)) {
            sol_.choix->sommet.reset();
            if (sol_.choix->objet.genre == t_genre_sol::region)
                glisser(sol_.choix->objet, t_prise_sol::region, 0, std::move(sommets));
            return;
        }
    }
    const t_parametres& parametres = programme_.parametres;
    mesure_texte_qt mesure(parametres.police_ecran, parametres.taille_ecran);
    // Hidden layers are not hit: labels only with a measure, [GEO] lines by their colour entry's
    // visibility, regions by their switch.
    const t_carte_montree carte{.labels = parametres.labels_visibles ? &mesure : nullptr,
                                .geo = parametres.couleurs[entree_couleur(t_section::geo)].visible,
                                .regions = parametres.regions_visibles};
    const auto objet = objet_sol_touche(secteur_, regions, clic_radar(p), montre(document.selection(), programme_.vue),
                                        &document.index_geo(), carte);
    // A click on empty ground clears the selection.
    if (!objet) {
        sol_.choix.reset();
        return;
    }
    // A label drags at once from its position; a region moves as a whole only when pressed again
    // after it was already selected.
    const bool deja = sol_.choix && sol_.choix->objet == *objet;
    sol_.choix = t_choix_sol{*objet, std::nullopt};
    emit ligne_touchee(objet->ligne);
    if (objet->genre == t_genre_sol::label) {
        if (const t_label* l = label_de(regions, objet->ligne))
            glisser(*objet, t_prise_sol::label, 0, {l->position});
    } else if (objet->genre == t_genre_sol::region && deja) {
        glisser(*objet, t_prise_sol::region, 0, sommets_sol(secteur_, regions, *objet));
    }
}

void TForm1::sol_deplace(t_pixel p, bool sans_accroche)
{
    // Moves without a drag armed do nothing here.
    if (!sol_.glisser)
        return;
    if (!sol_.glisser_commence) {
        // Both axes must stay under 3 pixels for the move to be ignored: pressed at (100,100), a
        // move to (102,98) does nothing, (103,100) starts the drag.
        if (std::abs(p.x - sol_.pixel_presse.x) < seuil_glisser && std::abs(p.y - sol_.pixel_presse.y) < seuil_glisser)
            return;
        sol_.glisser_commence = true;
    }
    t_glisser_sol& g = *sol_.glisser;
    g.position = projeter_inverse(programme_.vue, p);
    if (g.prise == t_prise_sol::sommet && !sans_accroche) {
        const t_projecteur projecteur(programme_.vue);
        const t_projection_sol projeter = [&](t_coord x) { return projecteur.sans_arrondi(x); };
        // The snap targets are built once per drag, on its first snapped move, and leave out the
        // dragged region or [GEO] line so a corner does not snap to its own corners.
        if (!sol_.accroches) {
            t_accroche_exclue exclue;
            if (g.objet.genre == t_genre_sol::region)
                exclue.region = g.objet.ligne;
            else
                exclue.ligne_geo = g.objet.ligne;
            const t_bords bords = clic_radar(p).bords;
            t_document& document = programme_.document;
            sol_.accroches.emplace(secteur_, document.regions().regions(secteur_), projeter, exclue, &bords,
                                   &document.index_geo());
        }
        // Within tolerance_accroche, 6 pixels, the corner takes the target's coordinate; with
        // sans_accroche set the raw pointer position stays.
        if (const auto a = sol_.accroches->pres_de(point_de(p), tolerance_accroche))
            g.position = *a;
    }
    montrer_longueurs();
    // The picture under the drag stays: the next frame draws the element
    // over it.
    if (!image_demandee_) {
        // The flag folds many mouse moves into a single frame.
        image_demandee_ = true;
        dessiner_au_prochain_tour();
    }
}

void TForm1::sol_relache()
{
    if (!sol_.glisser)
        return;
    // The drag is moved out before abandonner_glisser resets it. A drag that never passed the
    // threshold edits nothing.
    const t_glisser_sol g = std::move(*sol_.glisser);
    const bool commence = sol_.glisser_commence;
    abandonner_glisser();
    // The text read again after the change: the editor shows the moved
    // element's line again, as the click that chose it did.
    if (commence)
        if (const auto e = edition_du_glisser(g); e && editer_sol(*e))
            emit ligne_touchee(g.objet.ligne);
}

void TForm1::abandonner_glisser()
{
    // Drops the drag with its snap targets and saved background, hides the lengths and asks for a
    // normal frame.
    sol_.glisser.reset();
    sol_.glisser_commence = false;
    sol_.accroches.reset();
    sol_.fond = QImage();
    sol_.fond_valide = false;
    panneau3->hide();
    demander_image();
}

void TForm1::sol_double_clic(t_pixel p)
{
    // With a drawing tool a double click ends the trace, whatever is under it.
    if (sol_.outil == t_outil_sol::region || sol_.outil == t_outil_sol::ligne) {
        terminer_trace();
        return;
    }
    if (sol_.outil != t_outil_sol::choix)
        return;
    const t_regions& regions = programme_.document.regions().regions(secteur_);
    const t_parametres& parametres = programme_.parametres;
    // A label under the cursor opens its editor first, even with nothing selected.
    if (parametres.labels_visibles) {
        mesure_texte_qt mesure(parametres.police_ecran, parametres.taille_ecran);
        if (const auto ligne = label_touche(regions, clic_radar(p), mesure)) {
            editer_label(*ligne);
            return;
        }
    }
    if (!sol_.choix)
        return;
    const t_projecteur projecteur(programme_.vue);
    const t_projection_sol projeter = [&](t_coord x) { return projecteur.sans_arrondi(x); };
    const t_objet_sol objet = sol_.choix->objet;
    const std::vector<t_coord> sommets = sommets_sol(secteur_, regions, objet);
    // On a corner, no new corner.
    if (sommet_touche(sommets, projeter, point_de(p), tolerance_sommet))
        return;
    // On an edge of the selection a corner is inserted and chosen at index arete + 1: on edge 2,
    // between corners 2 and 3, the new corner is number 3.
    if (const auto a = arete_touchee(sommets, objet_ferme(objet), projeter, point_de(p), tolerance_sommet))
        if (editer_sol(t_insertion_sommet{objet, a->arete, a->position}))
            sol_.choix = t_choix_sol{objet, a->arete + 1};
}

void TForm1::editer_label(std::size_t ligne)
{
    const t_regions& regions = programme_.document.regions().regions(secteur_);
    const t_label* l = label_de(regions, ligne);
    // A line that holds no label is ignored.
    if (!l)
        return;
    Form_etiquette->ouvrir(QStringLiteral("étiquette"), l->texte, noms_des(secteur_.liste_define),
                           couleur_du_label(secteur_.texte_secteur, regions, ligne));
    if (interactions_.executer(*Form_etiquette) == resultat_ok)
        editer_sol(t_modification_label{ligne, Form_etiquette->texte(), Form_etiquette->couleur()});
}

std::optional<std::string> TForm1::choisir_couleur(const QString& titre)
{
    TForm_choix& choix = dialogues_.choix;
    // Offers the standard (detail) names and the local (#define) names; cancelling gives nothing.
    choix.preparer(titre, QStringLiteral("définition standart"), noms_des(secteur_.liste_detail),
                   QStringLiteral("définition locale"), noms_des(secteur_.liste_define));
    if (interactions_.executer(choix) != resultat_ok)
        return std::nullopt;
    return choix.choix;
}

void TForm1::terminer_trace()
{
    // The trace is taken and the tool reset before any dialog, so a cancelled dialog also throws
    // away the drawn corners.
    const std::vector<t_coord> sommets = std::move(sol_.trace);
    const t_outil_sol outil = sol_.outil;
    sol_.trace.clear();
    sol_.outil = t_outil_sol::choix;
    demander_image();
    if (outil == t_outil_sol::ligne) {
        // A line takes the selection's current nature; only when it is empty is the user asked.
        std::string nature = programme_.document.selection().nature_courante;
        if (nature.empty()) {
            const auto choisie = choisir_couleur(QStringLiteral("nature de la ligne"));
            if (!choisie)
                return;
            nature = *choisie;
        }
        editer_sol(t_nouvelle_ligne_geo{sommets, nature});
        return;
    }
    if (outil != t_outil_sol::region)
        return;
    // The region colour is the last one used, else the first colour among the sector's regions,
    // else the user's choice.
    std::string couleur = sol_.derniere_couleur;
    if (couleur.empty())
        couleur = premiere_couleur_des_regions(secteur_.texte_secteur, programme_.document.regions().regions(secteur_))
                      .value_or(std::string());
    if (couleur.empty()) {
        const auto choisie = choisir_couleur(QStringLiteral("couleur de la région"));
        if (!choisie)
            return;
        couleur = *choisie;
    }
    QInputDialog nom(this);
    nom.setObjectName(QStringLiteral("nom_region"));
    nom.setWindowTitle(QStringLiteral("nouvelle région"));
    nom.setLabelText(QStringLiteral("nom de la région (facultatif)"));
    nom.setOkButtonText(QStringLiteral("valider"));
    nom.setCancelButtonText(QStringLiteral("annuler"));
    if (interactions_.executer(nom) != QDialog::Accepted)
        return;
    // The name is trimmed and may be empty. The colour is remembered only when the document
    // accepts the region.
    if (editer_sol(t_nouvelle_region{sommets, couleur, depuis_qt(nom.textValue().trimmed())}))
        sol_.derniere_couleur = couleur;
}

bool TForm1::editer_sol(const t_edition_sol& e)
{
    // A refusal text is shown and counts as failure; no text means the change was made.
    if (const auto refus = programme_.document.editer_sol(e)) {
        interactions_.informer(this, vers_qt(*refus));
        return false;
    }
    return true;
}

bool TForm1::sol_touche(int touche)
{
    // E toggles the mode even while it is off; the other keys count only inside it.
    if (touche == Qt::Key_E) {
        editersol1->toggle();
        return true;
    }
    if (!mode_sol())
        return false;
    switch (touche) {
    case Qt::Key_Escape:
        // Escape ends a drag first; with none, it drops the trace and goes back to selection.
        if (sol_.glisser)
            abandonner_glisser();
        else {
            sol_.trace.clear();
            sol_.outil = t_outil_sol::choix;
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (sol_.outil == t_outil_sol::region || sol_.outil == t_outil_sol::ligne)
            terminer_trace();
        // Enter is taken in the mode even with no trace to finish.
        return true;
    case Qt::Key_Delete: supprimer_sol(); return true;
    default: return false;
    }
}

void TForm1::montrer_longueurs()
{
    // One length per edge the drag moves, in metres with one decimal, two spaces apart; no edges
    // hide the panel. A drag must be armed.
    QStringList textes;
    for (const double l : longueurs_glissees(*sol_.glisser))
        textes.push_back(QString::asprintf("%.1f m", l));
    panneau3->setText(textes.join(QStringLiteral("  ")));
    panneau3->setVisible(!textes.isEmpty());
}

void TForm1::peindre_sol(canevas& c)
{
    if (!mode_sol())
        return;
    const t_parametres& parametres = programme_.parametres;
    const std::int32_t couleur = parametres.couleurs[couleur_selection].couleur;
    const t_regions& regions = programme_.document.regions().regions(secteur_);
    t_trace_sol trace;
    // A drag shows only once started; before that the selection is drawn where it stands.
    if (sol_.glisser && sol_.glisser_commence) {
        const t_glisser_sol& g = *sol_.glisser;
        trace = {sommets_glisses(g), objet_ferme(g.objet), true, std::nullopt};
        if (g.prise == t_prise_sol::sommet)
            trace.sommet_choisi = g.sommet;
        // A label moves with its text.
        if (const t_label* l = g.prise == t_prise_sol::label ? label_de(regions, g.objet.ligne) : nullptr) {
            c.nom_police(parametres.police_ecran);
            c.taille_police(parametres.taille_ecran);
            c.couleur_police(couleur);
            c.brosse_vide();
            c.ecrire(projeter(programme_.vue, trace.sommets.front()), l->texte);
        }
    } else if (sol_.choix) {
        const t_objet_sol& objet = sol_.choix->objet;
        if (objet.genre == t_genre_sol::label) {
            if (const t_label* l = label_de(regions, objet.ligne))
                trace.sommets = {l->position};
        } else {
            trace.sommets = sommets_sol(secteur_, regions, objet);
        }
        trace.ferme = objet_ferme(objet);
        trace.sommet_choisi = sol_.choix->sommet;
    }
    peindre_trace_sol(c, programme_.vue, trace, couleur);
    // The trace under way is drawn last, closed only for a region.
    peindre_trace_sol(c, programme_.vue, {sol_.trace, sol_.outil == t_outil_sol::region, true, std::nullopt}, couleur);
}

void TForm1::dessiner_apercu()
{
    // The frame starts from the background saved under the drag, so only the moved element is
    // painted anew.
    tampon_radar = sol_.fond;
    {
        // Scoped so the painting ends before the buffer is shown.
        canevas_qt canevas(tampon_radar);
        peindre_sol(canevas);
    }
    afficher_tampon();
    emit image_dessinee();
}
