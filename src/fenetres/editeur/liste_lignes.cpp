/*
 * Asks for the font by family name with a TypeWriter style hint, so Qt's font matching picks a
 * fixed-width face where none is named Monospace.
 */
#include "fenetres/editeur/liste_lignes.h"

#include <QFont>
#include <QListView>

void preparer_liste_lignes(QListView* liste)
{
    liste->setUniformItemSizes(true);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont fixe(QStringLiteral("Monospace"));
    fixe.setStyleHint(QFont::TypeWriter);
    liste->setFont(fixe);
}
