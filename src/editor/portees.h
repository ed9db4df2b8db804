#pragma once

// What each editing command may change, so that its step is taken before it
// runs, and the names the "édition" menu gives the steps.

#include "editor/ajout.h"
#include "editor/historique.h"
#include "editor/modification.h"
#include "editor/selection_courante.h"
#include "editor/suppression.h"

#include <string>

// The lines from `premiere`, `nombre` of them (or `t_portee::tout`), which a
// command changes before the whole text is read again.
t_portee lignes_puis_relecture(std::size_t premiere, std::size_t nombre);
// The line rewritten and the record patched; every table when a "#define"
// makes the reader run again.
t_portee portee_modification(const t_selection& etat, const t_modification& m);
// The lines go in at the insertion point; a header the text lacked goes at
// its end, and the lines from the insertion point on are then taken.
t_portee portee_ajout(const t_texte& texte, const t_ajout& a);
// The lines deleted and the one that takes the deleted route's name.
t_portee portee_suppression(const t_suppression& r);
// The [INFO] line of box `k`, lines from 0; nothing when the box has no line.
std::optional<t_portee> portee_info(const t_secteur& s, std::size_t k);
// The [INFO] lines of the controller's latitude and longitude, and those
// between them.
std::optional<t_portee> portee_controleur(const t_secteur& s);

// "modification FIXES", "ajout GEO", "suppression DEFINE": the command and
// the section of editor code `code`.
std::string nom_pas(const char* commande, int code);
