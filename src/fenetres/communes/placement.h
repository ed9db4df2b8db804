#pragma once

class QRect;
class QWidget;

// Places a window so that its frame, not only its client area, covers
// `cadre`: the program shares the screen between its windows by their
// outer sizes.
void placer_cadre(QWidget& fenetre, const QRect& cadre);

// Places a window right of `voisine`, its top at `voisine`'s, within the
// screen's available area: beside the editor, not over its menus.
void placer_a_cote(QWidget& fenetre, const QWidget& voisine);

// Places a window so that its frame covers the part of `cadre` inside the
// screen's available area.
void placer_dans_l_ecran(QWidget& fenetre, const QRect& cadre);
