#include "cli/texte_utf8.h"

#include "reglages/texte_qt.h"

std::string cp1252_vers_utf8(std::string_view octets)
{
    return vers_qt(octets).toStdString();
}

std::string utf8_valide(std::string_view octets)
{
    return QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size())).toStdString();
}
