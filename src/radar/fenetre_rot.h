#pragma once

#include <QDialog>

// The rotation dialog of the map picture.
class TForm_rot final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_rot(QWidget* parent = nullptr);
};
