/*
 * Keeps the editor's element, segment and text lists in step with the sector: a choice in one list
 * fills the fields and labels, fills or selects entries in the other lists, can move the view
 * centre, and redraws the radar. Each of the five lists runs its handler through a t_suivi_choix,
 * so only a user's choice starts these paths, while selections made here through choisir run
 * nothing. The shared etat holds the current section, element, segment and nature, and the
 * previous element and segment. Text lines are counted from 1 in the sector data and from 0 in
 * ListBox3.
 */
#include "fenetres/editeur/fenetre_secteur.h"

#include "fenetres/communes/couleur_qt.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/programme.h"
#include "fenetres/editeur/fenetre_suivi_choix.h"
#include "model/chaines.h"
#include "radar/dessin_radar.h"
#include "reglages/texte_couleur.h"
#include "reglages/texte_qt.h"
#include "sctfile/format_sct.h"
#include "sctfile/noms_complets.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QToolButton>

namespace {

// A field with no value leaves its box as it was; only the fields that hold a value are written.
void ecrire(QLineEdit* boite, const std::optional<std::string>& texte)
{
    if (texte)
        boite->setText(vers_qt(*texte));
}

} // namespace

void TForm_secteur::suivre_listes()
{
    // Each tracker takes its list as QObject parent, so the list owns it; the lambdas capture
    // this, so they run against this window's etat.
    suivi_elements_ = new t_suivi_choix(ListBox1, [this] { choisir_element(); });
    suivi_segments_ = new t_suivi_choix(ListBox2, [this] { choisir_segment(); });
    suivi_texte_ = new t_suivi_choix(ListBox3, [this] { choisir_ligne_texte(); });
    suivi_sections_ = new t_suivi_choix(ListBox4, [this] { sauter_section(); });
    suivi_erreurs_ = new t_suivi_choix(ListBox5, [this] { sauter_erreur(); });
}

void TForm_secteur::activer_boutons()
{
    // The three buttons stay enabled from the first chosen element on; nothing in these handlers
    // disables them.
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        b->setEnabled(true);
    // An element of the listed section is now the one the edits act on.
    etat.element_choisi = true;
}

// garder_vue_ also keeps the view where it is, whatever element is chosen.
void TForm_secteur::recentrer(t_coord position)
{
    // The map picture fixes the view while it is shown.
    if (!programme_.vue.carte_affichee && !garder_vue_)
        programme_.vue.centre_vue = position;
}

void TForm_secteur::montrer_ligne_texte(std::int32_t ligne)
{
    selectionner_ligne(ligne - 1);
    const QModelIndex choisie = ListBox3->currentIndex();
    Label_lignesecteur->setText(vers_qt(etiquette_texte(choisie.isValid() ? choisie.row() : -1)));
}

void TForm_secteur::choisir_entree_elements(const std::string& texte)
{
    // The entry is compared in the list's display form and case is ignored; the first match wins,
    // and no match clears the selection through choisir(-1).
    const QString cherche = vers_qt(texte_de_liste(texte));
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->text().compare(cherche, Qt::CaseInsensitive) == 0) {
            suivi_elements_->choisir(i);
            return;
        }
    suivi_elements_->choisir(-1);
}

void TForm_secteur::montrer_champs(const t_champs& c)
{
    ecrire(Edit_id1, c.id1);
    ecrire(Edit_id2, c.id2);
    ecrire(Edit_id3, c.id3);
    ecrire(Edit_id4, c.id4);
    ecrire(Edit_lat1, c.lat1);
    ecrire(Edit_long1, c.long1);
    ecrire(Edit_lat2, c.lat2);
    ecrire(Edit_long2, c.long2);
    ecrire(Edit_comment, c.commentaire);
}

void TForm_secteur::montrer_positions(std::int32_t ligne, t_coord point1, t_coord point2)
{
    const t_texte& texte = document_.secteur().texte_secteur;
    const std::string_view texte_ligne = ligne > 0 && static_cast<std::size_t>(ligne) <= texte.size()
                                             ? texte[static_cast<std::size_t>(ligne - 1)]
                                             : std::string_view();
    montrer_champs(champs_positions(texte_ligne, point1, point2));
}

void TForm_secteur::remplir_segments(const std::vector<std::string>& textes)
{
    ListBox2->clear();
    QStringList entrees;
    entrees.reserve(static_cast<qsizetype>(textes.size()));
    for (const std::string& t : textes)
        entrees.push_back(vers_qt(texte_de_liste(t)));
    ListBox2->addItems(entrees);
}

void TForm_secteur::teinter_id3(std::int32_t couleur)
{
    QPalette palette = Edit_id3->palette();
    palette.setColor(QPalette::Base, couleur_qt(couleur));
    Edit_id3->setPalette(palette);
}

