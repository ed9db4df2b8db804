// Changing the nature of GEO lines in a generated 50 MB sector. Four of its
// map makers' colour names are first made one, some 300,000 lines; that
// nature then goes back and forth between its "#define" name and a
// settings detail, every change rewriting all of its lines. Then the memory
// of the process after 50 such changes, against the memory after the load.

#include "acces_document.h"
#include "generer_secteur.h"

#include "editor/document.h"
#include "editor/nature_geo.h"
#include "sctfile/chargement.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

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

// The resident memory of the process, in MB.
double memoire_mo()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t taille = 0, residente = 0;
    statm >> taille >> residente;
    return static_cast<double>(residente) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The three changes that make one nature of some 300,000 lines, then 50
// changes of it, without undo: through the
// document, which compacts the text after each command (argument 1), or
// straight on the sector as nothing compacted it (argument 0).
void BM_memoire_50_natures(benchmark::State& etat)
{
    const bool document = etat.range(0) == 1;
    for (auto _ : etat) {
        t_vue vue;
        t_document d(vue, t_document::t_annulation::sans);
        t_secteur& s = t_acces_document::secteur(d);
        d.regler_details({{detail, "clAqua", 0}});
        t_progression_muette p;
        if (!d.charger(fichier_secteur_de_mesure(50), p).reussi) {
            etat.SkipWithError("chargement impossible");
            return;
        }
        const double apres_chargement = memoire_mo();
        const double texte_apres_chargement = static_cast<double>(s.texte_secteur.octets_occupes()) / (1 << 20);
        const t_choix_nature vers_define{nature, index_define(s, nature), -1};
        const t_choix_nature vers_detail{detail, 0, 0};
        auto changer = [&](std::string_view ancienne, const t_choix_nature& choix) {
            return document ? d.changer_nature(ancienne, choix, p) : changer_nature_geo(s, ancienne, choix, p);
        };
        for (const char* nom : fusionnees)
            changer(nom, vers_define);
        std::size_t lignes = 0;
        for (int n = 0; n < 50; ++n)
            lignes = changer(n % 2 == 0 ? nature : detail, n % 2 == 0 ? vers_detail : vers_define).value_or(0);
        etat.counters["lignes"] = static_cast<double>(lignes);
        etat.counters["memoire_chargement_Mo"] = apres_chargement;
        etat.counters["memoire_50_Mo"] = memoire_mo();
        etat.counters["rapport"] = memoire_mo() / apres_chargement;
        etat.counters["texte_chargement_Mo"] = texte_apres_chargement;
        etat.counters["texte_50_Mo"] = static_cast<double>(s.texte_secteur.octets_occupes()) / (1 << 20);
    }
}

BENCHMARK(BM_changer_nature)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_memoire_50_natures)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
