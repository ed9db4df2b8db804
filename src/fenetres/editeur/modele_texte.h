#pragma once

#include "model/texte.h"

#include <QAbstractListModel>

// ListBox3's rows, read straight from the sector text: nothing is copied,
// so a 700,000-line sector is listed at once.
class t_modele_texte final : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit t_modele_texte(const t_texte& texte, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // After the text was replaced or lines were added or removed: until then
    // the view keeps the number of rows it was last told.
    void recharger();
    // After `nombre` lines from `premiere` were rewritten in place.
    void lignes_changees(int premiere, int nombre);

  private:
    const t_texte& texte_;
    int lignes_ = 0;
};
