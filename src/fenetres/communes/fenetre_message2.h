#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The yes/no window: one line of question, "OUI" (result ok) and "NON"
// (result annuler). The title stays what its last user set.
class TForm_message2 final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_message2(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
};
