#pragma once

#include <cstddef>
#include <string>

// A synthetic sector in the free, whitespace-separated form, for the import's
// benchmarks: the generated sector of generer_secteur read into a model and
// written again as radar clients' files are, tokens separated by tabs or
// blanks, degrees without leading zeros, points that name a fix or a VOR
// written as the name twice, route names on every line and a colour at the
// end of some, [REGIONS] and [LABELS] sections; cut at a line end to
// `octets` bytes, or a little under.
std::string generer_secteur_libre(std::size_t octets);

// The sector `colonnes`, in Veltaro's columns, written in the same free form,
// cut to `octets` bytes or a little under when longer.
std::string ecrire_en_libre(std::string colonnes, std::size_t octets);

// Half a free-form sector as `generer_secteur_libre` writes it, half ground
// maps of its airports (`generer_carte_sol`): a large [REGIONS] section and
// its [LABELS], about `octets` bytes in all.
std::string generer_secteur_libre_sol(std::size_t octets);
