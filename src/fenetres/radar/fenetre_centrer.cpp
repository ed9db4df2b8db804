/*
 * Builds and runs the centring dialog. The radio group picks one of four tables, and remplir lists
 * that table's names from the sector, sorted for the eye. "Centrer" or a double click then looks
 * up the chosen name, and "control (F5)" takes the controller position; either sets centre_choisi
 * and closes the dialog. ouvrir must come before the dialog is used, since remplir and centrer
 * read through secteur_, which only ouvrir sets. Each list item carries the index of its name in
 * noms_, so sorting the shown text never changes which stored name is looked up.
 */
#include "fenetres/radar/fenetre_centrer.h"

#include "fenetres/communes/controles.h"
#include "fenetres/communes/interactions.h"
#include "reglages/texte_qt.h"

#include <QButtonGroup>
#include <QCollator>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

TForm_centrer::TForm_centrer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_centrer"));
    setWindowTitle(QStringLiteral("Form_centrer"));
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    choix = new QButtonGroup(this);
    auto* items = new QVBoxLayout(RadioGroup1);
    const QStringList textes{QStringLiteral("Airports"), QStringLiteral("VOR"), QStringLiteral("NDB"),
                             QStringLiteral("FIXES")};
    for (int i = 0; i < textes.size(); ++i) {
        auto* r = new QRadioButton(textes[i], RadioGroup1);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // The button id is the table number: remplir and centrer cast it to t_table_centrage, so
        // the order of `textes` matches that enum.
        choix->addButton(r, i);
        items->addWidget(r);
    }
    choix->button(0)->setChecked(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMinimumSize(200, 300);
    Button2 = bouton(this, "Button2", QStringLiteral("Centrer"));
    Button1 = bouton(this, "Button1", QStringLiteral("Annuler"));
    Button3 = bouton(this, "Button3", QStringLiteral("control (F5)"));
    Button4 = bouton(this, "Button4", QStringLiteral("avion select (F6)"));

    auto* grille = new QGridLayout(this);
    grille->addWidget(RadioGroup1, 0, 0);
    // The list spans rows 0 to 5; row 5 takes the stretch, which keeps the buttons together under
    // the radio group.
    grille->addWidget(ListBox1, 0, 1, 6, 1);
    grille->addWidget(Button2, 1, 0);
    grille->addWidget(Button1, 2, 0);
    grille->addWidget(Button3, 3, 0);
    grille->addWidget(Button4, 4, 0);
    grille->setRowStretch(5, 1);

    // idClicked hands over the button id, which remplir takes as the table to list.
    connect(choix, &QButtonGroup::idClicked, this, &TForm_centrer::remplir);
    connect(Button2, &QPushButton::clicked, this, &TForm_centrer::centrer);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm_centrer::centrer);
    connect(Button1, &QPushButton::clicked, this, [this] { done(resultat_annuler); });
    connect(Button3, &QPushButton::clicked, this, [this] {
        // Before any sector is given, the centre is a default-built t_coord.
        centre_choisi = secteur_ ? secteur_->controleur.position : t_coord{};
        done(resultat_ok);
    });
}

void TForm_centrer::ouvrir(const t_secteur& secteur)
{
    secteur_ = &secteur;
    // Cleared so that a centre chosen during an earlier showing is not read as this one's.
    centre_choisi.reset();
    choix->button(0)->setChecked(true);
    remplir(0);
}

void TForm_centrer::remplir(int item)
{
    ListBox1->clear();
    noms_ = noms_a_centrer(*secteur_, static_cast<t_table_centrage>(item));
    std::vector<QString> textes;
    textes.reserve(noms_.size());
    for (const std::string& nom : noms_)
        textes.push_back(vers_qt(nom));
    // Indices 0..n-1 are sorted rather than the names themselves, so that each item can still
    // carry its name's index in noms_.
    std::vector<std::size_t> ordre(noms_.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    // Alphabetical whatever the letter case, in the user's language.
    QCollator collation;
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    // Being stable, the sort keeps names the collator finds equal, such as "Lfpg" and "LFPG", in
    // table order.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](std::size_t a, std::size_t b) { return collation.compare(textes[a], textes[b]) < 0; });
    for (const std::size_t i : ordre) {
        auto* element = new QListWidgetItem(textes[i]);
        element->setData(Qt::UserRole, static_cast<qulonglong>(i));
        ListBox1->addItem(element);
    }
}

void TForm_centrer::centrer()
{
    // Without a name chosen there is nothing to centre on: the dialog stays.
    const QListWidgetItem* element = ListBox1->currentItem();
    // The list can keep a current item with nothing selected, so both conditions are checked.
    if (!element || !element->isSelected())
        return;
    const auto i = static_cast<std::size_t>(element->data(Qt::UserRole).toULongLong());
    centre_choisi = position_du_nom(*secteur_, static_cast<t_table_centrage>(choix->checkedId()), noms_[i]);
    done(resultat_ok);
}
