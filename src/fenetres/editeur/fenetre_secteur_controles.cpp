// The controls of the editor window, in layouts: the [INFO] boxes along the
// top, the element list beside the edit area, the sector text with the
// section and error lists below. The lists take the room a larger window
// gives; the edit area keeps its place when a section hides some of it.

#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/editeur/liste_lignes.h"
#include "fenetres/editeur/modele_texte.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Coordinate boxes hold "N045.30.00.000"; the [INFO] numbers are short.
constexpr int caracteres_coordonnee = 14;
constexpr int caracteres_nombre = 6;
// Narrower than this, the side lists no longer show a section's name.
constexpr int largeur_listes_cote = 120;
constexpr int largeur_liste_elements = 150;

template <typename T> T* controle(QWidget* parent, const char* nom)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    return c;
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte = {})
{
    auto* e = controle<QLabel>(parent, nom);
    e->setText(texte);
    return e;
}

// An edit box at least wide enough for `caracteres` digits.
QLineEdit* boite(QWidget* parent, const char* nom, int caracteres = 0)
{
    auto* b = controle<QLineEdit>(parent, nom);
    // The frame and the margins around the text.
    constexpr int bords = 12;
    if (caracteres > 0)
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + bords);
    return b;
}

QListWidget* liste(QWidget* parent, const char* nom)
{
    auto* lb = controle<QListWidget>(parent, nom);
    lb->setUniformItemSizes(true);
    return lb;
}

QToolButton* bouton_rapide(QWidget* parent, const char* nom, const QString& texte)
{
    auto* b = controle<QToolButton>(parent, nom);
    b->setText(texte);
    b->setCheckable(true);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return b;
}

// A control a section hides keeps its room, so that the edit area does not
// move under the user's pointer from one section to the next.
void garder_la_place(QWidget* w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

} // namespace

void TForm_secteur::construire_controles()
{
    auto* disposition = new QVBoxLayout(centralWidget());
    disposition->setContentsMargins(6, 4, 6, 6);
    disposition->setSpacing(6);
    disposition->addLayout(construire_info());
    // The element list grows too, less than the text.
    disposition->addLayout(construire_zone_edition(), 1);
    disposition->addLayout(construire_listes(), 2);
}

QGridLayout* TForm_secteur::construire_info()
{
    QWidget* c = centralWidget();
    Edit_NOM = boite(c, "Edit_NOM");
    Edit_callsign = boite(c, "Edit_callsign", caracteres_nombre);
    Edit_ICAO = boite(c, "Edit_ICAO", 4);
    Edit_latctrl = boite(c, "Edit_latctrl", caracteres_coordonnee);
    Edit_longctrl = boite(c, "Edit_longctrl", caracteres_coordonnee);
    QLabel* Label_mnparlat = etiquette(c, "Label_mnparlat", QStringLiteral("mnparlat"));
    Edit_mnparlat = boite(c, "Edit_mnparlat", caracteres_nombre);
    QLabel* Label_mnparlong = etiquette(c, "Label_mnparlong", QStringLiteral("mnparlong"));
    Edit_mnparlong = boite(c, "Edit_mnparlong", caracteres_nombre);
    QLabel* Label_decline = etiquette(c, "Label_decline", QStringLiteral("déclinaison"));
    Edit_decline = boite(c, "Edit_decline", caracteres_nombre);
    QLabel* Label_scale = etiquette(c, "Label_scale", QStringLiteral("scale"));
    Edit_scale = boite(c, "Edit_scale", caracteres_nombre);

    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(4);
    grille->setVerticalSpacing(2);
    grille->addWidget(Edit_NOM, 0, 0, 1, 2);
    grille->addWidget(Edit_callsign, 0, 2, 1, 2);
    grille->addWidget(Edit_ICAO, 0, 4);
    grille->addWidget(Label_mnparlat, 1, 2);
    grille->addWidget(Label_mnparlong, 1, 3);
    grille->addWidget(Label_decline, 1, 4);
    grille->addWidget(Label_scale, 1, 5);
    const std::array<QLineEdit*, 6> ligne_controle{Edit_latctrl,   Edit_longctrl, Edit_mnparlat,
                                                   Edit_mnparlong, Edit_decline,  Edit_scale};
    for (std::size_t i = 0; i < ligne_controle.size(); ++i)
        grille->addWidget(ligne_controle[i], 2, static_cast<int>(i));
    // The name and the controller's position take the width; the numbers
    // keep theirs.
    grille->setColumnStretch(0, 1);
    grille->setColumnStretch(1, 1);
    return grille;
}

