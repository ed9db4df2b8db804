#pragma once

#include <QGroupBox>

class QAbstractButton;
class QButtonGroup;

// A titled box of radio buttons, one of which is chosen, known by its
// item index from 0.
class t_groupe_radio final : public QGroupBox {
    Q_OBJECT
  public:
    t_groupe_radio(const QString& titre, const QStringList& elements, Qt::Orientation sens, QWidget* parent);

    int index_choisi() const;
    // Chooses from the program; `clique` is not emitted.
    void choisir(int index);
    QAbstractButton* element(int index) const;

  signals:
    // The user chose item `index`.
    void clique(int index);

  private:
    QButtonGroup* boutons_;
};
