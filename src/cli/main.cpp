#include "cli/cli.h"
#include "sig/gdal_pret.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Standard error carries veltaro-cli's own messages alone, which never go
// through Qt's. Qt's diagnostics are dropped: the platform's start-up, before
// every picture, looks for a sandbox marker in the session's runtime folder
// and warns when the environment names none ("XDG_RUNTIME_DIR not set"). A
// fatal one is still told, as the program ends on it.
void taire_diagnostics_qt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "veltaro-cli : %s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(taire_diagnostics_qt);
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> mots(argv + 1, argv + argc);
    const t_gdal_du_programme gdal;
    return executer_cli(mots, std::cout, std::cerr);
}
