/*
 * Builds and runs the display settings dialog. `construire` creates and lays out the controls, and
 * the constructor wires each one straight to `programme_.parametres`, `programme_.vue` or the
 * document. `ouvrir` refills every control from those values, with signals held back where a
 * refill would write. Ticking the SID, STAR or FIXES colour entry rebuilds that list from the
 * sector. The route and fix ticks update the view's index lists, which are searched with
 * binary_search. Colour swatches open the shared chooser, starting from the last colour confirmed.
 */
#include "fenetres/communes/fenetre_couleur.h"

#include "fenetres/communes/controles.h"
#include "fenetres/communes/couleur_qt.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/programme.h"
#include "reglages/texte_couleur.h"
#include "reglages/texte_qt.h"
#include "sctfile/noms_complets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The entries whose "shown" switch means nothing: background, highlight and
// the four stored only.
constexpr std::array entrees_verrouillees{0, 15, 16, 17, 18, 19};

// Builds a read-only, unselectable two-column table of name and swatch. Its width is the two
// columns of 96 and 32 pixels, the frame on both sides, and 20 more.
QTableWidget* grille_couleurs(QWidget* parent, const char* nom)
{
    auto* g = nomme(new QTableWidget(0, 2, parent), nom);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->setFixedWidth(96 + 32 + 2 * g->frameWidth() + 20);
    return g;
}

void colonnes_96_32(QTableWidget* g, int rangees)
{
    // `ouvrir` reuses the tables each time, so old items are dropped before the rows are resized
    // to the new data.
    g->clearContents();
    g->setRowCount(rangees);
    g->setColumnWidth(0, 96);
    g->setColumnWidth(1, 32);
}

// When `couleur` is empty the swatch keeps the default background.
void poser_case(QTableWidget* g, int rangee, const QString& nom, const std::optional<std::int32_t>& couleur)
{
    g->setItem(rangee, 0, new QTableWidgetItem(nom));
    auto* pastille = new QTableWidgetItem;
    if (couleur)
        pastille->setBackground(couleur_qt(*couleur));
    g->setItem(rangee, 1, pastille);
}

// ItemIsUserCheckable lets the user toggle the box. `ouvrir` removes that flag from the locked
// entries, which then keep their shown tick but cannot change.
QListWidgetItem* element_coche(QListWidget* liste, const QString& texte, bool coche)
{
    auto* item = new QListWidgetItem(texte, liste);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Stacks a caption over the control with no margins. Stretch factor 1 gives the control the spare
// height.
QWidget* sous_titre(QWidget* parent, const QString& texte, QWidget* controle)
{
    auto* boite = new QWidget(parent);
    auto* pile = new QVBoxLayout(boite);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->addWidget(new QLabel(texte, boite));
    pile->addWidget(controle, 1);
    return boite;
}

} // namespace

// The base call steps and clamps first, so `fleche` carries the value the box now shows.
void t_roulette::stepBy(int pas)
{
    QSpinBox::stepBy(pas);
    emit fleche(value());
}

