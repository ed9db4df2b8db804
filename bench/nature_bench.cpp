// Changing the nature of GEO lines in a generated 50 MB sector. Four of its
// map makers' colour names are first made one, some 300,000 lines; that
// nature then goes back and forth between its "#define" name and a
// settings detail, every change rewriting all of its lines.

#include "generer_secteur.h"

#include "editor/nature_geo.h"
#include "sctfile/chargement.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr const char* fusionnees[] = {"RIVER_BANK", "LAKE_SHORE", "STATE_BORDER"};
constexpr const char* nature = "COASTLINE";
constexpr const char* detail = "TRAIT_DE_COTE";

std::int32_t index_define(const t_secteur& s, std::string_view nom)
{
    const auto it =
        std::find_if(s.liste_define.begin(), s.liste_define.end(), [nom](const t_define& d) { return d.nom == nom; });
    return static_cast<std::int32_t>(it - s.liste_define.begin());
}

void BM_changer_nature(benchmark::State& etat)
{
    t_secteur s;
    s.liste_detail = {{detail, "clAqua", 0}};
    t_progression_muette p;
    const t_resultat_chargement r = charger_secteur(s, fichier_secteur_de_mesure(50), p);
    if (!r.reussi) {
        etat.SkipWithError(r.erreur.c_str());
        return;
    }
    const t_choix_nature vers_define{nature, index_define(s, nature), -1};
    const t_choix_nature vers_detail{detail, 0, 0};
    for (const char* nom : fusionnees)
        changer_nature_geo(s, nom, vers_define, p);
    s.texte_secteur.compacter();

    bool vers_le_detail = true;
    std::size_t changees = 0;
    for (auto _ : etat) {
        const t_choix_nature& choix = vers_le_detail ? vers_detail : vers_define;
        const std::string ancienne = vers_le_detail ? nature : detail;
        changees = changer_nature_geo(s, ancienne, choix, p).value_or(0);
        benchmark::DoNotOptimize(s.texte_secteur.size());
        vers_le_detail = !vers_le_detail;
        // Each change adds its rewritten lines to the text's buffer; a long
        // run would otherwise fill the memory.
        etat.PauseTiming();
        s.texte_secteur.compacter();
        etat.ResumeTiming();
    }
    etat.counters["lignes"] = static_cast<double>(changees);
    etat.counters["geo"] = static_cast<double>(s.liste_geo.size());
}

} // namespace

BENCHMARK(BM_changer_nature)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
