// Reading a generated 50 MB sector: the file's bytes to lines, then the
// lines to a complete model. The file comes from fichier_secteur_de_mesure.

#include "generer_secteur.h"

#include "model/fichier.h"
#include "sctfile/lecteur.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

const std::string& fichier()
{
    static const std::string chemin = fichier_secteur_de_mesure(50);
    return chemin;
}

// Colour details as a settings file gives them, so that [GEO] colours are
// searched in both lists.
std::vector<t_define> details()
{
    return {{"coastline", "clAqua", 0}, {"State_Border", "$000000FF", 0}, {"runway_centerline", "clWhite", 0}};
}

t_coeurs coeurs(const benchmark::State& etat)
{
    return etat.range(0) == 2 ? t_coeurs::deux : t_coeurs::un;
}

t_texte lire_ou_echouer(benchmark::State& etat, t_coeurs coeurs)
{
    t_lecture_fichier f = lire_fichier(fichier(), coeurs);
    if (!f.erreur.empty())
        etat.SkipWithError(f.erreur.c_str());
    return std::move(f.lignes);
}

void compter(benchmark::State& etat, std::size_t lignes)
{
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations()) *
                           static_cast<std::int64_t>(std::filesystem::file_size(fichier())));
    etat.counters["lignes"] = static_cast<double>(lignes);
}

// What "charger secteur" costs once the user has chosen the file, on one
// core or on two (the argument).
void BM_lecture_complete(benchmark::State& etat)
{
    std::size_t lignes = 0;
    t_progression_muette progression;
    for (auto _ : etat) {
        auto s = std::make_unique<t_secteur>();
        s->liste_detail = details();
        s->texte_secteur = lire_ou_echouer(etat, coeurs(etat));
        lire_secteur(*s, progression, coeurs(etat));
        lignes = s->texte_secteur.size();
        benchmark::DoNotOptimize(s->liste_geo.data());
        // Freeing the model is no part of reading it.
        etat.PauseTiming();
        s.reset();
        etat.ResumeTiming();
    }
    compter(etat, lignes);
}

// The file's bytes split into lines alone, for comparison, on one core or
// on two.
void BM_lire_fichier(benchmark::State& etat)
{
    std::size_t lignes = 0;
    for (auto _ : etat) {
        const t_texte t = lire_ou_echouer(etat, coeurs(etat));
        lignes = t.size();
        benchmark::DoNotOptimize(&t);
    }
    compter(etat, lignes);
}

// The parse alone, on lines already in memory, on one core or on two.
void BM_lire_secteur(benchmark::State& etat)
{
    const t_texte texte = lire_ou_echouer(etat, t_coeurs::un);
    t_progression_muette progression;
    for (auto _ : etat) {
        etat.PauseTiming();
        t_secteur s;
        s.liste_detail = details();
        s.texte_secteur = texte;
        etat.ResumeTiming();
        lire_secteur(s, progression, coeurs(etat));
        benchmark::DoNotOptimize(s.liste_geo.data());
        etat.PauseTiming();
        s = t_secteur{};
        etat.ResumeTiming();
    }
    compter(etat, texte.size());
}

} // namespace

BENCHMARK(BM_lecture_complete)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_lire_fichier)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_lire_secteur)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
