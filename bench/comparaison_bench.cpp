// Comparing two generated 50 MB sectors, the second the first after an
// update (bench/perturber_secteur.h), against reading both.

#include "chargement_mesure.h"
#include "generer_secteur.h"
#include "perturber_secteur.h"

#include "model/fichier.h"
#include "sctfile/chargement.h"
#include "sctfile/comparaison.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct t_fichiers {
    std::string a;
    std::string b;
};

// B beside A: the file VELTARO_SECTEUR_B names, or one made once in the
// temporary folder.
const t_fichiers& fichiers()
{
    static const t_fichiers f = [] {
        t_fichiers r;
        r.a = fichier_secteur_de_mesure(50);
        const char* b = std::getenv("VELTARO_SECTEUR_B");
        r.b = b ? b : (fs::temp_directory_path() / "veltaro-comparaison-b-50mo.sct").string();
        if (!fs::exists(r.b))
            enregistrer_octets(perturber_secteur(lire_fichier(r.a).lignes), r.b);
        return r;
    }();
    return f;
}

// Both sectors read, held together: what the comparison starts from.
void BM_lecture_des_deux(benchmark::State& etat)
{
    for (auto _ : etat) {
        t_secteur a, b;
        if (!charger(etat, a, fichiers().a) || !charger(etat, b, fichiers().b))
            break;
        benchmark::DoNotOptimize(a.liste_geo.data());
        benchmark::DoNotOptimize(b.liste_geo.data());
    }
}

// The comparison alone, both sectors read beforehand.
void BM_comparaison(benchmark::State& etat)
{
    t_secteur a, b;
    if (!charger(etat, a, fichiers().a) || !charger(etat, b, fichiers().b))
        return;
    std::size_t n = 0;
    for (auto _ : etat) {
        const std::vector<t_difference> d = comparer_secteurs(a, b);
        n = d.size();
        benchmark::DoNotOptimize(d.data());
    }
    etat.counters["differences"] = static_cast<double>(n);
}

} // namespace

BENCHMARK(BM_lecture_des_deux)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_comparaison)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
