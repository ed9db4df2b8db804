#pragma once

// What the tests of the import and of the export share: fixtures, reading
// a text as the editor does, comparing the tables, random free-form sectors.

#include "model/secteur.h"
#include "model/texte.h"

#include <ostream>
#include <string>
#include <vector>

// Readable failures of route tables.
void PrintTo(const ROUTE& r, std::ostream* o);

// The bytes of tests/fixtures/`nom`.
std::string fixture(const std::string& nom);
std::vector<std::string> lignes(const t_texte& t);
// The tables `lire_secteur` builds from `texte`.
t_secteur lire(const t_texte& texte);
// The thirteen tables, element by element.
void attendre_memes_tables(const t_secteur& a, const t_secteur& b);
// The same sector with every line number set to 0, for texts laid out differently.
t_secteur sans_lignes(t_secteur s);

// A free-form sector of random shape: names of every length (cut names that
// clash included), coordinates of every precision, points by name, routes
// of several lines, colours, descriptions, tabs and comments.
std::string secteur_libre_aleatoire(unsigned graine);
