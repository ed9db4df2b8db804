#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// A long report (an import, the errors of a read or a merge) in one window
// that fits the screen: the text scrolls, "copier" puts it on the clipboard,
// "fermer" closes the window.
class TForm_rapport final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_rapport(QWidget* parent = nullptr);

    // The text shown, the window sized to it within the screen's available
    // area and placed inside it.
    void preparer(const QString& titre, const QString& texte);

    QPlainTextEdit* Memo_rapport;
    QPushButton* Button_copier;
    QPushButton* Button_fermer;
};
