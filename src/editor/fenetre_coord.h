#pragma once

#include <QDialog>

// The coordinate entry dialog.
class TForm_coord final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_coord(QWidget* parent = nullptr);
};
