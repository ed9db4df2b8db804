/*
 * Builds the shared benchmark state: the program started, its windows created, then the generated
 * 50 MB sector loaded into its document; a helper delivers mouse events synchronously, and main
 * runs the benchmarks inside a QApplication.
 */
#include "programme_charge.h"

#include "app/demarrage.h"

#include "generer_secteur.h"

#include "model/progression.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

t_programme_charge::t_programme_charge()
{
    demarrer(programme, interactions);
    creer_fenetres(fenetres, programme, interactions);
    t_progression_muette progression;
    programme.document.charger(fichier_secteur_de_mesure(50), progression);
}

void souris(QWidget* zone, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons)
{
    // The global position is mapped from the widget point so both coordinates of the event agree.
    QMouseEvent e(type, QPointF(p), zone->mapToGlobal(QPointF(p)), bouton, boutons, Qt::NoModifier);
    QCoreApplication::sendEvent(zone, &e);
}

// The windows need an application object, on the offscreen platform unless
// another is asked for.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
