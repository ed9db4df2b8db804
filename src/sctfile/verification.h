#pragma once

// The faults a read lets through without a word: unknown point names and
// colours, coordinates out of range, headers the reader skips, fields that
// run into the next column, and so on. Each finding names its line, its
// rule and says in French what is wrong.
//
// The rules are scoped to what changes the drawing or what a route takes:
// sector files as people maintain them draw procedures as separate strokes,
// write unknown runway headings as 000 and repeat map lines, and a check
// that reports those by the thousand is a check nobody reads.

#include "model/secteur.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// In the order findings are listed.
enum class t_gravite : std::uint8_t {
    erreur,        // the file draws something else than its author meant
    avertissement, // worth a look
    info,          // style; shown only on request
};

// "erreur", "avertissement" or "info".
std::string_view texte_gravite(t_gravite g);

struct t_regle {
    std::string_view identifiant; // "point-inconnu"
    t_gravite gravite;
    std::string_view description; // one line, Windows-1252, thresholds included
    std::string_view raison;      // why it matters in a sector file, Windows-1252
};

struct t_constat {
    std::int32_t ligne = 0; // 1-based line of `texte_secteur`
    std::string_view regle; // the rule's identifier
    t_gravite gravite = t_gravite::erreur;
    std::string message; // Windows-1252
    // The route, diagram, name or colour the finding belongs to, as a message
    // names it ("la route « UN12 » (ligne 230)"); empty for a finding that
    // stands alone. Findings of one rule and one group are told once.
    std::string groupe;
    // The other lines a grouped finding stands for, in order.
    std::vector<std::int32_t> autres_lignes;
    friend bool operator==(const t_constat&, const t_constat&) = default;
};

// Every rule, in the order the help lists them.
std::span<const t_regle> regles_verification();
// nullptr for an unknown identifier.
const t_regle* trouver_regle(std::string_view identifiant);

// Checks the text and the tables of a sector as a read (or a merge and the
// writer) left them: one finding per line, every level. Sorted errors
// first, then warnings, then information, by line within a level; on one
// line, in the order the checks run.
// Works on any model the reader produced, whatever the bytes it read.
std::vector<t_constat> verifier_secteur(const t_secteur& s);

// For a sector read through the import: every line number of the findings
// (their lines, the other lines of a group, and each "ligne N" of a message
// outside the « » that quote a name) made the number of the file's line
// that `lignes_source` gives for the text's line; a line the import added
// keeps its number.
void vers_lignes_du_fichier(std::vector<t_constat>& constats, const std::vector<std::int32_t>& lignes_source);

// One finding for each rule and group, at the group's first line, its
// message naming the count of lines and the lines; findings without a group
// as they are. The order of `constats` is kept.
std::vector<t_constat> grouper_constats(const std::vector<t_constat>& constats);
