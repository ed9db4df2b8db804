#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one crossing between the core's Windows-1252 bytes and the windows'
// QString. A character that Windows-1252 cannot hold becomes "?".
QString vers_qt(std::string_view octets);
std::string depuis_qt(const QString& texte);

// A file path as the core opens it: the platform's encoding of file names.
std::string vers_chemin(const QString& chemin);
// And back: a path as the core opens it, as Qt names files.
QString chemin_qt(std::string_view chemin);
// A path as the core opens it, in Windows-1252 for a sector file's text.
std::string chemin_en_cp1252(std::string_view chemin);
