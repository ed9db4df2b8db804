/*
 * Runs the built veltaro-cli (or a copy of it) and waits up to a minute, then returns its status
 * and both output streams. It also reads and writes whole files for the CLI tests.
 */
#include "execution_cli.h"

#include <QFile>
#include <gtest/gtest.h>

t_execution executer_veltaro_cli(QProcess& processus, const QStringList& arguments)
{
    return executer_veltaro_cli(processus, VELTARO_CLI, arguments);
}

t_execution executer_veltaro_cli(QProcess& processus, const QString& programme, const QStringList& arguments)
{
    processus.start(programme, arguments);
    t_execution e;
    // A timeout or a crash leaves statut at -1 and both outputs empty.
    if (!processus.waitForFinished(60000) || processus.exitStatus() != QProcess::NormalExit)
        return e;
    e.statut = processus.exitCode();
    e.sortie = processus.readAllStandardOutput().toStdString();
    e.erreurs = processus.readAllStandardError().toStdString();
    return e;
}

t_execution lancer_dans_les_fixtures(const QStringList& arguments)
{
    QProcess processus;
    processus.setWorkingDirectory(QStringLiteral(VELTARO_FIXTURES));
    return executer_veltaro_cli(processus, arguments);
}

QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(octets);
}
