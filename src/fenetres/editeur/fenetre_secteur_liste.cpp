/*
 * Fills the element list for a section and lays out the edit area for it from a table of layouts.
 * remplir_liste leaves the previous section, enters the new one, clears the edit area, lists the
 * entries and applies the layout; code_aucune leaves the list empty and disables the three mode
 * buttons. choisir_section then selects the section's header in the text and enables only the
 * buttons that section allows. selectionner_ligne and selectionner_entete pick a text line through
 * suivi_texte_.
 */
#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/liste_elements.h"
#include "editor/selection.h"
#include "fenetres/communes/programme.h"
#include "fenetres/editeur/fenetre_suivi_choix.h"
#include "model/chaines.h"
#include "reglages/texte_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// inchange leaves a box's enabled state as it was; actif enables it and inactif disables it.
enum t_activation { inchange, actif, inactif };

// How the edit area is laid out for a section. A null caption leaves the
// label's text as it was; `inchange` leaves an edit box's enabled state.
struct t_disposition {
    // Index 0 to 3 of each array applies to the id1 to id4 labels and boxes.
    std::array<const char*, 4> etiquettes;
    std::array<bool, 4> etiquettes_visibles;
    std::array<bool, 4> boites_visibles;
    std::array<t_activation, 4> boites_actives;
    const char* position1;
    bool position1_visible;
    const char* position2;
    bool etiquette_position2_visible;
    bool position2_visible;
    bool commentaire_visible;
    bool liste_segments_visible;
};

// clang-format off
constexpr t_disposition disposition_navaid{
    {"nom", "fréquence", nullptr, nullptr}, {true, true, false, false}, {true, true, false, false},
    {inchange, actif, inchange, inchange}, "position", true, nullptr, false, false, true, false};
constexpr t_disposition disposition_fixes{
    {"nom", "fréquence", nullptr, nullptr}, {true, false, false, false}, {true, false, false, false},
    {inchange, inchange, inchange, inchange}, "position", true, nullptr, false, false, true, false};
constexpr t_disposition disposition_airport{
    {"ICAO", "fréquence", "classe", nullptr}, {true, true, true, false}, {true, true, true, false},
    {inchange, actif, actif, inchange}, "position", true, nullptr, false, false, true, false};
// In the runway layout the second label is hidden while its box shows, and the fourth box shows
// with no label.
constexpr t_disposition disposition_runway{
    {"piste", "", "heading", nullptr}, {true, false, true, false}, {true, true, true, true},
    {inchange, actif, actif, inchange}, "position", true, nullptr, false, true, true, false};
constexpr t_disposition disposition_route{
    {"nom", "", nullptr, nullptr}, {true, false, false, false}, {true, false, false, false},
    {inchange, inchange, inchange, inchange}, "debut", true, "fin", true, true, false, true};
constexpr t_disposition disposition_geo{
    {"nature", "type", "couleur", nullptr}, {true, true, true, false}, {true, true, true, false},
    {inchange, inactif, inactif, inchange}, "debut", true, "fin", true, true, false, true};
// An empty caption, unlike a null one, clears the label's text.
constexpr t_disposition disposition_define{
    {"nom", "", "couleur", nullptr}, {true, false, true, false}, {true, false, true, false},
    {inchange, inactif, actif, inchange}, "", false, nullptr, false, false, false, false};
// clang-format on

const t_disposition& disposition_de(int code)
{
    // Codes 1 and 2 share the navaid layout, and any code not listed gets the route layout.
    switch (code) {
    case 1:
    case 2: return disposition_navaid;
    case 3: return disposition_fixes;
    case 4: return disposition_airport;
    case code_runway: return disposition_runway;
    case code_geo: return disposition_geo;
    case code_define: return disposition_define;
    default: return disposition_route;
    }
}

void legender(QLabel* etiquette, const char* texte)
{
    if (texte)
        etiquette->setText(QString::fromUtf8(texte));
}

} // namespace

