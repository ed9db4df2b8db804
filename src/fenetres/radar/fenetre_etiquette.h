#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

// The label dialog of the ground map: the text of a label and its colour,
// chosen among the sector's colour names. "valider" is refused while the
// text is empty or holds a double quote, which would end it in the line,
// or no colour is given.
class TForm_etiquette final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_etiquette(QWidget* parent = nullptr);

    // The text and colour shown first; `couleur` is listed first when it is
    // none of `couleurs` (a colour written as a number).
    void ouvrir(const QString& titre, const std::string& texte, const std::vector<std::string>& couleurs,
                const std::string& couleur);
    // Windows-1252.
    std::string texte() const;
    std::string couleur() const;

    QLineEdit* Edit_texte;
    QComboBox* ComboBox_couleur;
    QPushButton* Button_valider;
    QPushButton* Button_annuler;

  private:
    void verifier();
};
