#pragma once

#include "model/texte.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Paths are the system's own bytes (UTF-8); so are the messages that name
// them: "impossible de lire le fichier « X » : fichier introuvable".

struct t_lecture_fichier {
    t_texte lignes;
    std::string erreur;       // empty when the file was read
    bool marque_utf8 = false; // the file opened with UTF-8's mark, taken off
};

struct t_octets_fichier {
    std::string octets;
    std::string erreur; // empty when the file was read
};

// The largest file read: twenty times the largest sectors met, and few
// enough lines for every line number to fit the model's 32-bit numbers.
constexpr std::uint64_t taille_maximale_fichier = std::uint64_t{1} << 30;

// Whether a file in UTF-16 (its byte-order mark first) is read: only the
// import converts it.
enum class t_utf16 { refuse, accepte };

// The whole content of a text file, as it stands. Only a regular file is
// read (a device or a pipe could never end); one larger than
// `taille_maximale_fichier` is refused before it is read; one holding a NUL
// byte is not a text, and one in UTF-16 (a byte-order mark) is refused with
// its own message rather than read as Windows-1252, unless `utf16` accepts
// it (its NUL bytes then belong to its characters). With two cores each
// half of the file is read on its own thread.
t_octets_fichier lire_octets_fichier(const std::string& chemin, t_utf16 utf16 = t_utf16::refuse,
                                     t_coeurs coeurs = t_coeurs::un);

// The lines of a file, split at CR LF, lone CR or lone LF, read as above;
// a UTF-8 byte-order mark is no part of the first line.
t_lecture_fichier lire_fichier(const std::string& chemin, t_coeurs coeurs = t_coeurs::un);

// Why `chemin` cannot take a saved file, before anything is written: it
// exists and is no regular file (a device, a pipe, a folder, which the
// rename would replace), or its folder is missing. Nothing when it can.
std::optional<std::string> verifier_cible(const std::string& chemin);

// Writes every line followed by CR LF, through a temporary file beside the
// target renamed over it on success, so that a failed save leaves the old
// file whole. The target is first checked by `verifier_cible`. Returns a
// French message naming the file and the reason, or nothing on success.
// `debut` is written before the first line (a byte-order mark).
std::optional<std::string> enregistrer_lignes(const t_texte& lignes, const std::string& chemin,
                                              std::string_view debut = {});

// The same for bytes written as they are (a picture).
std::optional<std::string> enregistrer_octets(std::string_view octets, const std::string& chemin);

// What a file was when Veltaro last read or wrote it: enough to tell whether
// another program has changed it since. Its place and times first, which a
// change of content cannot leave as they were; its bytes' checksum then
// tells a file only touched, or written again the same, from a changed one.
struct t_empreinte_fichier {
    std::uint64_t peripherique = 0;
    std::uint64_t inode = 0;
    std::uint64_t taille = 0;
    std::int64_t modification_ns = 0;
    std::int64_t changement_ns = 0;
    std::uint64_t somme = 0;
};

// The file's fingerprint, or nothing when it cannot be read.
std::optional<t_empreinte_fichier> empreinte_fichier(const std::string& chemin);

// Whether the file at `chemin` now holds other bytes than when `avant` was
// taken; a file gone or unreadable has not changed (saving writes it anew).
// Where only its times moved, `avant` takes them, so that the next question
// reads no byte.
bool fichier_change(const std::string& chemin, t_empreinte_fichier& avant);