void TForm_secteur::remplir_liste(int code)
{
    t_programme& p = programme_;
    const t_section precedente = etat.section_courante;
    const bool selection = etat.selection_en_cours;
    quitter_section(etat);
    // The id3 background is reset only when leaving geo or define with a selection in progress.
    if (selection && (precedente == t_section::geo || precedente == t_section::define))
        Edit_id3->setPalette(QPalette());
    // The radar is redrawn after leaving the old section and before entering the new one.
    redessiner_radar();

    entrer_section(document_.secteur(), p.parametres, etat, code);
    // define gets a fixed caption, codes 1 through code_geo take their section's name, and any
    // other code clears the caption.
    if (code == code_define)
        Label_element->setText(QStringLiteral("define"));
    else if (code >= 1 && code <= code_geo)
        Label_element->setText(vers_qt(p.parametres.noms_sections[static_cast<std::size_t>(code)]));
    else
        Label_element->clear();
    vider_zone_edition();
    if (code >= 1 && code <= code_geo)
        selectionner_section_listee(code);

    // The list is emptied before the code_aucune check, so leaving every section also leaves the
    // list empty.
    ListBox1->clear();
    if (code == code_aucune) {
        for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
            b->setEnabled(false);
        return;
    }
    QStringList entrees;
    for (const std::string& e : entrees_liste(etat))
        entrees.push_back(vers_qt(texte_de_liste(e)));
    ListBox1->addItems(entrees);
    // The filter is applied to the freshly filled list before the edit area is laid out.
    filtrer_elements();
    disposer_zone_edition(code);
}

void TForm_secteur::vider_zone_edition()
{
    for (QLabel* l : {Label_ligne, Label_ligne2})
        l->clear();
    for (QLineEdit* e :
         {Edit_id1, Edit_id2, Edit_id3, Edit_id4, Edit_lat1, Edit_long1, Edit_lat2, Edit_long2, Edit_comment})
        e->clear();
    ListBox2->clear();
}

void TForm_secteur::selectionner_section_listee(int code)
{
    const std::string& nom = programme_.parametres.noms_sections[static_cast<std::size_t>(code)];
    // Names are compared without regard to case; when no entry matches, -1 clears the choice.
    for (int i = 0; i < ListBox4->count(); ++i)
        if (egal_sans_casse(depuis_qt(ListBox4->item(i)->text()), nom)) {
            suivi_sections_->choisir(i);
            return;
        }
    suivi_sections_->choisir(-1);
}

void TForm_secteur::disposer_zone_edition(int code)
{
    const t_disposition& d = disposition_de(code);
    QLabel* const etiquettes[] = {Label_id1, Label_id2, Label_id3, Label_id4};
    QLineEdit* const boites[] = {Edit_id1, Edit_id2, Edit_id3, Edit_id4};
    for (std::size_t i = 0; i < 4; ++i) {
        legender(etiquettes[i], d.etiquettes[i]);
        etiquettes[i]->setVisible(d.etiquettes_visibles[i]);
        boites[i]->setVisible(d.boites_visibles[i]);
        if (d.boites_actives[i] != inchange)
            boites[i]->setEnabled(d.boites_actives[i] == actif);
    }
    legender(Label_pos1, d.position1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label_pos1, Edit_lat1, Edit_long1, Button1})
        w->setVisible(d.position1_visible);
    legender(Label_pos2, d.position2);
    Label_pos2->setVisible(d.etiquette_position2_visible);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit_lat2, Edit_long2, Button2})
        w->setVisible(d.position2_visible);
    Edit_comment->setVisible(d.commentaire_visible);
    ListBox2->setVisible(d.liste_segments_visible);
    Label_ligne2->setVisible(d.liste_segments_visible);
}

void TForm_secteur::choisir_section(int code)
{
    remplir_liste(code);
    selectionner_entete(ligne_de_tete(document_.secteur(), section_de(code)));
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    // Add is enabled only for codes from premier_code_route through code_geo; modify and delete
    // start disabled.
    SpeedButton2->setEnabled(code >= premier_code_route && code <= code_geo);
}

void TForm_secteur::selectionner_ligne(std::ptrdiff_t index, QAbstractItemView::ScrollHint defilement)
{
    // Selecting from the program does not run the list's click command,
    // which answers the user's clicks only.
    const bool dans_le_texte = index >= 0 && static_cast<std::size_t>(index) < document_.secteur().texte_secteur.size();
    suivi_texte_->choisir(dans_le_texte ? static_cast<int>(index) : -1, defilement);
}

void TForm_secteur::selectionner_entete(std::optional<std::size_t> ligne)
{
    // The section's lines follow below its header.
    selectionner_ligne(ligne ? static_cast<std::ptrdiff_t>(*ligne) : -1, QAbstractItemView::PositionAtTop);
}
