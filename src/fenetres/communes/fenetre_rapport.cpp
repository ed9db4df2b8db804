/*
 * Builds the report dialog and sizes it to its text. taille_du_texte measures the widest line and
 * the line count in the memo's font. preparer bounds that size by the screen's available area less
 * a frame margin, centres the window on its parent or on the screen, then pushes it back inside
 * the area. The memo is read-only and does not wrap, so long lines scroll sideways.
 */
#include "fenetres/communes/fenetre_rapport.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The text's own size, at least that of a small message box.
QSize taille_du_texte(const QPlainTextEdit& memo, const QString& texte)
{
    const QFontMetrics mesure(memo.font());
    int largeur = 0;
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (const QString& ligne : lignes)
        largeur = std::max(largeur, mesure.horizontalAdvance(ligne));
    const auto hauteur = static_cast<int>(lignes.size()) * mesure.lineSpacing();
    return {std::max(largeur + 60, 360), std::max(hauteur + 90, 160)};
}

} // namespace

TForm_rapport::TForm_rapport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_rapport"));
    Memo_rapport = new QPlainTextEdit(this);
    Memo_rapport->setObjectName(QStringLiteral("Memo_rapport"));
    Memo_rapport->setReadOnly(true);
    Memo_rapport->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button_copier = new QPushButton(QStringLiteral("copier"), this);
    Button_copier->setObjectName(QStringLiteral("Button_copier"));
    Button_copier->setToolTip(QStringLiteral("Copie tout le rapport dans le presse-papiers"));
    Button_fermer = new QPushButton(QStringLiteral("fermer"), this);
    Button_fermer->setObjectName(QStringLiteral("Button_fermer"));
    // As the default button, fermer is pressed by Enter.
    Button_fermer->setDefault(true);
    connect(Button_copier, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(Memo_rapport->toPlainText()); });
    connect(Button_fermer, &QPushButton::clicked, this, &QDialog::accept);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Button_copier);
    boutons->addStretch();
    boutons->addWidget(Button_fermer);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Memo_rapport);
    disposition->addLayout(boutons);
}

void TForm_rapport::preparer(const QString& titre, const QString& texte)
{
    setWindowTitle(titre);
    Memo_rapport->setPlainText(texte);
    // The parent's screen is used so that the report opens on the monitor of the window that asked
    // for it.
    const QScreen* ecran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect disponible = ecran->availableGeometry();
    // The frame the window manager adds is left room for.
    const QSize marge(40, 80);
    const QSize taille = taille_du_texte(*Memo_rapport, texte).boundedTo(disponible.size() - marge);
    resize(taille);
    QRect cadre(QPoint(), taille);
    cadre.moveCenter(parentWidget() ? parentWidget()->frameGeometry().center() : disponible.center());
    // After centring on a parent near a screen edge, part of the window could lie outside the
    // area; clamping the top-left corner moves it back in.
    cadre.moveLeft(std::clamp(cadre.left(), disponible.left(), disponible.right() - taille.width()));
    cadre.moveTop(std::clamp(cadre.top(), disponible.top(), disponible.bottom() - taille.height()));
    move(cadre.topLeft());
}
