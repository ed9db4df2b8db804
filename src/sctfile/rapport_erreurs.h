#pragma once

// The report of the coordinates a read or a merge could not convert: one
// text for the message box, and the line numbers listed under "erreur lignes".

#include "model/secteur.h"
#include "sctfile/decodage.h"

#include <cstdint>

// Lists line `numero` and appends to `message_erreurs`, after a carriage
// return, the number, ": " and the two texts of the failed conversion; the
// first report of a read opens with "erreur de coordonnée ligne: ".
void signaler_ligne(t_secteur& s, std::int32_t numero, const t_echec_coord& echec);

// The [INFO] controller position did not convert; no line is listed.
void signaler_info(t_secteur& s);
