#pragma once

#include <ostream>
#include <span>
#include <string>

// The whole of veltaro-cli: `mots` are the words after the program's name.
// Returns the exit status.
int executer_cli(std::span<const std::string> mots, std::ostream& sortie, std::ostream& erreurs);
