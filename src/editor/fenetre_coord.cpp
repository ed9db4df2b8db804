/*
 * Sets up the coordinate entry dialog's object name and window title.
 */
#include "editor/fenetre_coord.h"

TForm_coord::TForm_coord(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_coord"));
    setWindowTitle(QStringLiteral("saisie des coordonnées"));
}
