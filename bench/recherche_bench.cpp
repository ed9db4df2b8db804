// The search of every section's names (Ctrl+F) on 50 MB sectors of two
// shapes: generated in Veltaro's columns, and generated in the free form
// then imported. The names are read once per generation of the sector
// (BM_index_noms); each key typed searches them (BM_recherche, with a text
// that most names contain, a usual prefix and a text no name holds).

#include "generer_libre.h"
#include "generer_secteur.h"

#include "editor/recherche_noms.h"
#include "model/texte.h"
#include "sctfile/import_secteur.h"
#include "sctfile/lecteur.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr std::size_t megaoctets = 50;

// Shape 0: in columns; shape 1: free-form, read through the import.
const t_secteur& secteur(std::int64_t forme)
{
    static std::array<std::unique_ptr<t_secteur>, 2> secteurs;
    auto& s = secteurs[static_cast<std::size_t>(forme)];
    if (!s) {
        s = std::make_unique<t_secteur>();
        s->texte_secteur = forme == 0 ? t_texte::depuis_octets(generer_secteur(megaoctets << 20))
                                      : importer_secteur(generer_secteur_libre(megaoctets << 20)).texte;
        t_progression_muette progression;
        lire_secteur(*s, progression);
    }
    return *s;
}

void BM_index_noms(benchmark::State& etat)
{
    t_secteur s = secteur(etat.range(0));
    t_index_noms index;
    for (auto _ : etat) {
        ++s.generation;
        index.suivre(s);
    }
    etat.counters["noms_avec_A"] = static_cast<double>(index.chercher("A", 0).total);
}

const char* const textes[] = {"A", "LF", "ZQXW"};

void BM_recherche(benchmark::State& etat)
{
    const t_secteur& s = secteur(etat.range(0));
    t_index_noms index;
    index.suivre(s);
    const char* texte = textes[etat.range(1)];
    std::size_t total = 0;
    for (auto _ : etat) {
        // As the window does at each key: the index is up to date.
        index.suivre(s);
        const t_resultat_recherche r = index.chercher(texte, 500);
        total = r.total;
        benchmark::DoNotOptimize(r.noms.data());
    }
    etat.SetLabel(texte);
    etat.counters["trouves"] = static_cast<double>(total);
}

} // namespace

BENCHMARK(BM_index_noms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_recherche)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
