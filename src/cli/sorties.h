#pragma once

#include "cli/commande.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// One file a sub-command writes: the option that names it, and its path.
struct t_sortie {
    std::string_view option;
    std::string chemin;
};

// Checked before anything is read or written, so that a refusal leaves every
// file as it was: each output can take a saved file (it is a regular file or
// not there yet, in a folder that is), and names neither one of `entrees`
// nor another output. Files are compared, not the texts of their paths: by
// device and inode when they exist, by their absolute paths with links and
// "." and ".." resolved otherwise. An output may name `base` when it is
// given: "merge BASE ... -o BASE" saves over the sector it loaded, as the
// editor's "enregistrer" does. A French line on refusal.
std::optional<std::string> verifier_sorties(std::span<const std::string> entrees, std::span<const t_sortie> sorties,
                                            const std::string* base = nullptr);

// The same for a sub-command: its `sorties` options against its files and
// the --params file.
std::optional<std::string> verifier_sorties(const t_commande& commande, const t_arguments& arguments);
