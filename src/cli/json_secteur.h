#pragma once

#include "cli/ecrivain_json.h"
#include "model/secteur.h"
#include "radar/vue.h"

// The members of the dump object, under the model's own names, written into
// the object being built. Sector texts go out as UTF-8.
void ecrire_json_secteur(t_ecrivain_json& json, const t_secteur& s);
// "vue": centre and factors of the view.
void ecrire_json_vue(t_ecrivain_json& json, const t_vue& vue);