Tform_couleur::Tform_couleur(t_programme& programme, t_interactions& interactions, QWidget* parent)
    : QDialog(parent), programme_(programme), interactions_(interactions)
{
    setObjectName(QStringLiteral("Tform_couleur"));
    setWindowTitle(QStringLiteral("form_couleur"));
    // The connections below read the control pointers, so the controls must exist first.
    construire();

    t_parametres& p = programme_.parametres;
    // `textActivated` fires for user picks only, so the `setCurrentText` in `remplir_polices`
    // writes nothing back.
    connect(ComboBox1, &QComboBox::textActivated, this, [&p](const QString& t) { p.police_ecran = depuis_qt(t); });
    connect(ComboBox2, &QComboBox::textActivated, this, [&p](const QString& t) { p.police_liste = depuis_qt(t); });
    // `textEdited` ignores `setText`, so filling the boxes in `ouvrir` neither checks nor reports
    // the stored sizes.
    connect(Edit1, &QLineEdit::textEdited, this, [this, &p](const QString& t) { taille_changee(t, p.taille_ecran); });
    connect(Edit2, &QLineEdit::textEdited, this, [this, &p](const QString& t) { taille_changee(t, p.taille_liste); });
    // Button id 0 is "fixe sur l'écran" and sets `cercles_sur_ecran` true; id 1 sets it false.
    connect(cercles, &QButtonGroup::idClicked, this, [this](int id) { programme_.vue.cercles_sur_ecran = id == 0; });
    // `itemChanged` also fires when items are added or their ticks set, hence the signal blockers
    // where the lists are filled.
    connect(CheckListBox1, &QListWidget::itemChanged, this, &Tform_couleur::couleur_cochee);
    // Only the swatch column opens the chooser; clicks on the names do nothing.
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int rangee, int colonne) {
        if (colonne == 1)
            choisir_couleur(rangee);
    });
    connect(StringGrid2, &QTableWidget::cellClicked, this, [this](int rangee, int colonne) {
        if (colonne == 1)
            choisir_detail(rangee);
    });
    // The routes ticked are shown, the fixes unticked hidden.
    const auto suivre = [this](QListWidget* liste, std::vector<std::int32_t> t_vue::*places, bool coche_dedans) {
        connect(liste, &QListWidget::itemChanged, this, [this, liste, places, coche_dedans](QListWidgetItem* item) {
            const bool coche = item->checkState() == Qt::Checked;
            // `remplir_routes` adds one item per record in table order, so the row is the record's
            // index in the sector table.
            placer(programme_.vue.*places, liste->row(item), coche == coche_dedans);
        });
    };
    suivre(CheckListBox2, &t_vue::sid_montrees, true);
    suivre(CheckListBox3, &t_vue::star_montrees, true);
    suivre(CheckListBox4, &t_vue::fixes_cachees, false);
    connect(CheckBox_regions, &QCheckBox::toggled, this, [&p](bool coche) { p.regions_visibles = coche; });
    connect(CheckBox_labels, &QCheckBox::toggled, this, [&p](bool coche) { p.labels_visibles = coche; });
    // Only stepping reaches the view; a number typed into the box does not.
    connect(Edit_roulette, &t_roulette::fleche, this, [this](int v) { programme_.vue.sensibilite_zoom = v; });
    connect(Button1, &QPushButton::clicked, this, [this] { done(resultat_ok); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(resultat_annuler); });
}

void Tform_couleur::construire()
{
    ComboBox1 = nomme(new QComboBox(this), "ComboBox1");
    Edit1 = nomme(new QLineEdit(this), "Edit1");
    ComboBox2 = nomme(new QComboBox(this), "ComboBox2");
    Edit2 = nomme(new QLineEdit(this), "Edit2");
    const auto caracteres = [this](const QString& titre, QComboBox* style, QLineEdit* taille) {
        auto* g = new QGroupBox(titre, this);
        auto* grille = new QGridLayout(g);
        grille->addWidget(new QLabel(QStringLiteral("style"), g), 0, 0);
        grille->addWidget(style, 0, 1);
        grille->addWidget(new QLabel(QStringLiteral("taille"), g), 1, 0);
        grille->addWidget(taille, 1, 1);
        taille->setMaximumWidth(60);
        return g;
    };
    RadioGroup2 = nomme(new QGroupBox(QStringLiteral("cercles equidistants"), this), "RadioGroup2");
    cercles = new QButtonGroup(this);
    auto* pile_cercles = new QVBoxLayout(RadioGroup2);
    const QStringList textes{QStringLiteral("fixe sur l'écran"), QStringLiteral("fixe sur le control")};
    for (int i = 0; i < textes.size(); ++i) {
        auto* r = new QRadioButton(textes[i], RadioGroup2);
        r->setObjectName(QStringLiteral("RadioGroup2_%1").arg(i));
        cercles->addButton(r, i);
        pile_cercles->addWidget(r);
    }
    CheckBox_regions = nomme(new QCheckBox(QStringLiteral("REGIONS"), this), "CheckBox_regions");
    CheckBox_labels = nomme(new QCheckBox(QStringLiteral("LABELS"), this), "CheckBox_labels");
    Edit_roulette = nomme(new t_roulette(this), "Edit_roulette");
    // `setValue` in `ouvrir` shows a stored sensitivity outside 101 to 150 clamped, without
    // changing the view.
    Edit_roulette->setRange(101, 150);
    auto* zoom = new QHBoxLayout;
    zoom->addWidget(new QLabel(QStringLiteral("sensibilité ZOOM"), this));
    zoom->addWidget(Edit_roulette);

    CheckListBox1 = nomme(new QListWidget(this), "CheckListBox1");
    CheckListBox1->setFixedWidth(150);
    StringGrid1 = grille_couleurs(this, "StringGrid1");
    Label9 = nomme(new QLabel(QStringLiteral("détails"), this), "Label9");
    StringGrid2 = grille_couleurs(this, "StringGrid2");
    CheckListBox2 = nomme(new QListWidget(this), "CheckListBox2");
    CheckListBox3 = nomme(new QListWidget(this), "CheckListBox3");
    CheckListBox4 = nomme(new QListWidget(this), "CheckListBox4");
    for (QListWidget* liste : {CheckListBox2, CheckListBox3, CheckListBox4})
        liste->setMinimumWidth(150);
    Button1 = bouton(this, "Button1", QStringLiteral("enregistrer"));
    Button2 = bouton(this, "Button2", QStringLiteral("annuler"));

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(caracteres(QStringLiteral("Caractères écran"), ComboBox1, Edit1));
    gauche->addWidget(caracteres(QStringLiteral("Caractères liste"), ComboBox2, Edit2));
    gauche->addWidget(RadioGroup2);
    gauche->addWidget(CheckBox_regions);
    gauche->addWidget(CheckBox_labels);
    gauche->addLayout(zoom);
    gauche->addStretch();
    auto* details = new QVBoxLayout;
    details->addWidget(Label9);
    details->addWidget(StringGrid2, 1);
    auto* listes = new QHBoxLayout;
    listes->addWidget(sous_titre(this, QStringLiteral("SID"), CheckListBox2));
    listes->addWidget(sous_titre(this, QStringLiteral("STAR"), CheckListBox3));
    listes->addWidget(sous_titre(this, QStringLiteral("FIXES"), CheckListBox4));
    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche);
    haut->addWidget(CheckListBox1);
    haut->addWidget(StringGrid1);
    haut->addLayout(details);
    haut->addLayout(listes, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Button1);
    boutons->addWidget(Button2);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut, 1);
    tout->addLayout(boutons);
    resize(1100, 520);
}

