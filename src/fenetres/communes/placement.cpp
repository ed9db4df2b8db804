/*
 * Positions windows by their outer frame. Each function takes the frame borders as frameGeometry
 * size minus client size and works in frame coordinates against the screen's available area. The
 * client is then resized to the frame size less those borders. placer_dans_l_ecran clips or shifts
 * the frame and then calls placer_cadre.
 */
#include "fenetres/communes/placement.h"

#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void placer_cadre(QWidget& fenetre, const QRect& cadre)
{
    const QSize bords = fenetre.frameGeometry().size() - fenetre.size();
    fenetre.move(cadre.topLeft());
    fenetre.resize(cadre.size() - bords);
}

void placer_a_cote(QWidget& fenetre, const QWidget& voisine)
{
    // Narrower than this, a list of findings is no longer readable.
    constexpr int largeur_utile = 360;
    const QRect disponible = voisine.screen()->availableGeometry();
    const QRect cadre_voisine = voisine.frameGeometry();
    const QSize bords = fenetre.frameGeometry().size() - fenetre.size();
    QSize taille = (fenetre.size() + bords).boundedTo(disponible.size());
    const int place_a_droite = disponible.right() - cadre_voisine.right();
    int haut = cadre_voisine.top();
    if (place_a_droite >= largeur_utile) {
        taille.setWidth(std::min(taille.width(), place_a_droite));
    } else if (const auto* principale = qobject_cast<const QMainWindow*>(&voisine);
               principale && principale->menuWidget()) {
        // No room beside it: over its right part, below its menus.
        const QWidget* menus = principale->menuWidget();
        // The +1 sets the top one pixel below the menu widget's bottom row, in global coordinates,
        // so its menus stay visible.
        haut = menus->mapToGlobal(QPoint(0, menus->height())).y() + 1;
        taille.setHeight(std::min(taille.height(), disponible.bottom() + 1 - haut));
    }
    fenetre.resize(taille - bords);
    // The bound right()+1-width keeps the whole frame inside the area. With an area spanning x 0
    // to 1919 and a frame 400 wide, x is at most 1520.
    const int x = std::clamp(cadre_voisine.right() + 1, disponible.left(), disponible.right() + 1 - taille.width());
    const int y = std::clamp(haut, disponible.top(), disponible.bottom() + 1 - taille.height());
    fenetre.move(x, y);
}

void placer_dans_l_ecran(QWidget& fenetre, const QRect& cadre)
{
    const QRect disponible = fenetre.screen()->availableGeometry();
    // The part on the screen; all of it moved onto the screen when none is.
    QRect dedans = cadre.intersected(disponible);
    if (dedans.isEmpty()) {
        dedans = QRect(cadre.topLeft(), cadre.size().boundedTo(disponible.size()));
        dedans.moveLeft(std::clamp(dedans.left(), disponible.left(), disponible.right() + 1 - dedans.width()));
        dedans.moveTop(std::clamp(dedans.top(), disponible.top(), disponible.bottom() + 1 - dedans.height()));
    }
    placer_cadre(fenetre, dedans);
}