QHBoxLayout* TForm_secteur::construire_zone_edition()
{
    QWidget* c = centralWidget();
    QLabel* Label_elements = etiquette(c, "Label_elements", QStringLiteral("ELEMENTS"));
    Label_element = etiquette(c, "Label_element");
    ListBox1 = liste(c, "ListBox1");
    ListBox1->setMinimumWidth(largeur_liste_elements);
    Edit_recherche = controle<QLineEdit>(c, "Edit_recherche");

    auto* titre = new QHBoxLayout;
    titre->addWidget(Label_elements);
    titre->addWidget(Label_element, 1);
    auto* elements = new QVBoxLayout;
    elements->setSpacing(2);
    elements->addLayout(titre);
    elements->addWidget(ListBox1, 1);
    elements->addWidget(Edit_recherche);

    auto* zone = new QHBoxLayout;
    zone->addLayout(elements, 1);
    zone->addLayout(construire_champs(), 2);
    return zone;
}

QGridLayout* TForm_secteur::construire_champs()
{
    QWidget* c = centralWidget();
    Label_ligne = etiquette(c, "Label_ligne");
    Label_ligne2 = etiquette(c, "Label_ligne2");
    ListBox2 = liste(c, "ListBox2");
    Label_id1 = etiquette(c, "Label_id1");
    Edit_id1 = boite(c, "Edit_id1");
    Label_id2 = etiquette(c, "Label_id2");
    Edit_id2 = boite(c, "Edit_id2");
    Label_id3 = etiquette(c, "Label_id3");
    Edit_id3 = boite(c, "Edit_id3");
    Label_id4 = etiquette(c, "Label_id4");
    Edit_id4 = boite(c, "Edit_id4");
    Label_pos1 = etiquette(c, "Label_pos1");
    Edit_lat1 = boite(c, "Edit_lat1", caracteres_coordonnee);
    Edit_long1 = boite(c, "Edit_long1", caracteres_coordonnee);
    Button1 = controle<QPushButton>(c, "Button1");
    Button1->setText(QStringLiteral("..."));
    Label_pos2 = etiquette(c, "Label_pos2");
    Edit_lat2 = boite(c, "Edit_lat2", caracteres_coordonnee);
    Edit_long2 = boite(c, "Edit_long2", caracteres_coordonnee);
    Button2 = controle<QPushButton>(c, "Button2");
    Button2->setText(QStringLiteral("..."));
    Edit_comment = boite(c, "Edit_comment");
    Label_avert = etiquette(c, "Label_avert", QStringLiteral("..."));
    QFont gras = Label_avert->font();
    gras.setBold(true);
    Label_avert->setFont(gras);
    Label_avert->setStyleSheet(QStringLiteral("color: red"));
    Button_valid = controle<QPushButton>(c, "Button_valid");
    Button_valid->setText(QStringLiteral("VALIDER"));
    Button_valid->hide();
    for (QPushButton* b : {Button1, Button2})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);

    // Columns: the captions; the first field and the latitudes; the
    // longitudes and the segment list; the "..." buttons.
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(4);
    grille->setVerticalSpacing(4);
    grille->addWidget(Label_ligne, 0, 0, 1, 2);
    grille->addWidget(Label_ligne2, 0, 2, 1, 2);
    const std::array<QLabel*, 4> etiquettes{Label_id1, Label_id2, Label_id3, Label_id4};
    const std::array<QLineEdit*, 4> boites{Edit_id1, Edit_id2, Edit_id3, Edit_id4};
    for (std::size_t i = 0; i < boites.size(); ++i) {
        grille->addWidget(etiquettes[i], static_cast<int>(i) + 1, 0);
        grille->addWidget(boites[i], static_cast<int>(i) + 1, 1);
    }
    grille->addWidget(ListBox2, 1, 2, 4, 2);
    grille->addWidget(Label_pos1, 5, 0);
    grille->addWidget(Edit_lat1, 5, 1);
    grille->addWidget(Edit_long1, 5, 2);
    grille->addWidget(Button1, 5, 3);
    grille->addWidget(Label_pos2, 6, 0);
    grille->addWidget(Edit_lat2, 6, 1);
    grille->addWidget(Edit_long2, 6, 2);
    grille->addWidget(Button2, 6, 3);
    grille->addWidget(Edit_comment, 7, 0, 1, 4);
    grille->addLayout(construire_boutons_modes(), 8, 0, 1, 4);
    grille->addWidget(Label_avert, 9, 0, 1, 2);
    grille->addWidget(Button_valid, 9, 2, Qt::AlignLeft);
    grille->setColumnStretch(1, 1);
    grille->setColumnStretch(2, 1);
    // As wide as the longest caption a section gives, so that the fields
    // stay in place from one section to the next.
    grille->setColumnMinimumWidth(0, Label_id1->fontMetrics().horizontalAdvance(QStringLiteral("fréquence")));
    // A taller window lengthens the element list, not the rows of fields.
    grille->setRowStretch(10, 1);

    for (QWidget* w : std::initializer_list<QWidget*>{Label_ligne2, Label_id1,  Label_id2, Label_id3,    Label_id4,
                                                      Edit_id1,     Edit_id2,   Edit_id3,  Edit_id4,     Label_pos1,
                                                      Edit_lat1,    Edit_long1, Button1,   Label_pos2,   Edit_lat2,
                                                      Edit_long2,   Button2,    ListBox2,  Edit_comment, Button_valid})
        garder_la_place(w);
    return grille;
}

