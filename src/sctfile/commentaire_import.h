#pragma once

// What the import keeps in a line's comment that Veltaro's columns cannot
// hold: items "étiquette: texte" joined by " ; " (the full name, the
// frequency, the route colour, ...), then the source's own comment after
// " ;". The export puts them back in place; the editor drops a full name
// that no longer belongs to its element.

#include "model/cp1252.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view etiquette_nom = "nom";
inline constexpr std::string_view etiquette_frequence = "fréquence"_cp1252;
inline constexpr std::string_view etiquette_suite = "suite";
inline constexpr std::string_view etiquette_avant = "avant";
inline constexpr std::string_view etiquette_couleur = "couleur";
inline constexpr std::string_view etiquette_description = "description";
inline constexpr std::string_view etiquette_piste = "piste";
inline constexpr std::string_view etiquette_cap = "cap";

// The comment line above the "#define" lines the import adds for [GEO]
// colours given as numbers.
inline constexpr std::string_view entete_couleurs_en_nombre =
    "; couleurs des lignes [GEO] données par leur valeur"_cp1252;

struct t_element_commentaire {
    std::string etiquette;
    std::string texte;
    friend bool operator==(const t_element_commentaire&, const t_element_commentaire&) = default;
};

struct t_commentaire_import {
    std::vector<t_element_commentaire> elements;
    std::string source; // the source's own comment, empty when it had none
    friend bool operator==(const t_commentaire_import&, const t_commentaire_import&) = default;

    // The text of the first item of that label; nothing without one.
    std::optional<std::string_view> texte(std::string_view etiquette) const;
    // Every item of that label, in order.
    std::vector<std::string_view> textes(std::string_view etiquette) const;
};

// A comment (the text after a line's ";") read back into its items. A
// comment the import did not write is the source's own comment, whole.
t_commentaire_import lire_commentaire_import(std::string_view commentaire);
// The text of the first item of that label, without reading the others
// into strings: for whoever reads it line after line.
std::optional<std::string_view> texte_commentaire_import(std::string_view commentaire, std::string_view etiquette);
// The source's own comment, the import's items left aside.
std::string_view commentaire_de_la_source(std::string_view commentaire);
// The comment text as the import writes it.
std::string ecrire_commentaire_import(const t_commentaire_import& c);

// A full name kept by the import still belongs to an element whose name
// column is `colonne` (`largeur` wide) when cutting it to that width gives
// the column back: the import cut it so. A route's column may end in a
// mark "~2", "~3", ..., that told apart routes whose cut names were alike.
bool nom_complet_appartient(std::string_view complet, std::string_view colonne, std::size_t largeur);

// The comment without its full name, for an element renamed.
std::string sans_nom_complet(std::string_view commentaire);
