// Checking a generated 50 MB sector for the faults the reader lets through,
// beside the complete read it follows. The file comes from
// fichier_secteur_de_mesure.

#include "generer_secteur.h"

#include "model/fichier.h"
#include "sctfile/lecteur.h"
#include "sctfile/verification.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const std::string& fichier()
{
    static const std::string chemin = fichier_secteur_de_mesure(50);
    return chemin;
}

std::unique_ptr<t_secteur> lire(benchmark::State& etat)
{
    auto s = std::make_unique<t_secteur>();
    t_lecture_fichier f = lire_fichier(fichier());
    if (!f.erreur.empty())
        etat.SkipWithError(f.erreur.c_str());
    s->texte_secteur = std::move(f.lignes);
    t_progression_muette progression;
    lire_secteur(*s, progression);
    return s;
}

// The file to a complete model, as "charger secteur" does: the reference.
void BM_lecture(benchmark::State& etat)
{
    for (auto _ : etat) {
        auto s = lire(etat);
        benchmark::DoNotOptimize(s->liste_geo.data());
        etat.PauseTiming();
        s.reset();
        etat.ResumeTiming();
    }
}

// The check alone, on the model the read left, its findings grouped as
// veltaro-cli lint and the window show them.
void BM_verification(benchmark::State& etat)
{
    const auto s = lire(etat);
    std::size_t constats = 0;
    std::size_t groupes = 0;
    for (auto _ : etat) {
        const std::vector<t_constat> c = verifier_secteur(*s);
        const std::vector<t_constat> g = grouper_constats(c);
        constats = c.size();
        groupes = g.size();
        benchmark::DoNotOptimize(g.data());
    }
    etat.counters["constats"] = static_cast<double>(constats);
    etat.counters["groupes"] = static_cast<double>(groupes);
    etat.counters["lignes"] = static_cast<double>(s->texte_secteur.size());
}

} // namespace

BENCHMARK(BM_lecture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_verification)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
