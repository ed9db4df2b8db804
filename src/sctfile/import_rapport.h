#pragma once

// What the import tells of its work: the lines it could not understand and
// what it did with each section.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A line the import could not understand: its number in the source and why,
// a French sentence in Windows-1252.
struct t_ligne_non_comprise {
    std::int32_t numero = 0;
    std::string raison;
    friend bool operator==(const t_ligne_non_comprise&, const t_ligne_non_comprise&) = default;
};

// What the import did with one section of the source, in file order.
struct t_bilan_section {
    std::string entete;                 // "[VOR]", "[REGIONS]", ...
    bool gardee_telle_quelle = false;   // a section Veltaro does not read, carried unchanged
    std::size_t lignes_lues = 0;        // the lines after its header
    std::size_t elements_ecrits = 0;    // element lines written (route segments one by one)
    std::size_t noms_coupes = 0;        // names cut to their column
    std::size_t couleurs_deplacees = 0; // route colours moved into the comment
    // Coordinates whose seconds or minutes were written 60, written as the
    // next minute or degree.
    std::size_t coordonnees_corrigees = 0;
    // Points named by a name several entries hold at different places,
    // taken as the one nearest the segment's other end.
    std::size_t noms_ambigus = 0;
};

struct t_rapport_import {
    std::vector<t_ligne_non_comprise> lignes;
    std::vector<t_bilan_section> sections;
    bool utf8 = false;                    // the source was UTF-8
    bool utf16 = false;                   // the source was UTF-16
    std::size_t caracteres_remplaces = 0; // characters Windows-1252 lacks, written "?"
    bool sans_section = false;            // the source holds no section header
    // What the reading of a map file says besides, one sentence each.
    std::vector<std::string> remarques;
    bool deja_en_colonnes = false;        // the source was in Veltaro's columns, kept as it stands

    bool tout_compris() const { return lignes.empty() && !sans_section; }
};

// The report in the shape of the reader's: the lines not understood, one a
// line ("12: raison"), then one line per section; lines separated by a
// carriage return, Windows-1252.
std::string texte_rapport_import(const t_rapport_import& rapport);
