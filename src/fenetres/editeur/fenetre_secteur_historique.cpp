/*
 * Builds the edit menu's undo and redo actions and keeps their enabled state and text in step with
 * the document's history. The actions only forward to the document; montrer_pas then shows the
 * line a step touched.
 */
#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "reglages/texte_qt.h"

#include <QAction>
#include <QKeySequence>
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
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    retablir1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    montrer_menu_edition();
}

void TForm_secteur::montrer_menu_edition()
{
    const t_historique& historique = document_.historique();
    annuler1->setEnabled(historique.peut_annuler());
    retablir1->setEnabled(historique.peut_retablir());
    const auto texte = [](const char* action, const std::string& nom) {
        // A step without a name gives the bare verb; a named one adds it after a space, as in
        // "annuler <nom>".
        return nom.empty() ? QString::fromUtf8(action) : QString::fromUtf8(action) + QLatin1Char(' ') + vers_qt(nom);
    };
    annuler1->setText(texte("annuler", historique.nom_annulation()));
    retablir1->setText(texte("rétablir", historique.nom_retablissement()));
}

void TForm_secteur::annuler()
{
    document_.annuler();
}

void TForm_secteur::retablir()
{
    document_.retablir();
}

bool TForm_secteur::secteur_modifie() const
{
    return document_.modifie();
}

void TForm_secteur::montrer_pas(std::optional<std::size_t> ligne)
{
    // The element is shown as a click on its line shows it, the view aside.
    garder_vue_ = true;
    // With no line given, the current section's list is rebuilt instead.
    if (ligne) {
        selectionner_ligne(static_cast<std::ptrdiff_t>(*ligne));
        choisir_ligne_texte();
    } else {
        remplir_liste(code_de(etat.section_courante));
    }
    garder_vue_ = false;
}
