#include "fenetres/editeur/modele_texte.h"

#include "editor/selection.h"
#include "reglages/texte_qt.h"

t_modele_texte::t_modele_texte(const t_texte& texte, QObject* parent)
    : QAbstractListModel(parent), texte_(texte), lignes_(static_cast<int>(texte.size()))
{
}

int t_modele_texte::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : lignes_;
}

QVariant t_modele_texte::data(const QModelIndex& index, int role) const
{
    // The text may change under the view while a long operation repaints
    // the screen, before `recharger` is called: a row past its end is blank.
    if (role != Qt::DisplayRole || !index.isValid() || static_cast<std::size_t>(index.row()) >= texte_.size())
        return {};
    return vers_qt(texte_de_liste(texte_[static_cast<std::size_t>(index.row())]));
}

void t_modele_texte::recharger()
{
    beginResetModel();
    lignes_ = static_cast<int>(texte_.size());
    endResetModel();
}

void t_modele_texte::lignes_changees(int premiere, int nombre)
{
    if (nombre > 0)
        emit dataChanged(index(premiere), index(premiere + nombre - 1), {Qt::DisplayRole});
}
