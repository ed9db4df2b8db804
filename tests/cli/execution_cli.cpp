#include "execution_cli.h"

t_execution executer_veltaro_cli(QProcess& processus, const QStringList& arguments)
{
    processus.start(VELTARO_CLI, arguments);
    t_execution e;
    if (!processus.waitForFinished(60000) || processus.exitStatus() != QProcess::NormalExit)
        return e;
    e.statut = processus.exitCode();
    e.sortie = processus.readAllStandardOutput().toStdString();
    e.erreurs = processus.readAllStandardError().toStdString();
    return e;
}
