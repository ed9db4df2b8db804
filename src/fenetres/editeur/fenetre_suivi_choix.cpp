/*
 * Turns a list's events into one command run per choice of the user. A filter on the viewport
 * watches left clicks, and one on the view notes when it takes the focus; courant_change reacts to
 * other moves of the current entry, such as the keyboard's. Three flags hold a run back: souris_
 * while a click is in progress, par_programme_ inside choisir, and prise_de_focus_ from a FocusIn
 * until the event loop next runs queued calls.
 */
#include "fenetres/editeur/fenetre_suivi_choix.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMouseEvent>

t_suivi_choix::t_suivi_choix(QAbstractItemView* vue, std::function<void()> commande)
    : QObject(vue), vue_(vue), commande_(std::move(commande))
{
    // Mouse events reach the viewport, focus events the view itself, hence two filters.
    vue_->viewport()->installEventFilter(this);
    vue_->installEventFilter(this);
    connect(vue_->selectionModel(), &QItemSelectionModel::currentChanged, this, &t_suivi_choix::courant_change);
}

void t_suivi_choix::choisir(int rang, QAbstractItemView::ScrollHint defilement)
{
    // Set around the change so courant_change runs nothing for it.
    par_programme_ = true;
    const QModelIndex i = vue_->model()->index(rang, 0);
    if (i.isValid()) {
        vue_->setCurrentIndex(i);
        vue_->scrollTo(i, defilement);
    } else {
        vue_->clearSelection();
        vue_->setCurrentIndex(QModelIndex());
    }
    par_programme_ = false;
}

void t_suivi_choix::courant_change()
{
    // A click runs the command once, when the button is released; emptying
    // the list leaves no entry to choose.
    if (souris_ || par_programme_ || prise_de_focus_ || !vue_->currentIndex().isValid())
        return;
    commande_();
}

bool t_suivi_choix::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == vue_) {
        // A list without a current entry makes its first one current as it
        // takes the focus: the user chose nothing.
        if (evenement->type() == QEvent::FocusIn) {
            prise_de_focus_ = true;
            // The queued call clears the flag after the pending events, so the entry Qt makes
            // current on focus is ignored but later keyboard moves are not.
            QMetaObject::invokeMethod(
                this, [this] { prise_de_focus_ = false; }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(objet, evenement);
    }
    if (evenement->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
            souris_ = true;
            avant_pression_ = vue_->currentIndex();
        }
    } else if (evenement->type() == QEvent::MouseButtonRelease && souris_ &&
               static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        souris_ = false;
        const QModelIndex courant = vue_->currentIndex();
        const QModelIndex sous_la_souris = vue_->indexAt(static_cast<QMouseEvent*>(evenement)->position().toPoint());
        // Runs on release when the press changed the current entry or the release is over it: a
        // click on the already current entry runs again, while a press dragged off an unchanged
        // entry runs nothing.
        if (courant.isValid() && (courant != avant_pression_ || sous_la_souris == courant))
            commande_();
    }
    return QObject::eventFilter(objet, evenement);
}
