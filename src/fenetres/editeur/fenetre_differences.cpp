#include "fenetres/editeur/fenetre_differences.h"

#include "fenetres/editeur/fenetre_suivi_choix.h"
#include "fenetres/editeur/liste_lignes.h"
#include "reglages/texte_qt.h"
#include "sctfile/texte_difference.h"

#include <QCloseEvent>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

TForm_differences::TForm_differences(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TForm_differences"));
    setWindowTitle(QStringLiteral("différences"));
    resize(760, 420);

    ListBox_differences = new QListView(this);
    ListBox_differences->setObjectName(QStringLiteral("ListBox_differences"));
    preparer_liste_lignes(ListBox_differences);
    modele_ = new QStringListModel(this);
    ListBox_differences->setModel(modele_);
    // A click, or a change of the selected entry with the keyboard.
    new t_suivi_choix(ListBox_differences, [this] { choisir(ListBox_differences->currentIndex().row()); });

    Button_comparer = new QPushButton(QStringLiteral("comparer à nouveau"), this);
    Button_comparer->setObjectName(QStringLiteral("Button_comparer"));
    connect(Button_comparer, &QPushButton::clicked, this, &TForm_differences::comparaison_demandee);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(ListBox_differences);
    disposition->addWidget(construire_legende());
    disposition->addWidget(Button_comparer);
}

void TForm_differences::montrer(const std::vector<t_difference>& differences, const QString& autre_fichier)
{
    // A is the sector in the editor, B the other file: each entry says what
    // the other file changes.
    setWindowTitle(
        QStringLiteral("différences : ce que %1 change au secteur (A : le secteur, B : %1)").arg(autre_fichier));
    QStringList textes;
    textes.reserve(static_cast<qsizetype>(differences.size()));
    lignes_.clear();
    lignes_.reserve(differences.size());
    for (const t_difference& d : differences) {
        textes.push_back(vers_qt(texte_difference(d)));
        lignes_.push_back(d.ligne_a);
    }
    // Filling the list selects nothing and shows no line.
    const QSignalBlocker bloque(ListBox_differences->selectionModel());
    modele_->setStringList(textes);
}

void TForm_differences::choisir(int rang)
{
    // An element the other file adds has no line in the sector.
    if (rang < 0 || static_cast<std::size_t>(rang) >= lignes_.size() || lignes_[static_cast<std::size_t>(rang)] == 0)
        return;
    emit ligne_choisie(lignes_[static_cast<std::size_t>(rang)]);
}

void TForm_differences::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit fermee();
}
