#include "execution_cli.h"

t_execution executer_veltaro_cli(QProcess& processus, const QStringList& arguments)
{
    return executer_veltaro_cli(processus, VELTARO_CLI, arguments);
}

t_execution executer_veltaro_cli(QProcess& processus, const QString& programme, const QStringList& arguments)
{
    processus.start(programme, arguments);
    t_execution e;
    if (!processus.waitForFinished(60000) || processus.exitStatus() != QProcess::NormalExit)
        return e;
    e.statut = processus.exitCode();
    e.sortie = processus.readAllStandardOutput().toStdString();
    e.erreurs = processus.readAllStandardError().toStdString();
    return e;
}
