#pragma once

#include <QDialog>

// The visibility dialog: visible range and range-ring spacing.
class TForm_range final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_range(QWidget* parent = nullptr);
};
