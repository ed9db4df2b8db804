/*
 * Builds the map rotation dialog, giving it only its object name and title.
 */
#include "radar/fenetre_rot.h"

TForm_rot::TForm_rot(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_rot"));
    setWindowTitle(QStringLiteral("rotation de la carte"));
}
