/*
 * Builds the sector window's edit menu and ties it to the undo history. A command takes a t_avant
 * snapshot before it changes the sector, then passes it to noter_pas, which turns it into a step
 * and refreshes the menu labels. Undo and redo apply a step to the sector and rebuild the views
 * from it. When the step carries them, the window titles and section list are swapped back too.
 * Afterwards the view selects the step's first changed line, or refills the current section when
 * no line changed.
 */
#include "editor/fenetre_secteur.h"

#include "app/fenetres.h"
#include "app/programme.h"
#include "editor/modele_texte.h"
#include "radar/fenetre_radar.h"
#include "reglages/texte_qt.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

void TForm_secteur::construire_menu_edition()
{
    edition1 = menuBar()->addMenu(QStringLiteral("édition"));
    edition1->setObjectName(QStringLiteral("edition1"));
    annuler1 = edition1->addAction(QStringLiteral("annuler"), this, &TForm_secteur::annuler);
    annuler1->setObjectName(QStringLiteral("annuler1"));
    annuler1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    retablir1 = edition1->addAction(QStringLiteral("rétablir"), this, &TForm_secteur::retablir);
    retablir1->setObjectName(QStringLiteral("retablir1"));
    // Undo answers Ctrl+Z; redo answers both Ctrl+Y and Ctrl+Shift+Z.
    retablir1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    montrer_menu_edition();
}

void TForm_secteur::montrer_menu_edition()
{
    annuler1->setEnabled(historique.peut_annuler());
    retablir1->setEnabled(historique.peut_retablir());
    // Each label names the step. For example, a merge step gives "annuler fusion", while with
    // nothing to undo the label is plain "annuler".
    const auto texte = [](const char* action, const std::string& nom) {
        return nom.empty() ? QString::fromUtf8(action) : QString::fromUtf8(action) + QLatin1Char(' ') + vers_qt(nom);
    };
    annuler1->setText(texte("annuler", historique.nom_annulation()));
    retablir1->setText(texte("rétablir", historique.nom_retablissement()));
}

void TForm_secteur::noter_pas(t_avant avant, std::string nom, std::optional<std::vector<std::string>> fenetre,
                              bool fondre)
{
    // pas() compares the sector as it is now with the snapshot. An empty step is dropped by
    // ajouter, and with fondre a step can be merged into the last one.
    t_pas pas = std::move(avant).pas(programme_.secteur, std::move(nom));
    pas.fenetre = std::move(fenetre);
    historique.ajouter(std::move(pas), fondre);
    montrer_menu_edition();
}

std::vector<std::string> TForm_secteur::etat_fenetre() const
{
    // The layout is the sector window title at [0], the form1 title at [1], then each section list
    // entry. poser_etat_fenetre reads this same layout.
    std::vector<std::string> etat{depuis_qt(windowTitle()), depuis_qt(fenetres_.form1->windowTitle())};
    for (int i = 0; i < ListBox4->count(); ++i)
        etat.push_back(depuis_qt(ListBox4->item(i)->text()));
    return etat;
}

void TForm_secteur::poser_etat_fenetre(const std::vector<std::string>& etat)
{
    // at() throws when the state holds fewer than two entries.
    setWindowTitle(vers_qt(etat.at(0)));
    fenetres_.form1->setWindowTitle(vers_qt(etat.at(1)));
    ListBox4->clear();
    for (std::size_t i = 2; i < etat.size(); ++i)
        ListBox4->addItem(vers_qt(etat[i]));
}

void TForm_secteur::montrer_infos_du_texte()
{
    const t_secteur& s = programme_.secteur;
    const auto boites = boites_info();
    for (std::size_t k = 0; k < std::size(boites); ++k) {
        const std::int32_t ligne = s.info_lignes[k];
        const QSignalBlocker bloque(boites[k]);
        if (ligne > 0 && static_cast<std::size_t>(ligne) <= s.texte_secteur.size())
            boites[k]->setText(vers_qt(s.texte_secteur[static_cast<std::size_t>(ligne - 1)]));
        else
            boites[k]->setText(vers_qt(s.info[k]));
    }
}

void TForm_secteur::vider_historique()
{
    historique.vider();
    montrer_menu_edition();
}

void TForm_secteur::annuler()
{
    montrer_pas(historique.annuler(programme_.secteur));
}

void TForm_secteur::retablir()
{
    montrer_pas(historique.retablir(programme_.secteur));
}

void TForm_secteur::montrer_pas(t_pas* pas)
{
    if (pas == nullptr)
        return;
    if (pas->fenetre) {
        std::vector<std::string> ici = etat_fenetre();
        poser_etat_fenetre(*pas->fenetre);
        // The step now holds the state it replaced, so undoing and redoing it keep swapping
        // between the two.
        pas->fenetre = std::move(ici);
    }
    modele_texte_->recharger();
    montrer_lignes_erreur();
    montrer_infos_du_texte();
    montrer_menu_edition();
    const std::optional<std::size_t> ligne = pas->premiere_ligne();
    // The element is shown as a click on its line shows it, the view aside.
    garder_vue_ = true;
    if (ligne) {
        selectionner_ligne(static_cast<std::ptrdiff_t>(*ligne));
        choisir_ligne_texte();
    } else {
        // When the step has no line patch, for example a change to tables or info only, the
        // current section's list is refilled instead.
        remplir_liste(etat.section_courante);
    }
    garder_vue_ = false;
    redessiner_radar();
}