void TForm_secteur::choisir_point(std::int32_t index)
{
    const t_secteur& s = document_.secteur();
    // element_courant is recorded even when element_montre finds nothing; the fields and labels
    // then keep what they showed before.
    etat.element_courant = index;
    const auto m = element_montre(s, code_de(etat.section_courante), index);
    if (!m)
        return;
    recentrer(m->centre);
    Label_ligne->setText(vers_qt(etiquette_ligne(m->ligne)));
    montrer_champs(m->champs);
}

void TForm_secteur::choisir_route(std::int32_t index)
{
    const t_secteur& s = document_.secteur();
    etat.element_courant = index;
    // No segment of this route is chosen yet.
    etat.segment_choisi = false;
    // route_courante reads etat, so element_courant must be set first.
    const ROUTE* r = route_courante(s, etat);
    if (!r)
        return;
    Edit_id1->setText(vers_qt(nom_montre(s, etat.section_courante, *r)));
    Label_ligne->setText(vers_qt(etiquette_ligne(r->ligne)));
    remplir_segments(textes_segments(*r));
}

void TForm_secteur::choisir_nature(const std::string& nature)
{
    // With no colour, the id2 and id3 boxes keep their previous content.
    const t_nature_montree montree = montrer_nature(document_.secteur(), etat, nature);
    remplir_segments(montree.segments);
    Edit_id1->setText(vers_qt(nature));
    if (!montree.couleur)
        return;
    teinter_id3(*montree.couleur);
    Edit_id3->setText(vers_qt(ecrire_couleur(*montree.couleur)));
    // An index_detail of -1 marks a colour taken from a define.
    Edit_id2->setText(montree.index_detail == -1 ? QStringLiteral("DEFINE") : QStringLiteral("STANDART"));
}

bool TForm_secteur::montrer_define(std::int32_t index)
{
    const std::vector<t_define>& defines = document_.secteur().liste_define;
    // An index out of range returns false and writes nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= defines.size())
        return false;
    const t_define& d = defines[static_cast<std::size_t>(index)];
    Edit_id1->setText(vers_qt(d.nom));
    Edit_id3->setText(vers_qt(d.valeur));
    // The value is read trimmed. When it is not a colour, the name and value stay shown, the box
    // is not tinted and false tells the caller to stop.
    const auto couleur = lire_couleur(rogner(d.valeur));
    if (!couleur) {
        interactions_.informer(this, QStringLiteral("La couleur « %1 » du define %2 n'est ni un nom de couleur ni "
                                                    "un nombre : elle ne peut pas être affichée.")
                                         .arg(vers_qt(texte_de_liste(d.valeur)), vers_qt(texte_de_liste(d.nom))));
        return false;
    }
    teinter_id3(*couleur);
    return true;
}

void TForm_secteur::choisir_element()
{
    // rang is -1 when the list has no current entry.
    const int rang = ListBox1->currentRow();
    if (rang < 0)
        return;
    const std::string texte = depuis_qt(ListBox1->item(rang)->text());
    const int code = code_de(etat.section_courante);
    // Saved before the handlers below change element_courant.
    etat.element_precedent = etat.element_courant;
    activer_boutons();
    // Point sections: runways are listed in table order, so the row is the index; the other lists
    // are by name, so the first element with that text in etat.liste_affichage is taken.
    if (code >= 1 && code <= code_runway) {
        choisir_point(code == code_runway ? rang : premiere_entree(etat.liste_affichage, texte));
        if (const auto m = element_montre(document_.secteur(), code, etat.element_courant))
            montrer_ligne_texte(m->ligne);
    } else if (est_code_route(code)) {
        Label_ligne2->clear();
        // Positions belong to a segment, chosen later in ListBox2, so the route and geo branches
        // clear them.
        for (QLineEdit* e : {Edit_lat1, Edit_long1, Edit_lat2, Edit_long2})
            e->clear();
        choisir_route(premiere_entree(etat.liste_affichage, texte));
        if (const ROUTE* r = route_courante(document_.secteur(), etat)) {
            if (!r->points.empty())
                recentrer(r->points.front().point1);
            montrer_ligne_texte(r->ligne);
        }
    } else if (code == code_geo) {
        Label_ligne2->clear();
        for (QLineEdit* e : {Edit_lat1, Edit_long1, Edit_lat2, Edit_long2})
            e->clear();
        const std::int32_t i = premiere_entree(etat.liste_affichage, texte);
        // When the nature is found (i >= 0), its stored spelling from liste_affichage is used
        // rather than the list's display text.
        choisir_nature(i >= 0 ? etat.liste_affichage[static_cast<std::size_t>(i)] : texte);
    } else if (code == code_define) {
        // Defines are in table order, so the row is the index. An unreadable colour returns before
        // the radar is redrawn.
        etat.element_courant = rang;
        if (!montrer_define(rang))
            return;
        const std::int32_t ligne = document_.secteur().liste_define[static_cast<std::size_t>(rang)].ligne;
        montrer_ligne_texte(ligne);
        Label_ligne->setText(vers_qt(etiquette_ligne(ligne)));
    }
    redessiner_radar();
}

