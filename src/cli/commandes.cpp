#include "cli/commandes.h"

// A new sub-command is one line here, its declaration in commandes.h and its
// file in CMakeLists.txt.
static const t_commande* const toutes[] = {
    &commande_dump,
    &commande_merge,
    &commande_check,
    &commande_render,
    &commande_lint,
    &commande_import,
    &commande_diff,
};

std::span<const t_commande* const> commandes()
{
    return toutes;
}
