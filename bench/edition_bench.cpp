// Editing a generated 50 MB sector: a modification rewrites one line and
// patches its record; an addition or a deletion changes the text and reads
// it all again. The file comes from fichier_secteur_de_mesure.

#include "choix_editeur.h"
#include "generer_secteur.h"

#include "editor/ajout.h"
#include "editor/modification.h"
#include "editor/suppression.h"
#include "model/fichier.h"
#include "sctfile/lecteur.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

// The sector as "charger secteur" leaves it, read once for all the runs.
t_secteur& secteur()
{
    static const std::unique_ptr<t_secteur> s = [] {
        auto s = std::make_unique<t_secteur>();
        s->liste_detail = {{"coastline", "clAqua", 0}, {"State_Border", "$000000FF", 0}};
        t_lecture_fichier f = lire_fichier(fichier_secteur_de_mesure(50));
        if (!f.erreur.empty())
            throw std::runtime_error(f.erreur);
        s->texte_secteur = std::move(f.lignes);
        t_progression_muette progression;
        lire_secteur(*s, progression);
        return s;
    }();
    return *s;
}

// Two positions taken in turn, so that every run moves the element.
const char* const latitudes[] = {"N045.30.00.000", "N045.31.00.000"};

// A VOR in the middle of its table: new name, frequency and position.
void BM_modification_vor(benchmark::State& etat)
{
    t_secteur& s = secteur();
    const t_etat_editeur choix = choisir(1, s.liste_vor.size() / 2);
    std::size_t n = 0;
    for (auto _ : etat) {
        const t_modification m = preparer_modification(
            s, choix, {.id1 = "ABC", .id2 = "113.500", .lat1 = latitudes[n++ % 2], .long1 = "E005.30.00.000"});
        appliquer_modification(s, choix, m);
        benchmark::DoNotOptimize(s.liste_vor.data());
    }
}

// A route segment whose first point names a fix: the named points are
// searched as the reader searches them.
void BM_modification_segment_nomme(benchmark::State& etat)
{
    t_secteur& s = secteur();
    if (s.liste_low_airway.empty() || s.liste_fixes.empty()) {
        etat.SkipWithError("pas de LOW AIRWAY ou de FIXES");
        return;
    }
    t_etat_editeur choix = choisir(8, s.liste_low_airway.size() / 2);
    choix.segment_courant = 0;
    s.liste_low_airway[static_cast<std::size_t>(choix.element_courant)].points[0].selectionne = true;
    const std::string fixe = s.liste_fixes[s.liste_fixes.size() / 2].nom;
    std::size_t n = 0;
    for (auto _ : etat) {
        const t_modification m = preparer_modification(
            s, choix,
            {.id1 = "AIRWAY", .lat1 = fixe, .long1 = fixe, .lat2 = latitudes[n++ % 2], .long2 = "E005.30.00.000"});
        appliquer_modification(s, choix, m);
        benchmark::DoNotOptimize(s.liste_low_airway.data());
    }
}

// One VOR added after the middle one, then the whole text read again.
void BM_ajout(benchmark::State& etat)
{
    t_secteur& s = secteur();
    t_progression_muette progression;
    for (auto _ : etat) {
        const t_etat_editeur choix = choisir(1, s.liste_vor.size() / 2);
        const t_ajout a = preparer_ajout(
            s, choix, {.id1 = "NEW", .id2 = "112.000", .lat1 = "N046.10.00.000", .long1 = "E006.10.00.000"}, {});
        appliquer_ajout(s.texte_secteur, a);
        lire_secteur(s, progression);
        benchmark::DoNotOptimize(s.liste_vor.data());
    }
}

// The middle GEO line deleted, then the whole text read again.
void BM_suppression(benchmark::State& etat)
{
    t_secteur& s = secteur();
    t_progression_muette progression;
    for (auto _ : etat) {
        const std::size_t ligne = static_cast<std::size_t>(s.liste_geo[s.liste_geo.size() / 2].ligne - 1);
        appliquer_suppression(s.texte_secteur, preparer_suppression(s.texte_secteur, 13, ligne, false));
        lire_secteur(s, progression);
        benchmark::DoNotOptimize(s.liste_geo.data());
    }
}

} // namespace

BENCHMARK(BM_modification_vor)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_modification_segment_nomme)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ajout)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_suppression)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
