#pragma once

// The import of a sector file written in the free, whitespace-separated form
// that radar clients read, into Veltaro's fixed columns. The text it gives is
// read by `lire_secteur` like any sector file.

#include "model/secteur.h"
#include "model/texte.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_rapport.h"

#include <cstdint>
#include <string>
#include <vector>

struct t_import {
    t_texte texte; // Veltaro's text, Windows-1252
    t_rapport_import rapport;
    // The elements as the import read them from the source, each with the
    // number of the line it is written on: what `lire_secteur` must find in
    // `texte`. Filled only when asked for.
    t_secteur elements;
    // The source's encoding and line ends; the text's last line records
    // them when they are not Windows-1252 with CR LF.
    t_forme_source forme;
    // Per line of `texte`, the 1-based number of the source line it was
    // written from; 0 for a line the import added on its own.
    std::vector<std::int32_t> lignes_source;
};

// `octets`: a whole file. `avec_elements`: also fill `elements`.
t_import importer_secteur(std::string octets, bool avec_elements = false);

// A file given to `import`: read through the import when it looks free-form
// (`semble_format_libre`); a file already in Veltaro's columns (blank
// fields, route names with blanks) is kept as it stands, only brought to
// Windows-1252, rather than half read again.
t_import importer_fichier(std::string octets);

// The line of the source that line `ligne` (1-based) of the import's text
// was written from; `ligne` itself for a line the import added, or beyond.
std::int32_t ligne_de_la_source(const std::vector<std::int32_t>& lignes_source, std::int32_t ligne);
// The line of the import's text that line `ligne` of the source is first
// written on; `ligne` itself when none is.
std::int32_t ligne_du_texte(const std::vector<std::int32_t>& lignes_source, std::int32_t ligne);
