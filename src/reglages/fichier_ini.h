#pragma once

#include "model/texte.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An INI-style settings file kept line for line, Windows-1252 bytes. Reading
// and writing keys touches only the lines concerned: comments, blank lines,
// unknown sections and the order of keys stay as the file had them.
//
// A section starts at a line "[name]" (leading blanks allowed) and runs to the
// next such line. In it, a key is a line "key=value" that does not start with
// ";"; key and value are taken without their surrounding blanks. Section and
// key names compare without regard to the case of ASCII letters; where a name
// is repeated, the first occurrence counts.
class t_fichier_ini {
  public:
    t_fichier_ini() = default;
    explicit t_fichier_ini(t_texte lignes) : lignes_(std::move(lignes)) {}

    struct t_entree {
        std::string cle;
        std::string valeur;
    };

    std::optional<std::string_view> valeur(std::string_view section, std::string_view cle) const;
    // The keys of a section in file order, repeated keys included; empty
    // when the section is missing.
    std::vector<t_entree> entrees(std::string_view section) const;

    // Replaces the key's line where it stands, or adds the key after the last
    // non-blank line of its section; a missing section is added at the end.
    void ecrire(std::string_view section, std::string_view cle, std::string_view valeur);

    const t_texte& lignes() const { return lignes_; }

  private:
    struct t_etendue {
        std::size_t entete;
        std::size_t fin; // one past the section's last line
    };
    std::optional<t_etendue> trouver_section(std::string_view section) const;
    std::optional<std::size_t> trouver_cle(t_etendue etendue, std::string_view cle) const;

    t_texte lignes_;
};

struct t_lecture_ini {
    t_fichier_ini ini;
    std::string erreur;  // a French sentence naming the file and the reason; empty when read
    bool absent = false; // the file does not exist (`erreur` says so too)
};

// Line ends CR LF, lone CR or lone LF are all accepted.
t_lecture_ini lire_fichier_ini(const std::string& chemin);

// Every line followed by CR LF, through a temporary file renamed over the old
// one, so that a failed save leaves it whole. A French message on failure.
std::optional<std::string> enregistrer_fichier_ini(const t_fichier_ini& ini, const std::string& chemin);
