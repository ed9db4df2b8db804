/*
 * Builds the display settings dialog as a bare Qt dialog, with only an object name and a window
 * title.
 */
#include "app/fenetre_couleur.h"

Tform_couleur::Tform_couleur(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tform_couleur"));
    setWindowTitle(QStringLiteral("form_couleur"));
}
