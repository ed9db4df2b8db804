#pragma once

#include <QProcess>
#include <QStringList>

#include <string>

struct t_execution {
    int statut = -1; // -1 when the program did not end by itself within a minute
    std::string sortie;
    std::string erreurs;
};

// Starts the built veltaro-cli through `processus`, set up by the caller
// (folder, environment), and waits for its end.
t_execution executer_veltaro_cli(QProcess& processus, const QStringList& arguments);
// The same with a copy of it at `programme`.
t_execution executer_veltaro_cli(QProcess& processus, const QString& programme, const QStringList& arguments);
