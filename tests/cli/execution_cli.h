#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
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

// Runs veltaro-cli in the fixtures folder, where the tests name their inputs.
t_execution lancer_dans_les_fixtures(const QStringList& arguments);

// A file's bytes (empty when it cannot be read), and a file written whole.
QByteArray contenu(const QString& chemin);
void ecrire(const QString& chemin, const QByteArray& octets);