void TForm_secteur::choisir_segment_de_route(std::int32_t segment)
{
    const ROUTE* r = route_courante(document_.secteur(), etat);
    // segment_courant is recorded even with no route; an index outside the route's points leaves
    // segment_choisi false and the widgets unchanged.
    etat.segment_courant = segment;
    if (!r)
        return;
    etat.segment_choisi = segment >= 0 && static_cast<std::size_t>(segment) < r->points.size();
    if (!etat.segment_choisi)
        return;
    const t_segment& s = r->points[static_cast<std::size_t>(segment)];
    Label_ligne2->setText(vers_qt(etiquette_ligne(s.ligne)));
    montrer_ligne_texte(s.ligne);
    montrer_positions(s.ligne, s.point1, s.point2);
    // Reselects the row in ListBox2 without running choisir_segment again.
    suivi_segments_->choisir(segment);
}

void TForm_secteur::choisir_ligne_geo(std::int32_t ligne)
{
    const t_secteur& s = document_.secteur();
    etat.segment_courant = ligne;
    etat.segment_choisi = true;
    // The index is not checked here; the caller must pass a valid index into liste_geo.
    const GEO& g = s.liste_geo[static_cast<std::size_t>(ligne)];
    Label_ligne2->setText(vers_qt(etiquette_ligne(g.ligne)));
    montrer_ligne_texte(g.ligne);
    montrer_positions(g.ligne, g.point1, g.point2);
    const std::vector<std::int32_t>& montrees = etat.lignes_geo_affichees.lignes();
    const auto rang = std::ranges::lower_bound(montrees, ligne);
    suivi_segments_->choisir(rang == montrees.end() || *rang != ligne ? -1 : static_cast<int>(rang - montrees.begin()));
}

void TForm_secteur::choisir_segment()
{
    const int rang = ListBox2->currentRow();
    if (rang < 0)
        return;
    etat.segment_precedent = etat.segment_courant;
    const t_secteur& s = document_.secteur();
    if (est_section_route(etat.section_courante)) {
        choisir_segment_de_route(rang);
        if (const ROUTE* r = route_courante(s, etat); r && static_cast<std::size_t>(rang) < r->points.size())
            recentrer(r->points[static_cast<std::size_t>(rang)].point1);
    } else if (etat.section_courante == t_section::geo) {
        // The row maps to an index in liste_geo; a row with no line does nothing.
        const auto ligne = ligne_geo_affichee(s, etat, rang);
        if (!ligne)
            return;
        choisir_ligne_geo(*ligne);
        const GEO& g = s.liste_geo[static_cast<std::size_t>(*ligne)];
        recentrer(g.point1);
        Edit_id2->setText(QString::number(g.index_detail));
        Edit_id3->setText(vers_qt(ecrire_couleur(g.couleur)));
        teinter_id3(g.couleur);
    } else {
        return;
    }
    redessiner_radar();
}

void TForm_secteur::afficher_ligne(int i)
{
    const t_secteur& s = document_.secteur();
    // With no current line (i < 0), a default-built t_sens_ligne is used.
    const t_sens_ligne sens =
        i < 0 ? t_sens_ligne{} : sens_de_la_ligne(s, programme_.parametres.noms_sections, static_cast<std::size_t>(i));
    if (sens.code == code_define) {
        remplir_liste(code_define);
        // The define becomes the element MODIFIER and AJOUTER act on, as
        // when it is chosen in the element list.
        activer_boutons();
        etat.element_courant = sens.index;
        Label_ligne->setText(vers_qt(etiquette_ligne(i + 1)));
        // Defines are listed in table order: the entry of this very one, even
        // when another has the same name.
        suivi_elements_->choisir(sens.index);
        montrer_define(sens.index);
        return;
    }
    // The element list is filled for the line's section; code_aucune, a line of no element, leaves
    // nothing more to show.
    remplir_liste(sens.code);
    if (sens.code == code_aucune)
        return;
    etat.element_precedent = etat.element_courant;
    activer_boutons();
    // A point section: the point is shown, then its entry selected, by index for runways and by
    // listed name for the rest.
    if (sens.code <= code_runway) {
        choisir_point(sens.index);
        if (sens.code == code_runway)
            suivi_elements_->choisir(sens.index);
        else
            choisir_entree_elements(element_montre(s, sens.code, sens.index)->entree);
    } else if (est_code_route(sens.code)) {
        choisir_route(sens.index);
        Label_ligne->clear();
        choisir_entree_elements(route_courante(s, etat)->nom);
        // Saved before choisir_segment_de_route changes segment_courant.
        etat.segment_precedent = etat.segment_courant;
        choisir_segment_de_route(sens.index_point);
        recentrer(route_courante(s, etat)->points[static_cast<std::size_t>(sens.index_point)].point1);
    } else {
        const GEO& g = s.liste_geo[static_cast<std::size_t>(sens.index)];
        choisir_nature(g.nom_couleur);
        choisir_entree_elements(g.nom_couleur);
        etat.segment_precedent = etat.segment_courant;
        choisir_ligne_geo(sens.index);
        Label_ligne2->setText(vers_qt("ligne secteur " + std::to_string(g.ligne)));
        Edit_id2->setText(QString::number(g.index_detail));
        Edit_id3->setText(vers_qt(ecrire_couleur(g.couleur)));
        teinter_id3(g.couleur);
        recentrer(g.point1);
    }
    redessiner_radar();
}

