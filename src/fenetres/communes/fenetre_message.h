#pragma once

#include "model/progression.h"

#include <QElapsedTimer>
#include <QWidget>

class QProgressBar;

// The progress window of the long operations (load, merge, write, GEO
// nature change). It is shown without blocking: the work runs on the UI
// thread and the window repaints itself now and then while it does.
class TForm_message final : public QWidget, public t_progression {
    Q_OBJECT
  public:
    explicit TForm_message(QWidget* parent = nullptr);

    // Sets the title, shows the window and paints it before the work starts.
    void montrer(const QString& titre);
    void fermer();

    void titre(std::string_view texte) override;
    void maximum(int valeur) override;
    void position(int valeur) override;

    QProgressBar* ProgressBar1;

  private:
    void repeindre();

    QElapsedTimer depuis_dernier_affichage_;
};
