/*
 * Builds the visibility dialog: two sliders, each with a bold title above and a value label beside
 * it that follows every move in nautical miles, plus two buttons that close the dialog with
 * resultat_ok or resultat_annuler. ouvrir puts the current values on the sliders before the dialog
 * is shown, and the chosen values stay on TrackBar1 and TrackBar2.
 */
#include "fenetres/radar/fenetre_range.h"

#include "fenetres/communes/controles.h"
#include "fenetres/communes/interactions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

QLabel* titre(QWidget* parent, const QString& texte)
{
    // The label's own font is copied and made bold, so only the weight changes.
    auto* l = new QLabel(texte, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QSlider* barre(QWidget* parent, const char* nom, int minimum, int maximum, int pas)
{
    // One step serves the arrow keys, the page keys and the tick marks; a mouse drag may still
    // stop on any integer of the range.
    auto* b = nomme(new QSlider(Qt::Horizontal, parent), nom);
    b->setRange(minimum, maximum);
    b->setSingleStep(pas);
    b->setPageStep(pas);
    b->setTickInterval(pas);
    b->setTickPosition(QSlider::TicksBelow);
    b->setMinimumWidth(320);
    return b;
}

QLabel* valeur(QWidget* parent, const char* nom)
{
    // The text is only the unit until ouvrir or a slider move writes a number.
    auto* l = nomme(new QLabel(QStringLiteral("nm"), parent), nom);
    l->setMinimumWidth(60);
    return l;
}

} // namespace

TForm_range::TForm_range(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_range"));
    setWindowTitle(QStringLiteral("visibilité"));
    Label2 = titre(this, QStringLiteral("distance de vue"));
    TrackBar1 = barre(this, "TrackBar1", 5, 1500, 20);
    Label1 = valeur(this, "Label1");
    Label3 = titre(this, QStringLiteral("cerles equidistance"));
    TrackBar2 = barre(this, "TrackBar2", 5, 50, 5);
    Label4 = valeur(this, "Label4");
    Button1 = bouton(this, "Button1", QStringLiteral("changer"));
    Button2 = bouton(this, "Button2", QStringLiteral("annuler"));

    auto* grille = new QGridLayout(this);
    grille->addWidget(Label2, 0, 0, 1, 2);
    grille->addWidget(TrackBar1, 1, 0);
    grille->addWidget(Label1, 1, 1);
    grille->addWidget(Label3, 2, 0, 1, 2);
    grille->addWidget(TrackBar2, 3, 0);
    grille->addWidget(Label4, 3, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Button1);
    boutons->addWidget(Button2);
    grille->addLayout(boutons, 4, 0, 1, 2);

    const auto suivre = [](QSlider* b, QLabel* l) {
        // The label is the context object, so the connection ends with it; 45 shows as "45nm".
        connect(b, &QSlider::valueChanged, l, [l](int v) { l->setText(QString::number(v) + QStringLiteral("nm")); });
    };
    suivre(TrackBar1, Label1);
    suivre(TrackBar2, Label4);
    connect(Button1, &QPushButton::clicked, this, [this] { done(resultat_ok); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(resultat_annuler); });
}

void TForm_range::ouvrir(std::int32_t distance_visu, std::int32_t espacement_cercles)
{
    // A value beyond a bar's ends puts the bar at that end; the label
    // still tells the value in force until "changer".
    const QSignalBlocker b1(TrackBar1);
    const QSignalBlocker b2(TrackBar2);
    TrackBar1->setValue(distance_visu);
    Label1->setText(QString::number(distance_visu));
    TrackBar2->setValue(espacement_cercles);
    Label4->setText(QString::number(espacement_cercles));
}
