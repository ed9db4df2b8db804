#pragma once

// What the phases of the import share: the source lines and what each one
// is, the text and the report being written, and the small rules every
// phase writes lines by.

#include "model/secteur.h"
#include "model/texte.h"
#include "sctfile/commentaire_import.h"
#include "sctfile/import_jetons.h"
#include "sctfile/import_secteur.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Beyond these a line or a name is no sector data: it is reported and kept
// as a comment.
inline constexpr std::size_t longueur_maximale_ligne = 65536;
inline constexpr std::size_t longueur_maximale_nom = 255;

enum class t_categorie : std::uint8_t {
    gardee,    // before any header, [INFO], or a section Veltaro does not read
    entete,    // a header of the thirteen sections or [INFO], written as Veltaro writes it
    element,   // a line of one of the thirteen sections
    etiquette, // a line of [LABELS]: carried unchanged, but checked
};

struct t_contexte_import {
    t_contexte_import(t_texte lignes, bool elements) : source(std::move(lignes)), avec_elements(elements) {}

    // The 1-based number of source line `i`.
    static std::int32_t numero(std::size_t i) { return static_cast<std::int32_t>(i + 1); }

    // The report of the section of line `i`.
    t_bilan_section& bilan(std::size_t i) { return r.rapport.sections[static_cast<std::size_t>(bilans[i])]; }
    void signaler(std::size_t i, std::string_view raison);
    // Appends a line to the text written; its 1-based number there.
    std::int32_t sortir(std::string_view ligne);
    // A line that could not be understood is kept as a comment.
    void sortir_en_commentaire(std::size_t i);
    // A name too long to be sector data is reported: false.
    bool verifier_nom(std::size_t i, std::string_view nom);
    // The text to write for a line of the thirteen sections that holds no
    // element (comment, blank, "#" or overlong line); nothing when the line
    // is to be read, its tokens then in `libre`.
    std::optional<std::string> texte_sans_element(std::size_t i);

    t_texte source;
    bool avec_elements;
    // The source line being written, which each line written comes from.
    std::int32_t ligne_source = 0;
    t_import r;
    // Per source line, from the headers.
    std::vector<t_categorie> categories;
    std::vector<t_section> sections;
    std::vector<std::int32_t> bilans; // its entry in `r.rapport.sections`, or -1
    // The tokens of the line being read, reused from one line to the next.
    t_ligne_libre libre;
};

// A text as a report quotes it: « ABC », cut after 60 characters.
std::string cite_source(std::string_view texte);

// `texte` cut or padded with blanks to `largeur`, appended to `ligne`.
void completer(std::string& ligne, std::string_view texte, std::size_t largeur);
std::string colonne(std::string_view texte, std::size_t largeur);

// `t` := the text from the first to the last of `jetons[debut, fin)`, tabs
// made blanks.
void texte_des_jetons(std::string& t, std::string_view ligne, const std::vector<t_jeton>& jetons, std::size_t debut,
                      std::size_t fin);

// A line whose first token begins with "#": a "#define NAME VALUE" with
// single blanks, as Veltaro splits it, or the line from its "#".
std::string texte_diese(std::string_view ligne, const t_ligne_libre& l);

std::string_view rogner_gauche(std::string_view s);

// What the columns cannot hold, gathered for the line's comment.
class t_commentaire {
  public:
    void ajouter(std::string_view etiquette, std::string_view texte);
    // The source's own comment comes last, as written after its ";".
    void source(const t_ligne_libre& l);
    bool vide() const { return texte_.empty(); }
    const std::string& texte() const { return texte_; }

  private:
    std::string texte_;
};
