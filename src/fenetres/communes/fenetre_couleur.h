#pragma once

#include <QDialog>
#include <QSpinBox>

#include <cstdint>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class t_interactions;
struct t_programme;

// The up/down pair of the zoom sensitivity: only its arrows (and the keys
// and wheel that step it) count, not a number typed into its box.
class t_roulette final : public QSpinBox {
    Q_OBJECT
  public:
    using QSpinBox::QSpinBox;
    void stepBy(int pas) override;
  signals:
    void fleche(int valeur);
};

// The display settings dialog: fonts, ring centre, colour table, details,
// the SID, STAR and fix switches, the ground maps' switches, zoom sensitivity. Every change takes
// effect on the program's values at once; the radar window refreshes the
// GEO colours and redraws after "enregistrer".
class Tform_couleur final : public QDialog {
    Q_OBJECT
  public:
    Tform_couleur(t_programme& programme, t_interactions& interactions, QWidget* parent = nullptr);

    // Fills every control from the current values.
    void ouvrir();

    QComboBox* ComboBox1; // radar picture font
    QLineEdit* Edit1;
    QComboBox* ComboBox2; // list font
    QLineEdit* Edit2;
    QGroupBox* RadioGroup2;
    QButtonGroup* cercles; // 0 "fixe sur l'écran", 1 "fixe sur le control"
    QListWidget* CheckListBox1;
    QTableWidget* StringGrid1;
    QLabel* Label9;
    QTableWidget* StringGrid2;
    QListWidget* CheckListBox2; // SID
    QListWidget* CheckListBox3; // STAR
    QListWidget* CheckListBox4; // FIXES
    // The ground maps carry their own colours: their switches stand apart.
    QCheckBox* CheckBox_regions; // "REGIONS"
    QCheckBox* CheckBox_labels;  // "LABELS"
    t_roulette* Edit_roulette;
    QPushButton* Button1;
    QPushButton* Button2;

  private:
    void construire();
    void remplir_polices(QComboBox* boite, const std::string& police);
    void taille_changee(const QString& texte, std::int32_t& taille);
    void couleur_cochee(QListWidgetItem* item);
    // The SID, STAR or fix list, filled when `coche`, emptied otherwise.
    void remplir_routes(QListWidget* liste, bool coche);
    void choisir_couleur(int rangee);
    void choisir_detail(int rangee);

    t_programme& programme_;
    t_interactions& interactions_;
    // The colour chooser opens on the colour last confirmed in it.
    std::int32_t derniere_couleur_ = 0;
};
