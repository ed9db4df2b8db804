#pragma once

#include "sctfile/verification.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

// The window "vérification": the findings of the sector check, errors
// first, by line within a level; sorted otherwise and filtered by level and
// rule on request, information hidden until asked for. Choosing one tells
// the line; the editor shows it as a click in its text list would.
class TForm_verification final : public QWidget {
    Q_OBJECT
  public:
    explicit TForm_verification(QWidget* parent = nullptr);

    // Replaces the list with `constats` (as the check sorts them), in one
    // pass, through the chosen filters and order.
    void montrer(const std::vector<t_constat>& constats);
    // No sector is loaded: nothing to check.
    void montrer_sans_secteur();

    QLabel* Label_resume;
    QListView* ListBox_constats;
    QLabel* Label_detail;        // the chosen finding, whole
    QComboBox* ComboBox_gravite; // the levels shown
    QComboBox* ComboBox_regle;   // one rule, or all of them
    QComboBox* ComboBox_tri;     // the order of the list
    QPushButton* Button_fermer;

  signals:
    // The 1-based line of the chosen finding.
    void ligne_choisie(int ligne);

  private:
    void choisir(int rang);
    // The row of filters and order above the list.
    QHBoxLayout* construire_filtres();
    // The rules of `constats_` offered to the rule filter, the choice kept
    // when it is still there.
    void proposer_regles();
    // The ranks in `constats_` of the findings the filters let through, in
    // the chosen order.
    std::vector<std::size_t> constats_montres() const;
    // Fills the list from `constats_`.
    void remplir_liste();
    // "fermer" and Escape close the window.
    void construire_fermeture();

    QStringListModel* modele_;
    std::vector<t_constat> constats_;
    std::vector<std::int32_t> lignes_; // of each entry of the list
};
