/*
 * Builds the centring dialog, giving it only its object name and title.
 */
#include "radar/fenetre_centrer.h"

TForm_centrer::TForm_centrer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_centrer"));
    setWindowTitle(QStringLiteral("Form_centrer"));
}
