#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A clean sector shaped like the files people maintain, in Veltaro's
// columns (Windows-1252, CR LF): what a careful author leaves in a file that
// radar clients draw as meant. Procedures drawn as separate strokes, runway
// headings 000 (unknown) beside known ones that match their runways,
// airways and boundaries that run on from fix to neighbouring fix, sector
// lines left open, airways listed out of order or leaving the sector and
// coming back, map diagrams repeated whole under another comment, names
// held twice far apart that no route names, NDBs up to 1,750 kHz, a few
// VORs on a frequency outside their band, name-only lines at 0, 0, and a
// few map lines of no length. The same size and seed always give the same
// bytes.
std::string generer_secteur_terrain(std::size_t octets, std::uint64_t graine = 1);
