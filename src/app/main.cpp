#include "app/demarrage.h"
#include "app/fenetres.h"
#include "fenetres/communes/interactions_qt.h"
#include "fenetres/communes/programme.h"
#include "sig/gdal_pret.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Qt would end the process itself, with several lines, when it finds no
    // display; one line says why instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("veltaro : aucun écran disponible (ni DISPLAY ni WAYLAND_DISPLAY).\n", stderr);
        return 1;
    }
    // Released last, once every window and the document are gone.
    const t_gdal_du_programme gdal;
    QApplication application(argc, argv);
    // The editor window decides when the program ends.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs and buttons in French where the translations are
    // installed; in English otherwise.
    QTranslator traduction_qt;
    if (traduction_qt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traduction_qt);

    t_programme programme;
    t_interactions_qt interactions;
    demarrer(programme, interactions);
    t_fenetres fenetres;
    creer_fenetres(fenetres, programme, interactions);
    ouvrir_arguments(fenetres, QCoreApplication::arguments());
    return QApplication::exec();
}
