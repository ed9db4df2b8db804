/*
 * Builds the version window, a free-standing top-level widget. A helper makes labels of a given
 * point size and weight; the constructor puts a large bold name beside a small version label on
 * one row, with three smaller lines of text below it.
 */
#include "fenetres/communes/fenetre_info.h"

#include "model/version.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* etiquette(QWidget* parent, const QString& texte, int taille, bool gras)
{
    auto* l = new QLabel(texte, parent);
    QFont police = l->font();
    police.setPointSize(taille);
    police.setBold(gras);
    l->setFont(police);
    return l;
}

} // namespace

TForm_info::TForm_info(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TForm_info"));
    setWindowTitle(QStringLiteral("VERSION"));

    auto* produit = new QHBoxLayout;
    produit->addWidget(etiquette(this, QStringLiteral("Veltaro"), 28, true));
    // Bottom alignment sets the 12-point version text level with the foot of the 28-point name
    // rather than centred beside it.
    produit->addWidget(etiquette(this, QStringLiteral("version") + QLatin1String(version_veltaro), 12, false), 0,
                       Qt::AlignBottom);
    produit->addStretch();

    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(produit);
    disposition->addWidget(etiquette(this, QStringLiteral("Projet Veltaro, éditeur de fichiers secteur"), 10, false));
    disposition->addWidget(etiquette(this, QStringLiteral("contact : l'équipe Veltaro"), 10, false));
    disposition->addWidget(etiquette(this, QStringLiteral("dernière mise à jour le 14/03/2016"), 7, false));
}
