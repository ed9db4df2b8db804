#pragma once

// The faults a read lets through without a word: unknown point names and
// colours, coordinates out of range, headers the reader skips, fields that
// run into the next column, and so on. Each finding names its line, its
// rule and says in French what is wrong.

#include "model/secteur.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class t_gravite : std::uint8_t { erreur, avertissement };

// "erreur" or "avertissement".
std::string_view texte_gravite(t_gravite g);

struct t_regle {
    std::string_view identifiant; // "point-inconnu"
    t_gravite gravite;
    std::string_view description; // one line, Windows-1252, thresholds included
};

struct t_constat {
    std::int32_t ligne = 0; // 1-based line of `texte_secteur`
    std::string_view regle; // the rule's identifier
    t_gravite gravite = t_gravite::erreur;
    std::string message; // Windows-1252
    friend bool operator==(const t_constat&, const t_constat&) = default;
};

// Every rule, in the order the help lists them.
std::span<const t_regle> regles_verification();
// nullptr for an unknown identifier.
const t_regle* trouver_regle(std::string_view identifiant);

// Checks the text and the tables of a sector as a read (or a merge and the
// writer) left them. Findings sorted by line; on one line, in the order the checks
// run.
// Works on any model the reader produced, whatever the bytes it read.
std::vector<t_constat> verifier_secteur(const t_secteur& s);
