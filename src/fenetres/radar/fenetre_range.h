#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class QSlider;

// The visibility dialog: visible range and range-ring spacing. It only
// shows and hands back the two values; the radar window applies them.
class TForm_range final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_range(QWidget* parent = nullptr);

    // The bars on the current values, the labels showing the bare numbers.
    void ouvrir(std::int32_t distance_visu, std::int32_t espacement_cercles);

    QLabel* Label2;
    QSlider* TrackBar1; // range, nautical miles
    QLabel* Label1;
    QLabel* Label3;
    QSlider* TrackBar2; // ring spacing, nautical miles
    QLabel* Label4;
    QPushButton* Button1;
    QPushButton* Button2;
};
