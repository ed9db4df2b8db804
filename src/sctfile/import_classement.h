#pragma once

#include "sctfile/import_contexte.h"

// Every source line's category, section and section report, from the
// headers; a section met a second time is carried unchanged, as Veltaro
// reads only the first. Fills `categories`, `sections`, `bilans` and the
// sections of the report.
void classer_lignes(t_contexte_import& x);
