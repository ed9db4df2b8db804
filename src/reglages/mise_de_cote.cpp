#include "reglages/mise_de_cote.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The first of "NOM.illisible", "NOM.illisible.2", ... that names no file.
fs::path nom_libre(const fs::path& chemin)
{
    const fs::path premier = chemin.string() + ".illisible";
    fs::path nom = premier;
    std::error_code code;
    for (int n = 2; fs::symlink_status(nom, code).type() != fs::file_type::not_found; ++n)
        nom = premier.string() + "." + std::to_string(n);
    return nom;
}

} // namespace

std::string mettre_de_cote(const std::string& chemin, const std::string& erreur)
{
    std::error_code code;
    // A folder or a device in its place is no user's settings: saving at
    // exit refuses to replace it anyway.
    if (!fs::is_regular_file(fs::symlink_status(chemin, code)))
        return erreur;
    const fs::path nom = nom_libre(chemin);
    fs::rename(chemin, nom, code);
    if (code)
        return erreur + " ; il n'a pas pu être renommé en « " + nom.filename().string() +
               " » : les réglages par défaut le remplaceront à la sortie";
    return erreur + " ; il est mis de côté sous « " + nom.filename().string() +
           " » et les réglages par défaut s'appliquent";
}
