/*
 * Builds the rotation dialog: each rotation button adds -1 or +1 to angle_rotation, emits
 * angle_change with the new total and refreshes the centre label. OK and Annuler close the dialog
 * with resultat_ok or resultat_annuler.
 */
#include "fenetres/radar/fenetre_rot.h"

#include "fenetres/communes/controles.h"
#include "fenetres/communes/interactions.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TForm_rot::TForm_rot(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_rot"));
    setWindowTitle(QStringLiteral("rotation de la carte"));
    Button1 = bouton(this, "Button1", QStringLiteral("ROTATION GAUCHE"));
    Button2 = bouton(this, "Button2", QStringLiteral("ROTATION DROITE"));
    Label_deg = new QLabel(this);
    Label_deg->setObjectName(QStringLiteral("Label_deg"));
    Label_deg->setAlignment(Qt::AlignCenter);
    Label_deg->setMinimumWidth(50);
    Button3 = bouton(this, "Button3", QStringLiteral("OK"));
    Button4 = bouton(this, "Button4", QStringLiteral("Annuler"));
    auto* grille = new QGridLayout(this);
    grille->addWidget(Button1, 0, 0);
    grille->addWidget(Label_deg, 0, 1);
    grille->addWidget(Button2, 0, 2);
    grille->addWidget(Button3, 1, 0);
    grille->addWidget(Button4, 1, 2);
    connect(Button1, &QPushButton::clicked, this, [this] { tourner(-1); });
    connect(Button2, &QPushButton::clicked, this, [this] { tourner(1); });
    connect(Button3, &QPushButton::clicked, this, [this] { done(resultat_ok); });
    connect(Button4, &QPushButton::clicked, this, [this] { done(resultat_annuler); });
    // The label shows " 0" before the first ouvrir.
    legender();
}

void TForm_rot::ouvrir()
{
    // The reset emits no angle_change, so no listener hears of it; only the label follows.
    angle_rotation = 0;
    legender();
}

void TForm_rot::tourner(double pas)
{
    angle_rotation += pas;
    // The signal carries the running total, not the step: two clicks on ROTATION DROITE send 1,
    // then 2.
    emit angle_change(angle_rotation);
    legender();
}

void TForm_rot::legender()
{
    // Width 2, no decimals: " 0", "-3", "12".
    Label_deg->setText(QString::asprintf("%2.0f", angle_rotation));
}