void TForm_secteur::choisir_ligne_texte()
{
    const QModelIndex choisie = ListBox3->currentIndex();
    // No current row gives -1, passed on to afficher_ligne.
    const int i = choisie.isValid() ? choisie.row() : -1;
    Label_lignesecteur->setText(vers_qt(etiquette_texte(i)));
    afficher_ligne(i);
}

void TForm_secteur::sauter_section()
{
    const QListWidgetItem* choisie = ListBox4->currentItem();
    if (!choisie)
        return;
    // Looks up the header of the chosen section name in the sector text; when none is found the
    // label gets -1. The element list is emptied, as no element is chosen.
    const auto ligne = ligne_de_l_entete(document_.secteur().texte_secteur, depuis_qt(choisie->text()));
    selectionner_entete(ligne);
    Label_lignesecteur->setText(vers_qt(etiquette_texte(ligne ? static_cast<std::ptrdiff_t>(*ligne) : -1)));
    remplir_liste(code_aucune);
}

void TForm_secteur::sauter_erreur()
{
    // An entry names the user's line; it holds the line of the text.
    if (const QListWidgetItem* choisie = ListBox5->currentItem())
        montrer_ligne_texte(choisie->data(Qt::UserRole).toInt());
}

// Shows the element hit and returns its name: the id1 field for points, the route's name for
// routes, and an empty string for geo lines or when nothing is found.
std::string TForm_secteur::montrer_touche(const t_touche& touche)
{
    const t_secteur& s = document_.secteur();
    const int code = code_de(touche.section);
    if (code >= 1 && code <= code_runway) {
        remplir_liste(code);
        etat.element_courant = touche.index;
        const auto m = element_montre(s, code, touche.index);
        if (!m)
            return {};
        Label_ligne->setText(vers_qt(etiquette_ligne(m->ligne)));
        montrer_ligne_texte(m->ligne);
        montrer_champs(m->champs);
        if (code == code_runway)
            suivi_elements_->choisir(touche.index);
        else
            choisir_entree_elements(m->entree);
        activer_boutons();
        return *m->champs.id1;
    }
    if (est_code_route(code)) {
        // A route drawn beside the current one may be hit: it becomes the
        // current route, in its own section.
        const bool autre_section = touche.section != etat.section_courante;
        if (autre_section)
            remplir_liste(code);
        // The route is chosen anew only when the section or the route changes, so a hit on another
        // segment of the current route keeps its segment list and only moves the segment.
        if (autre_section || touche.index != etat.element_courant) {
            etat.element_precedent = etat.element_courant;
            choisir_route(touche.index);
            choisir_entree_elements(route_courante(s, etat)->nom);
        }
        const ROUTE* r = route_courante(s, etat);
        if (!r)
            return {};
        choisir_segment_de_route(touche.segment);
        activer_boutons();
        return r->nom;
    }
    // An index outside liste_geo returns an empty string with nothing changed.
    if (code == code_geo && touche.index >= 0 && static_cast<std::size_t>(touche.index) < s.liste_geo.size()) {
        const std::string nature = s.liste_geo[static_cast<std::size_t>(touche.index)].nom_couleur;
        const bool autre_section = etat.section_courante != t_section::geo;
        if (autre_section)
            remplir_liste(code_geo);
        // The nature's list and segments are refilled only when the nature changes.
        if (autre_section || nature != etat.nature_courante) {
            choisir_nature(nature);
            choisir_entree_elements(nature);
        }
        choisir_ligne_geo(touche.index);
        activer_boutons();
    }
    return {};
}
