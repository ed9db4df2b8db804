#pragma once

#include <QWidget>

// The version window, shown not modal and closed through its frame.
class TForm_info final : public QWidget {
    Q_OBJECT
  public:
    explicit TForm_info(QWidget* parent = nullptr);
};
