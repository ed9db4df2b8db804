#pragma once

#include "model/secteur.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Ground maps shaped like real ones, to append to a generated sector: the
// "#define" colours they use, a [REGIONS] section of about `lignes` lines
// and a [LABELS] section of one label for 80 of them, Windows-1252 with CR
// LF line ends. Each airport's map lies within 1.5 nautical miles of it:
// aprons and buildings of 4 to 12 corners, taxiways as strips of 6 to 60
// corners along a bent path, grass areas of up to 40 corners. The first
// airport, the main one, takes 8,800 lines, the next ones 1,500 each, so
// that 22,000 lines cover ten airports and ten times more lines 140 more
// airports, the main one's map unchanged. The same airports, size and seed
// always give the same bytes.
std::string generer_carte_sol(const std::vector<t_coord>& aeroports, std::size_t lignes, std::uint64_t graine = 1);
