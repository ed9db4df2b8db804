// Importing a free-form sector of 4 and 50 MB, against reading a sector of
// the same size in Veltaro's columns: both from the file's bytes in memory
// to the text (import) or to the tables (read). And the way back: the
// imported sector, once read, exported to the free form's bytes, every line
// written anew, or from its source found again, unedited or with one fix
// moved; and a free-form file opened through the import then saved in
// place, unedited.

#include "generer_libre.h"
#include "generer_secteur.h"

#include "model/fichier.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/export_libre.h"
#include "sctfile/import_secteur.h"
#include "sctfile/lecteur.h"
#include "sctfile/retour_libre.h"
#include "sctfile/trace_import.h"

#include <cstdlib>
#include <filesystem>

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

// The file the traces of the imported sectors name.
const std::string& fichier_source(const std::string& source)
{
    static const std::string chemin =
        (std::filesystem::temp_directory_path() / "veltaro_bench_source.sct").string();
    if (const auto erreur = enregistrer_octets(source, chemin))
        std::abort();
    return chemin;
}

// The imported sector read from the import's text and its trace, as import
// writes them, with its first fix moved when `modifie`.
t_secteur secteur_importe(const std::string& source, bool modifie)
{
    t_secteur s;
    s.texte_secteur = importer_fichier(source).texte;
    s.texte_secteur.push_back(ligne_trace_import({fichier_source(source), empreinte_octets(source),
                                                  empreinte_texte(s.texte_secteur, s.texte_secteur.size())}));
    t_progression_muette progression;
    lire_secteur(s, progression);
    if (modifie && !s.liste_fixes.empty()) {
        const auto i = static_cast<std::size_t>(s.liste_fixes.front().ligne - 1);
        std::string ligne(s.texte_secteur[i]);
        ligne.replace(colonnes_fixes.latitude.premiere - 1, 14, "N045.00.00.000");
        s.texte_secteur.remplacer(i, ligne);
        lire_secteur(s, progression);
    }
    return s;
}

// The export of the imported sector: every line written anew (second
// argument 0); or as export does with a text whose trace names its source:
// the source read and checked, its bytes alone while the text is unedited
// (1), imported again in memory and the lines written back from it when a
// fix was moved (2).
void BM_export(benchmark::State& etat)
{
    const std::string& source = secteur(static_cast<std::size_t>(etat.range(0)), true);
    const auto genre = etat.range(1);
    const t_secteur s = secteur_importe(source, genre == 2);
    std::size_t octets = 0;
    for (auto _ : etat) {
        std::string libre;
        if (genre == 0) {
            libre = exporter_format_libre(s);
        } else {
            t_source_retrouvee r = retrouver_source(s.texte_secteur);
            if (!r.source) {
                etat.SkipWithError(r.message.c_str());
                break;
            }
            libre = r.texte_inchange ? std::move(r.source->octets) : exporter_format_libre(s, *r.source);
        }
        octets = libre.size();
        benchmark::DoNotOptimize(libre.data());
        etat.PauseTiming();
        libre = {};
        etat.ResumeTiming();
    }
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * octets));
}

// A free-form file opened as the editor opens it (imported in memory, its
// source kept, the text read), then saved in place unedited.
void BM_ouvrir_enregistrer(benchmark::State& etat)
{
    const std::string& source = secteur(static_cast<std::size_t>(etat.range(0)), true);
    const std::string chemin = (std::filesystem::temp_directory_path() / "veltaro_bench_libre.sct").string();
    t_progression_muette progression;
    for (auto _ : etat) {
        etat.PauseTiming();
        std::string copie = source;
        etat.ResumeTiming();
        t_import i = importer_fichier(copie);
        const t_source_libre ouverte{std::move(copie), i.texte, std::move(i.lignes_source)};
        auto s = std::make_unique<t_secteur>();
        s->texte_secteur = std::move(i.texte);
        lire_secteur(*s, progression);
        if (const auto erreur = enregistrer_format_libre(*s, ouverte, chemin))
            etat.SkipWithError(erreur->c_str());
        etat.PauseTiming();
        s.reset();
        etat.ResumeTiming();
    }
    std::filesystem::remove(chemin);
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * source.size()));
}

} // namespace

BENCHMARK(BM_export)
    ->ArgsProduct({{4}, {0, 1, 2}})
    ->Args({50, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ouvrir_enregistrer)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_import)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_lecture_colonnes)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
