#pragma once

#include "cli/commande.h"

#include <span>
#include <string>

struct t_analyse {
    t_arguments arguments;
    std::string erreur; // one French line; empty when the words are valid
};

// The words that follow the sub-command's name. Options may come anywhere
// among the files, until a word "--" after which every word is a file;
// "--timings" and "--params FILE" are accepted by every sub-command. An
// option that takes a value is given once, but "--merge", "--ignore" and
// "--calque", given once per file or rule.
t_analyse analyser_arguments(const t_commande& commande, std::span<const std::string> mots);
