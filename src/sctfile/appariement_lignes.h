#pragma once

// Which lines of a text are still in its edited copy: the lines common to
// both from either end, then, between them, the lines each text holds once
// taken as anchors in the longest run that keeps their order, and the same
// again between the anchors. A changed line is one removed and one added.

#include "model/texte.h"

#include <cstdint>
#include <vector>

// Per line of `a`, the text before, the index of the line of `b`, the text
// after, it stays as; -1 for a line removed or changed. The indexes rise with
// the lines.
std::vector<std::int32_t> apparier_lignes(const t_texte& a, const t_texte& b);
