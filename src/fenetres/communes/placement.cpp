#include "fenetres/communes/placement.h"

#include <QWidget>

void placer_cadre(QWidget& fenetre, const QRect& cadre)
{
    const QSize bords = fenetre.frameGeometry().size() - fenetre.size();
    fenetre.move(cadre.topLeft());
    fenetre.resize(cadre.size() - bords);
}
