#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A synthetic sector file for the benchmarks: Windows-1252 text with CR LF
// line ends, laid out like a real one. Most lines are [GEO] map lines (about
// 650,000 for 50 MB, drawn as polylines in a handful of "#define" colours);
// a few thousand VORs, NDBs, fixes and airports; runways; SID, STAR, airway
// and ARTCC routes whose points name those fixes and VORs or give
// coordinates. The same size and seed always give the same bytes.
std::string generer_secteur(std::size_t octets, std::uint64_t graine = 1);

// The path of a generated sector of `megaoctets` MB for a benchmark: the
// file named by the environment variable VELTARO_SECTEUR when it is set,
// otherwise a file in the temporary folder, generated on first use.
std::string fichier_secteur_de_mesure(std::size_t megaoctets);
