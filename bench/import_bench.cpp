// Importing a free-form sector of 4 and 50 MB, against reading a sector of
// the same size in Veltaro's columns: both from the file's bytes in memory
// to the text (import) or to the tables (read). And the way back: the
// imported sector, once read, exported to the free form's bytes.

#include "generer_libre.h"
#include "generer_secteur.h"

#include "sctfile/export_libre.h"
#include "sctfile/import_secteur.h"
#include "sctfile/lecteur.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A generated sector of `megaoctets` MB, free-form or in columns, made once.
const std::string& secteur(std::size_t megaoctets, bool libre)
{
    static std::map<std::pair<std::size_t, bool>, std::string> fichiers;
    auto& f = fichiers[{megaoctets, libre}];
    if (f.empty())
        f = libre ? generer_secteur_libre(megaoctets << 20) : generer_secteur(megaoctets << 20);
    return f;
}

void BM_import(benchmark::State& etat)
{
    const std::string& source = secteur(static_cast<std::size_t>(etat.range(0)), true);
    std::size_t non_comprises = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        std::string copie = source;
        etat.ResumeTiming();
        auto r = std::make_unique<t_import>(importer_secteur(std::move(copie)));
        non_comprises = r->rapport.lignes.size();
        benchmark::DoNotOptimize(r->texte.size());
        etat.PauseTiming();
        r.reset();
        etat.ResumeTiming();
    }
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * source.size()));
    etat.counters["non_comprises"] = static_cast<double>(non_comprises);
}

void BM_lecture_colonnes(benchmark::State& etat)
{
    const std::string& source = secteur(static_cast<std::size_t>(etat.range(0)), false);
    t_progression_muette progression;
    for (auto _ : etat) {
        etat.PauseTiming();
        std::string copie = source;
        etat.ResumeTiming();
        auto s = std::make_unique<t_secteur>();
        s->texte_secteur = t_texte::depuis_octets(std::move(copie));
        lire_secteur(*s, progression);
        benchmark::DoNotOptimize(s->liste_geo.data());
        etat.PauseTiming();
        s.reset();
        etat.ResumeTiming();
    }
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * source.size()));
}

void BM_export(benchmark::State& etat)
{
    const std::string& source = secteur(static_cast<std::size_t>(etat.range(0)), true);
    t_secteur s;
    s.texte_secteur = importer_secteur(source).texte;
    t_progression_muette progression;
    lire_secteur(s, progression);
    std::size_t octets = 0;
    for (auto _ : etat) {
        std::string libre = exporter_format_libre(s);
        octets = libre.size();
        benchmark::DoNotOptimize(libre.data());
        etat.PauseTiming();
        libre = {};
        etat.ResumeTiming();
    }
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * octets));
}

} // namespace

BENCHMARK(BM_export)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_import)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_lecture_colonnes)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
