#pragma once

#include "cli/chronometres.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Exit statuses of every sub-command.
constexpr int sortie_succes = 0;
constexpr int sortie_secteur_en_erreur = 1; // the sector was read but has errors
constexpr int sortie_echec = 2;             // bad usage, or a file that cannot be read or written

// What the command line gives a sub-command, checked against what it accepts.
struct t_arguments {
    std::vector<std::string> fichiers;
    // Each option that takes a value, with its values in the order given.
    std::map<std::string, std::vector<std::string>, std::less<>> options;
    bool timings = false;
    // The options without a value that were given.
    std::vector<std::string> drapeaux;

    bool drapeau(std::string_view nom) const;
    // The last value given to an option.
    std::optional<std::string> option(std::string_view nom) const;
};

struct t_contexte {
    std::ostream& sortie;
    std::ostream& erreurs;
    t_chronometres chronometres;
};

// One sub-command of veltaro-cli, each in its own commande_<nom>.cpp.
struct t_commande {
    std::string_view nom;
    std::string_view usage;       // what follows "veltaro-cli " in the help
    std::string_view description; // one line of help
    // The options that take a value, besides --params which every
    // sub-command accepts.
    std::vector<std::string_view> options;
    std::size_t fichiers_minimum;
    std::size_t fichiers_maximum;
    int (*executer)(const t_arguments& arguments, t_contexte& contexte);
    // The options that take no value, besides --timings.
    std::vector<std::string_view> drapeaux = {};
    // The options that name a file the sub-command writes, checked before it
    // runs (cli/sorties.h).
    std::vector<std::string_view> sorties = {};
    // An output may be the first file: merge saves over the sector it loaded.
    bool sortie_sur_la_base = false;
    // The sub-command writes a sector and refuses to run without -o.
    bool sortie_obligatoire = false;
};

// Writes "veltaro-cli : " and the message as one line on the error stream.
int echouer(t_contexte& contexte, std::string_view message);
