#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The rotation dialog of the map picture: each button click changes the
// angle by one degree and asks, through `angle_change`, for the picture as
// loaded turned by the new angle.
class TForm_rot final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_rot(QWidget* parent = nullptr);

    // The angle back to 0.
    void ouvrir();

    // Degrees, clockwise on the screen.
    double angle_rotation = 0;

    QPushButton* Button1; // "ROTATION GAUCHE"
    QPushButton* Button2; // "ROTATION DROITE"
    QLabel* Label_deg;
    QPushButton* Button3; // "OK"
    QPushButton* Button4; // "Annuler"

  signals:
    void angle_change(double angle);

  private:
    void tourner(double pas);
    void legender();
};
