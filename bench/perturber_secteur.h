#pragma once

#include "model/texte.h"

#include <string>

// The text of a sector after an update of the kind a 28-day cycle brings,
// as CR LF lines: out of every 80 fixes one moved by some hundreds of
// metres, one renamed, one withdrawn and one new beside it; one VOR in 75
// on another frequency and one moved; one NDB in 125 withdrawn; one airport
// in 75 of another class; one GEO line in 6,500 removed, one moved and one
// added; and one airway re-routed through a new point. The same lines
// always give the same text.
std::string perturber_secteur(const t_texte& lignes);
