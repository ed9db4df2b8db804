#include "fenetres/communes/fenetre_message.h"

#include "reglages/texte_qt.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
// A work loop calls `position` for every line; painting that often would
// cost more than the work, so the bar is painted at most this often.
constexpr qint64 intervalle_affichage_ms = 40;
} // namespace

TForm_message::TForm_message(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ProgressBar1(new QProgressBar(this))
{
    setObjectName(QStringLiteral("TForm_message"));
    setWindowTitle(QStringLiteral("message"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(ProgressBar1);
    resize(360, 60);
}

void TForm_message::montrer(const QString& titre)
{
    setWindowTitle(titre);
    show();
    raise();
    repeindre();
}

void TForm_message::fermer()
{
    hide();
}

void TForm_message::titre(std::string_view texte)
{
    setWindowTitle(vers_qt(texte));
    repeindre();
}

void TForm_message::maximum(int valeur)
{
    ProgressBar1->setMaximum(valeur);
}

void TForm_message::position(int valeur)
{
    if (depuis_dernier_affichage_.isValid() && depuis_dernier_affichage_.elapsed() < intervalle_affichage_ms)
        return;
    ProgressBar1->setValue(valeur);
    repeindre();
}

void TForm_message::repeindre()
{
    repaint();
    // Paint and window-system events only: no click or key may start another
    // command while the work runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    depuis_dernier_affichage_.start();
}