void Tform_couleur::ouvrir()
{
    const t_parametres& p = programme_.parametres;
    const t_secteur& s = programme_.document.secteur();
    {
        // Blocks `itemChanged` while the list is rebuilt, so restoring the ticks neither rewrites
        // `visible` nor triggers `couleur_cochee`.
        const QSignalBlocker bloque(CheckListBox1);
        CheckListBox1->clear();
        colonnes_96_32(StringGrid1, nombre_couleurs);
        // Row i of StringGrid1 and of CheckListBox1 is colour entry i; `couleur_cochee` and
        // `choisir_couleur` rely on this.
        for (int i = 0; i < nombre_couleurs; ++i) {
            const t_couleur& c = p.couleurs[static_cast<std::size_t>(i)];
            poser_case(StringGrid1, i, vers_qt(c.nom), c.couleur);
            element_coche(CheckListBox1, vers_qt(c.nom), c.visible);
        }
        // These items must exist, which holds while `nombre_couleurs` exceeds 19.
        for (const int i : entrees_verrouillees)
            CheckListBox1->item(i)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    // `lire_couleur` reads each detail's stored value text; a value it cannot read leaves the
    // swatch blank.
    colonnes_96_32(StringGrid2, static_cast<int>(s.liste_detail.size()));
    for (std::size_t k = 0; k < s.liste_detail.size(); ++k)
        poser_case(StringGrid2, static_cast<int>(k), vers_qt(s.liste_detail[k].nom),
                   lire_couleur(s.liste_detail[k].valeur));
    // This runs after CheckListBox1 is filled, because it reads the ticks of entries 6, 7 and 3.
    // `couleur_cochee` finds the same three entries by their text "SID", "STAR" and "FIXES", so
    // the table order and names must agree.
    remplir_routes(CheckListBox2, CheckListBox1->item(6)->checkState() == Qt::Checked);
    remplir_routes(CheckListBox3, CheckListBox1->item(7)->checkState() == Qt::Checked);
    remplir_routes(CheckListBox4, CheckListBox1->item(3)->checkState() == Qt::Checked);
    remplir_polices(ComboBox1, p.police_ecran);
    remplir_polices(ComboBox2, p.police_liste);
    Edit1->setText(QString::number(p.taille_ecran));
    Edit2->setText(QString::number(p.taille_liste));
    CheckBox_regions->setChecked(p.regions_visibles);
    CheckBox_labels->setChecked(p.labels_visibles);
    // `setValue` does not go through `stepBy`, so it emits no `fleche` and the view keeps its
    // value.
    Edit_roulette->setValue(programme_.vue.sensibilite_zoom);
    // A programmatic `setChecked` emits no `idClicked`, so the view is not rewritten here.
    cercles->button(programme_.vue.cercles_sur_ecran ? 0 : 1)->setChecked(true);
}

void Tform_couleur::remplir_polices(QComboBox* boite, const std::string& police)
{
    boite->clear();
    boite->addItems(QFontDatabase::families());
    // A font the settings name but the desktop lacks is still shown.
    const QString nom = vers_qt(police);
    // A font the desktop lacks is inserted at the top so that `setCurrentText` can select it.
    if (boite->findText(nom) < 0)
        boite->insertItem(0, nom);
    boite->setCurrentText(nom);
}

void Tform_couleur::taille_changee(const QString& texte, std::int32_t& taille)
{
    // This runs on every keystroke. The size takes each text that reads as valid; any other is
    // reported through `interactions_` while the previous size stays.
    const t_saisie_taille saisie = lire_taille_police(depuis_qt(texte));
    switch (saisie.erreur) {
    case t_erreur_taille::aucune: taille = saisie.taille; break;
    case t_erreur_taille::non_entiere: interactions_.informer(this, QStringLiteral("valeur non entière")); break;
    case t_erreur_taille::hors_limites:
        interactions_.informer(
            this,
            QStringLiteral("taille hors limites : de %1 à %2").arg(taille_police_minimale).arg(taille_police_maximale));
        break;
    }
}

void Tform_couleur::couleur_cochee(QListWidgetItem* item)
{
    // Ignores rows outside the colour table.
    const int i = CheckListBox1->row(item);
    if (i < 0 || i >= nombre_couleurs)
        return;
    const bool coche = item->checkState() == Qt::Checked;
    programme_.parametres.couleurs[static_cast<std::size_t>(i)].visible = coche;
    const QString texte = item->text();
    // The route lists are tied to their colour entry by its text, not by its row.
    if (texte == QStringLiteral("SID"))
        remplir_routes(CheckListBox2, coche);
    else if (texte == QStringLiteral("STAR"))
        remplir_routes(CheckListBox3, coche);
    else if (texte == QStringLiteral("FIXES"))
        remplir_routes(CheckListBox4, coche);
}

void Tform_couleur::remplir_routes(QListWidget* liste, bool coche)
{
    // Keeps the rebuilt ticks from reaching the `suivre` handlers, which would rewrite the view's
    // index lists.
    const QSignalBlocker bloque(liste);
    liste->clear();
    // An unticked colour entry leaves its list empty, so its routes or fixes cannot be switched
    // until it is ticked.
    if (!coche)
        return;
    const t_secteur& s = programme_.document.secteur();
    const t_vue& vue = programme_.vue;
    // binary_search finds an index only when the view's list is sorted ascending.
    const auto dedans = [](const std::vector<std::int32_t>& places, std::size_t i) {
        return std::ranges::binary_search(places, static_cast<std::int32_t>(i));
    };
    // Any list other than CheckListBox2 or CheckListBox3 is filled as the fix list.
    if (liste == CheckListBox2)
        for (std::size_t i = 0; i < s.liste_sid.size(); ++i)
            element_coche(liste, vers_qt(nom_montre(s, t_section::sid, s.liste_sid[i])), dedans(vue.sid_montrees, i));
    else if (liste == CheckListBox3)
        for (std::size_t i = 0; i < s.liste_star.size(); ++i)
            element_coche(liste, vers_qt(nom_montre(s, t_section::star, s.liste_star[i])),
                          dedans(vue.star_montrees, i));
    else
        for (std::size_t i = 0; i < s.liste_fixes.size(); ++i)
            element_coche(liste, vers_qt(nom_montre(s.liste_fixes[i], t_section::fixes)),
                          s.liste_fixes[i].visible && !dedans(vue.fixes_cachees, i));
}

void Tform_couleur::choisir_couleur(int rangee)
{
    // An empty result means the chooser was cancelled, and the entry keeps its colour.
    const std::optional<QColor> choisie = interactions_.couleur(this, couleur_qt(derniere_couleur_));
    if (!choisie)
        return;
    derniere_couleur_ = couleur_de(*choisie);
    // `rangee` comes from a click on StringGrid1, whose rows are the `nombre_couleurs` colour
    // entries.
    programme_.parametres.couleurs[static_cast<std::size_t>(rangee)].couleur = derniere_couleur_;
    StringGrid1->item(rangee, 1)->setBackground(*choisie);
}

void Tform_couleur::choisir_detail(int rangee)
{
    const std::optional<QColor> choisie = interactions_.couleur(this, couleur_qt(derniere_couleur_));
    if (!choisie)
        return;
    derniere_couleur_ = couleur_de(*choisie);
    // Detail colours are stored in the document as text written by `ecrire_couleur`, not in
    // `parametres`.
    programme_.document.colorer_detail(static_cast<std::size_t>(rangee), ecrire_couleur(derniere_couleur_));
    StringGrid2->item(rangee, 1)->setBackground(*choisie);
}
