/*
 * Checks the files a sub-command will write before anything is read or written. Every output first
 * passes verifier_cible, then all of them pass the permission check, and only then are outputs
 * compared with each other and with the inputs. Identity comes from stat's device and inode for an
 * existing file, and from a resolved absolute path otherwise. The overload taking a t_commande
 * gathers the outputs from the command's option list and adds the --params file to the inputs.
 */
#include "cli/sorties.h"

#include "model/fichier.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// What tells two paths of one file apart from paths of two files.
struct t_identite {
    // `existe` chooses which fields count: device and inode when it is true, chemin otherwise.
    bool existe = false;
    dev_t peripherique = 0;
    ino_t inode = 0;
    std::string chemin; // absolute and resolved, for a file not there yet
};

t_identite identite(const std::string& chemin)
{
    t_identite r;
    struct stat etat {};
    // stat follows symbolic links, so a link and its target share a device and an inode and
    // compare as one file.
    if (::stat(chemin.c_str(), &etat) == 0) {
        r.existe = true;
        r.peripherique = etat.st_dev;
        r.inode = etat.st_ino;
        return r;
    }
    std::error_code erreur;
    const std::filesystem::path absolu = std::filesystem::absolute(chemin, erreur);
    const std::filesystem::path resolu = std::filesystem::weakly_canonical(absolu, erreur);
    // When resolving reports an error, the path is compared exactly as it was written.
    r.chemin = erreur ? chemin : resolu.string();
    return r;
}

bool meme_fichier(const t_identite& a, const t_identite& b)
{
    // An existing file and a missing one are never taken as the same file.
    if (a.existe != b.existe)
        return false;
    if (a.existe)
        return a.peripherique == b.peripherique && a.inode == b.inode;
    return a.chemin == b.chemin;
}

// A save creates its temporary file in the output's folder and, to replace
// the output, must be let write it. Checked for every output before any is
// written: a report that cannot be written must not come after the sector
// was.
std::optional<std::string> verifier_droits(const std::string& chemin)
{
    const std::filesystem::path p(chemin);
    // A bare file name has an empty parent path, so its folder is ".".
    const std::string dossier = p.parent_path().empty() ? "." : p.parent_path().string();
    const auto refus = [&](std::string_view raison) {
        return "impossible d'enregistrer le fichier « " + chemin + " » : permission refusée (" + std::string(raison) +
               ")";
    };
    // An existing output must be writable itself; a missing one only needs its folder.
    if (::access(chemin.c_str(), F_OK) == 0 && ::access(chemin.c_str(), W_OK) != 0)
        return refus("fichier en lecture seule");
    // Creating the temporary file needs both write and search permission on the folder.
    if (::access(dossier.c_str(), W_OK | X_OK) != 0)
        return refus("dossier protégé en écriture");
    return std::nullopt;
}

} // namespace

std::optional<std::string> verifier_sorties(std::span<const std::string> entrees, std::span<const t_sortie> sorties,
                                            const std::string* base)
{
    for (const t_sortie& s : sorties)
        if (auto refus = verifier_cible(s.chemin))
            return refus;
    for (const t_sortie& s : sorties)
        if (auto refus = verifier_droits(s.chemin))
            return refus;
    const std::optional<t_identite> identite_base = base ? std::optional(identite(*base)) : std::nullopt;
    std::vector<t_identite> vues;
    // Each output is compared with every earlier one, and a clash names both paths and both
    // options.
    for (std::size_t i = 0; i < sorties.size(); ++i) {
        const t_sortie& s = sorties[i];
        const t_identite fichier = identite(s.chemin);
        for (std::size_t j = 0; j < i; ++j)
            if (meme_fichier(fichier, vues[j]))
                return "les sorties « " + sorties[j].chemin + " » (" + std::string(sorties[j].option) + ") et « " +
                       s.chemin + " » (" + std::string(s.option) +
                       ") sont le même fichier : l'une remplacerait l'autre";
        vues.push_back(fichier);
        // An output that is the base skips only the comparison with the inputs; it is still
        // compared with the other outputs.
        if (identite_base && meme_fichier(fichier, *identite_base))
            continue;
        for (const std::string& entree : entrees)
            if (meme_fichier(fichier, identite(entree)))
                return "la sortie « " + s.chemin + " » (" + std::string(s.option) + ") est le fichier lu « " + entree +
                       " » : il serait remplacé ; choisissez une autre sortie";
    }
    return std::nullopt;
}

std::optional<std::string> verifier_sorties(const t_commande& commande, const t_arguments& arguments)
{
    std::vector<t_sortie> sorties;
    for (const std::string_view option : commande.sorties)
        if (const auto chemin = arguments.option(option))
            sorties.push_back({option, *chemin});
    // With no output options given, nothing is checked, not even --params.
    if (sorties.empty())
        return std::nullopt;
    std::vector<std::string> entrees = arguments.fichiers;
    if (const auto params = arguments.option("--params"))
        entrees.push_back(*params);
    // The base is the first file, and only when the command allows writing over it.
    const bool base_permise = commande.sortie_sur_la_base && !arguments.fichiers.empty();
    return verifier_sorties(entrees, sorties, base_permise ? &arguments.fichiers.front() : nullptr);
}
