// Comparing the ground maps of two sectors: generated [REGIONS] and
// [LABELS] of 22,000 lines, a large airport's maps in a real sector, and of
// ten times that, against the same maps after an update of two shapes:
// - "mise_a_jour": one corner line in 97 moved onto the next corner, one
//   label in 50 renamed, the first polygon dropped;
// - "decalage": the whole map some 14 m north-east (a new survey), so that no
//   polygon keeps its first corner and every one pairs with its nearest
//   namesake.
// The baseline is reading the ground maps of both sectors, which the
// comparison does first. Read the medians.

#include "generer_carte_sol.h"

#include "model/progression.h"
#include "sctfile/comparaison.h"
#include "sctfile/lecteur.h"
#include "sctfile/regions.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <sstream>

namespace {

// 150 airports some 20 nautical miles apart, the main one first: the
// 22,000 lines cover ten of them, 220,000 all.
std::vector<t_coord> aeroports(float decalage)
{
    std::vector<t_coord> r;
    for (int k = 0; k < 150; ++k)
        r.push_back({45.0f + 0.35f * static_cast<float>(k % 15) + decalage,
                     5.0f + 0.45f * static_cast<float>(k / 15) + decalage});
    return r;
}

t_secteur lu(const std::string& octets)
{
    t_secteur s;
    s.texte_secteur = t_texte::depuis_octets(octets);
    t_progression_muette progression;
    lire_secteur(s, progression);
    return s;
}

// The lines of `octets` changed as "mise_a_jour" says.
std::string mettre_a_jour(const std::string& octets)
{
    std::istringstream entree(octets);
    std::vector<std::string> lignes;
    for (std::string l; std::getline(entree, l);)
        lignes.push_back(l);
    bool premier_polygone_vu = false, dans_labels = false;
    std::size_t coins = 0, labels = 0;
    std::string sortie;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        std::string l = lignes[i];
        dans_labels = dans_labels || l.starts_with("[LABELS]");
        const bool coin = (l.starts_with("N") || l.starts_with("S")) && l.find(' ') == l.rfind(' ');
        if (coin && ++coins % 97 == 0 && i + 1 < lignes.size() && lignes[i + 1].starts_with("N"))
            l = lignes[i + 1];
        if (dans_labels && l.starts_with("\"") && ++labels % 50 == 0)
            l = "\"N" + l.substr(1);
        // The first polygon: its colour line and its corners up to the next colour or name.
        if (!premier_polygone_vu && !coin && !l.starts_with("#") && !l.starts_with("[") &&
            !l.starts_with("REGIONNAME")) {
            premier_polygone_vu = true;
            while (i + 1 < lignes.size() && lignes[i + 1].starts_with("N") &&
                   lignes[i + 1].find(' ') == lignes[i + 1].rfind(' '))
                ++i;
            continue;
        }
        sortie += l + "\n";
    }
    return sortie;
}

struct t_paire {
    t_secteur a;
    t_secteur b;
};

// 0: mise_a_jour, 1: decalage.
const t_paire& paire(std::size_t lignes, int forme)
{
    static std::map<std::pair<std::size_t, int>, std::unique_ptr<t_paire>> paires;
    std::unique_ptr<t_paire>& p = paires[{lignes, forme}];
    if (!p) {
        const std::string a = generer_carte_sol(aeroports(0), lignes);
        const std::string b = forme == 0 ? mettre_a_jour(a) : generer_carte_sol(aeroports(0.0001f), lignes);
        p = std::make_unique<t_paire>(t_paire{lu(a), lu(b)});
    }
    return *p;
}

void BM_lecture_sol_des_deux(benchmark::State& etat)
{
    const t_paire& p = paire(static_cast<std::size_t>(etat.range(0)), 0);
    for (auto _ : etat) {
        const t_regions a = lire_regions(p.a), b = lire_regions(p.b);
        benchmark::DoNotOptimize(a.sommets.data());
        benchmark::DoNotOptimize(b.sommets.data());
    }
}

void comparer(benchmark::State& etat, int forme)
{
    const t_paire& p = paire(static_cast<std::size_t>(etat.range(0)), forme);
    std::size_t n = 0;
    for (auto _ : etat) {
        const std::vector<t_difference> d = comparer_secteurs(p.a, p.b);
        n = d.size();
        benchmark::DoNotOptimize(d.data());
    }
    etat.counters["differences"] = static_cast<double>(n);
    etat.counters["polygones"] = static_cast<double>(lire_regions(p.a).polygones.size());
}

void BM_comparaison_sol_mise_a_jour(benchmark::State& etat)
{
    comparer(etat, 0);
}

void BM_comparaison_sol_decalage(benchmark::State& etat)
{
    comparer(etat, 1);
}

} // namespace

BENCHMARK(BM_lecture_sol_des_deux)->Arg(22000)->Arg(220000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_comparaison_sol_mise_a_jour)->Arg(22000)->Arg(220000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_comparaison_sol_decalage)->Arg(22000)->Arg(220000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
