#include "cli/commandes.h"

// A new sub-command is one line here, its declaration in commandes.h and its
// file in CMakeLists.txt.
// clang-format off
static const t_commande* const toutes[] = {
    &commande_dump,
    &commande_merge,
    &commande_check,
    &commande_render,
    &commande_lint,
    &commande_import,
    &commande_export,
    &commande_sig,
    &commande_diff,
};
// clang-format on

std::span<const t_commande* const> commandes()
{
    return toutes;
}
