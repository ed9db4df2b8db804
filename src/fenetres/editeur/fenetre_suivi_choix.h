#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QPersistentModelIndex>

#include <functional>

// Runs a list's command when the user chooses an entry: a left click on an
// entry (the current one included) or a move of the current entry with the
// keyboard. An entry chosen by the program through `choisir`, or made
// current by Qt when the list takes the focus, runs nothing.
class t_suivi_choix final : public QObject {
  public:
    t_suivi_choix(QAbstractItemView* vue, std::function<void()> commande);

    // Makes row `rang` the current, selected entry and scrolls to it, as
    // `defilement` says; -1 leaves no entry selected.
    void choisir(int rang, QAbstractItemView::ScrollHint defilement = QAbstractItemView::EnsureVisible);

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void courant_change();

    QAbstractItemView* vue_;
    std::function<void()> commande_;
    bool souris_ = false;
    bool par_programme_ = false;
    bool prise_de_focus_ = false;
    QPersistentModelIndex avant_pression_;
};
