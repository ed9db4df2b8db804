#pragma once

// What the benchmarks of the windows share: the program with the generated
// 50 MB sector loaded, and mouse events sent as Qt sends them.

#include "app/fenetres.h"
#include "fenetres/communes/interactions_qt.h"
#include "fenetres/communes/programme.h"

#include <QEvent>
#include <QPoint>

class QWidget;

// The program as after "charger secteur" of the generated sector.
struct t_programme_charge {
    t_programme programme;
    t_interactions_qt interactions;
    t_fenetres fenetres;

    t_programme_charge();
};

void souris(QWidget* zone, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons);
