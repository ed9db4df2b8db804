#pragma once

#include "model/texte.h"

#include <optional>
#include <string>
#include <string_view>

// Paths are the system's own bytes (UTF-8); so are the messages that name
// them: "impossible de lire le fichier « X » : fichier introuvable".

struct t_lecture_fichier {
    t_texte lignes;
    std::string erreur; // empty when the file was read
};

struct t_octets_fichier {
    std::string octets;
    std::string erreur; // empty when the file was read
};

// The whole content of a file, as it stands.
t_octets_fichier lire_octets_fichier(const std::string& chemin);

// The lines of a file, split at CR LF, lone CR or lone LF.
t_lecture_fichier lire_fichier(const std::string& chemin);

// Writes every line followed by CR LF, through a temporary file beside the
// target renamed over it on success, so that a failed save leaves the old
// file whole. Returns a French message naming the file and the reason, or
// nothing on success.
std::optional<std::string> enregistrer_lignes(const t_texte& lignes, const std::string& chemin);

// The same for bytes written as they are (a picture).
std::optional<std::string> enregistrer_octets(std::string_view octets, const std::string& chemin);
