#pragma once

#include "model/progression.h"
#include "model/secteur.h"
#include "sctfile/chargement.h"

#include <benchmark/benchmark.h>

#include <string>

// "charger secteur" on `chemin` for a benchmark; a failed load stops the
// benchmark with the load's message.
inline bool charger(benchmark::State& etat, t_secteur& s, const std::string& chemin)
{
    t_progression_muette p;
    const t_resultat_chargement r = charger_secteur(s, chemin, p);
    if (!r.reussi)
        etat.SkipWithError(r.erreur.c_str());
    return r.reussi;
}
