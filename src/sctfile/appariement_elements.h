#pragma once

// Pairing the elements of two sectors that may have moved or been renamed:
// the pairing in place first, then namesakes that moved, then what is left
// at the same place under another name.

#include "sctfile/appariement.h"

#include <cstdint>
#include <span>
#include <vector>

// For each element of `a`, the index of the element of `b` it pairs with, or
// `sans_partenaire`; an element of `b` pairs at most once.
// 1. Elements of the same family within `tolerance` metres (`apparier`).
// 2. Those left of one family, the nearest pair first (`ecart_metres`); in
//    a family of so many left that this would compare more than 4,096
//    pairs, in the order of `a` and `b` instead.
// 3. Those left on both sides within the tolerance, whatever their family:
//    one element renamed. A partner of another family is always one of
//    these.
std::vector<std::int32_t> apparier_elements(std::span<const t_objet_apparie> a, std::span<const t_objet_apparie> b,
                                            double tolerance, t_sens sens);
