#pragma once

#include "model/coeurs.h"

#include <cstddef>

// Has the system give the memory pages of [debut, debut + taille) to the
// process at once, their bytes unchanged, rather than one fault per page the
// first time each is written: a fresh buffer of tens of megabytes costs
// twelve thousand faults a core would take one after the other. With two
// cores each half of the range is asked for on its own thread. Below a
// megabyte, or where the system cannot, nothing is asked: the first writes
// bring the pages as usual.
void amorcer_pages(void* debut, std::size_t taille, t_coeurs coeurs);
