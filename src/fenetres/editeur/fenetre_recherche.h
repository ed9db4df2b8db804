#pragma once

#include "editor/recherche_noms.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTreeWidget;
class t_document;

// The window "rechercher" (Ctrl+F): the names of every section that contain
// the text typed, listed as it is typed with their section and line.
// Entrée or a click on an entry chooses it; the editor then selects the
// element as a click in its element list does.
class TForm_recherche final : public QWidget {
    Q_OBJECT
  public:
    TForm_recherche(t_document& document, QWidget* parent = nullptr);

    // Shown with its text selected, the names read again if the sector
    // changed since.
    void ouvrir();

    QLineEdit* Edit_cherche;
    QTreeWidget* ListBox_trouves;
    QLabel* Label_total;

  signals:
    void nom_choisi(const t_nom_trouve& nom);

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    void chercher();
    void choisir_courant();

    t_document& document_;
    t_index_noms index_;
    std::vector<t_nom_trouve> trouves_;
};
