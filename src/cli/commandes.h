#pragma once

#include "cli/commande.h"

#include <span>

// Each defined in its commande_<nom>.cpp.
extern const t_commande commande_dump;
extern const t_commande commande_merge;
extern const t_commande commande_check;
extern const t_commande commande_render;
extern const t_commande commande_lint;
extern const t_commande commande_import;
extern const t_commande commande_export;
extern const t_commande commande_diff;
extern const t_commande commande_sig;

// Every sub-command, in the order the help lists them.
std::span<const t_commande* const> commandes();
