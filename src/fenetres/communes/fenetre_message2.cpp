/*
 * Builds the yes/no dialog: a question label above two centred buttons. Each button ends the
 * dialog with one of the shared result codes, so callers read the answer from the value exec or
 * executer returns.
 */
#include "fenetres/communes/fenetre_message2.h"

#include "fenetres/communes/interactions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// CustomizeWindowHint with only WindowTitleHint keeps a title bar without the frame's close
// button, so the answer comes from the two buttons or from Escape, which QDialog turns into reject
// and result 0.
TForm_message2::TForm_message2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      Label1(new QLabel(this)), Button1(new QPushButton(QStringLiteral("OUI"), this)),
      Button2(new QPushButton(QStringLiteral("NON"), this))
{
    setObjectName(QStringLiteral("TForm_message2"));
    setWindowTitle(QStringLiteral("message"));
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont police = Label1->font();
    police.setPixelSize(13);
    Label1->setFont(police);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, [this] { done(resultat_ok); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(resultat_annuler); });

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Button1);
    boutons->addWidget(Button2);
    boutons->addStretch();
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Label1);
    disposition->addLayout(boutons);
}
