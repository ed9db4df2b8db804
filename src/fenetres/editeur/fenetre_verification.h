#pragma once

#include "sctfile/verification.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

// The window "vérification": the findings of the sector check, sorted by
// line. Choosing one tells the line; the editor shows it as a click in its
// text list would.
class TForm_verification final : public QWidget {
    Q_OBJECT
  public:
    explicit TForm_verification(QWidget* parent = nullptr);

    // Replaces the list with `constats` (sorted by line), in one pass.
    void montrer(const std::vector<t_constat>& constats);
    // No sector is loaded: nothing to check.
    void montrer_sans_secteur();

    QLabel* Label_resume;
    QListView* ListBox_constats;
    QLabel* Label_detail; // the chosen finding, whole
    QPushButton* Button_fermer;

  signals:
    // The 1-based line of the chosen finding.
    void ligne_choisie(int ligne);

  private:
    void choisir(int rang);
    // "fermer" and Escape close the window.
    void construire_fermeture();

    QStringListModel* modele_;
    std::vector<std::int32_t> lignes_;
};
