/*
 * Gives any widget a left-click command through an event filter object parented to that widget.
 * The filter runs the command on a left-button release that ends inside the widget, and lets every
 * event through.
 */
#include "fenetres/communes/clic.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

class t_filtre_clic final : public QObject {
  public:
    // Passing `cible` as the QObject parent makes the widget own the filter, so the bare `new` in
    // `sur_clic` is freed with the widget.
    t_filtre_clic(QWidget* cible, std::function<void()> commande) : QObject(cible), commande_(std::move(commande))
    {
        cible->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* souris = static_cast<QMouseEvent*>(event);
            const auto* cible = static_cast<QWidget*>(objet);
            // A press dragged off the widget before release does not count.
            if (souris->button() == Qt::LeftButton && cible->rect().contains(souris->position().toPoint()))
                commande_();
        }
        // Returning false lets the widget still handle the event itself.
        return false;
    }

  private:
    std::function<void()> commande_;
};

} // namespace

void sur_clic(QWidget* cible, std::function<void()> commande)
{
    new t_filtre_clic(cible, std::move(commande));
}
