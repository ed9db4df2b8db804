/*
 * Builds the visibility dialog, giving it only its object name and title.
 */
#include "radar/fenetre_range.h"

TForm_range::TForm_range(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_range"));
    setWindowTitle(QStringLiteral("visibilité"));
}
