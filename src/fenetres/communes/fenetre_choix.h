#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

// The choice window: two drop-down lists side by side; the last pick in
// either list is kept in the result fields, which are never reset. "Valider"
// is refused (disabled) until the user picks in this use.
class TForm_choix final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_choix(QWidget* parent = nullptr);

    // Titles, labels and both lists for one use, nothing picked; the result
    // fields stay.
    void preparer(const QString& titre, const QString& etiquette1, const std::vector<std::string>& liste1,
                  const QString& etiquette2, const std::vector<std::string>& liste2);

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QPushButton* Button1;
    QPushButton* Button2;

    std::string choix;
    std::int32_t index_detail = 0; // -1 when the pick came from ComboBox2
    std::int32_t index_choix = 0;

  private:
    void choisir(QComboBox* liste, QComboBox* autre, int index);
};
