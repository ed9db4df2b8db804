#pragma once

#include "model/secteur.h"
#include "radar/centrage.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QListWidget;
class QPushButton;

// The centring dialog: the names of one table, sorted, to centre the map on,
// or the controller position. It hands back the centre chosen; the radar
// window moves the view and redraws.
class TForm_centrer final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_centrer(QWidget* parent = nullptr);

    // The airports listed and no centre chosen. `secteur` must outlive the
    // dialog's showing.
    void ouvrir(const t_secteur& secteur);

    // Set by "Centrer" (the position of the last element of that name,
    // nothing when none has it) and "control (F5)"; the dialog then closes
    // with result 1.
    std::optional<t_coord> centre_choisi;

    QGroupBox* RadioGroup1;
    QButtonGroup* choix; // items "Airports", "VOR", "NDB", "FIXES"
    QListWidget* ListBox1;
    QPushButton* Button2; // "Centrer"
    QPushButton* Button1; // "Annuler"
    QPushButton* Button3; // "control (F5)"
    QPushButton* Button4; // "avion select (F6)"

  private:
    void remplir(int item);
    void centrer();

    const t_secteur* secteur_ = nullptr;
    // The names of the table shown, in table order; each list item holds
    // its index here, so that the stored bytes are compared, not the text
    // shown.
    std::vector<std::string> noms_;
};
