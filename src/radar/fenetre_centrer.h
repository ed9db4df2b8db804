#pragma once

#include <QDialog>

// The centring dialog: centres the map on a named navaid or the controller.
class TForm_centrer final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_centrer(QWidget* parent = nullptr);
};
