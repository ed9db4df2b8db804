#pragma once

#include <QDialog>

// The display settings dialog: fonts, colour table, details, zoom sensitivity.
class Tform_couleur final : public QDialog {
    Q_OBJECT
  public:
    explicit Tform_couleur(QWidget* parent = nullptr);
};