QHBoxLayout* TForm_secteur::construire_boutons_modes()
{
    QWidget* c = centralWidget();
    SpeedButton1 = bouton_rapide(c, "SpeedButton1", QStringLiteral("MODIFIER"));
    SpeedButton2 = bouton_rapide(c, "SpeedButton2", QStringLiteral("AJOUTER"));
    SpeedButton3 = bouton_rapide(c, "SpeedButton3", QStringLiteral("SUPPRIMER"));
    SpeedButton4 = bouton_rapide(c, "SpeedButton4", QStringLiteral("Afficher tout"));
    // Wide enough for its other caption, so that the row keeps its layout.
    SpeedButton4->setMinimumWidth(
        SpeedButton4->fontMetrics().horizontalAdvance(QStringLiteral("afficher la sélection")) + 16);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        b->setEnabled(false);
    // One exclusive group in which all buttons may be up: pressing one raises
    // any other that is down, without running the raised button's command.
    groupe_boutons_ = new QButtonGroup(this);
    groupe_boutons_->setExclusive(false);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        groupe_boutons_->addButton(b);
    connect(groupe_boutons_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* presse) {
        if (!presse->isChecked())
            return;
        for (QAbstractButton* b : groupe_boutons_->buttons())
            if (b != presse && b->isChecked()) {
                const QSignalBlocker bloque(b);
                b->setChecked(false);
            }
    });

    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(4);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        rangee->addWidget(b, 1);
    rangee->addWidget(SpeedButton4, 2);
    return rangee;
}

QHBoxLayout* TForm_secteur::construire_listes()
{
    QWidget* c = centralWidget();
    QLabel* Label_fichiersecteur = etiquette(c, "Label_fichiersecteur", QStringLiteral(" FICHIER SECTEUR"));
    Label_lignesecteur = etiquette(c, "Label_lignesecteur");
    ListBox3 = controle<QListView>(c, "ListBox3");
    preparer_liste_lignes(ListBox3);
    modele_texte_ = new t_modele_texte(document_.secteur().texte_secteur, this);
    ListBox3->setModel(modele_texte_);

    QLabel* Label_sections = etiquette(c, "Label_sections", QStringLiteral("Sections"));
    // The caption stands a little right of the list's edge.
    Label_sections->setIndent(10);
    ListBox4 = liste(c, "ListBox4");
    QLabel* Label_erreurlignes = etiquette(c, "Label_erreurlignes", QStringLiteral("erreur lignes"));
    ListBox5 = liste(c, "ListBox5");
    for (QListWidget* l : {ListBox4, ListBox5})
        l->setMinimumWidth(largeur_listes_cote);
    // The list is narrow: a line's reason wraps under its number.
    ListBox5->setUniformItemSizes(false);
    ListBox5->setWordWrap(true);
    ListBox5->setResizeMode(QListView::Adjust);
    ListBox5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    suivre_listes();

    auto* titre = new QHBoxLayout;
    titre->addWidget(Label_fichiersecteur);
    titre->addWidget(Label_lignesecteur, 1);
    auto* texte = new QVBoxLayout;
    texte->setSpacing(2);
    texte->addLayout(titre);
    texte->addWidget(ListBox3, 1);

    auto* cote = new QVBoxLayout;
    cote->setSpacing(2);
    cote->addWidget(Label_sections);
    cote->addWidget(ListBox4, 1);
    cote->addWidget(Label_erreurlignes);
    cote->addWidget(ListBox5, 1);

    auto* listes = new QHBoxLayout;
    listes->addLayout(texte, 4);
    listes->addLayout(cote, 1);
    return listes;
}
