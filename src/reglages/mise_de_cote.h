#pragma once

#include <string>

// A settings file that is there but cannot be read (a binary file, a text
// in another encoding): the defaults written at exit would replace it, and
// whatever the user had put in it would be lost. It is renamed first to
// "NOM.illisible" ("NOM.illisible.2", ... when that name is taken, so that
// an earlier one is kept too). `erreur` is why it could not be read; the
// result is the French notice telling the user what was done, UTF-8 as the
// paths it names.
std::string mettre_de_cote(const std::string& chemin, const std::string& erreur);
