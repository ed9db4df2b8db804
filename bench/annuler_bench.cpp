// Undo and redo on a generated 50 MB sector: each benchmark makes one step
// with the editing rules, then undoes and redoes it in turn, each run one
// undo or one redo. The counter "octets_pas" is the memory the step holds.

#include "choix_editeur.h"
#include "generer_secteur.h"

#include "editor/ajout.h"
#include "editor/historique.h"
#include "editor/modification.h"
#include "editor/portees.h"
#include "editor/suppression.h"
#include "sctfile/chargement.h"
#include "sctfile/fusion.h"
#include "sctfile/lecteur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// The sector as "charger secteur" leaves it, loaded once for all the runs.
t_secteur& secteur()
{
    static const std::unique_ptr<t_secteur> s = [] {
        auto s = std::make_unique<t_secteur>();
        s->liste_detail = {{"coastline", "clAqua", 0}, {"State_Border", "$000000FF", 0}};
        t_progression_muette p;
        const t_resultat_chargement r = charger_secteur(*s, fichier_secteur_de_mesure(50), p);
        if (!r.reussi)
            throw std::runtime_error(r.erreur);
        return s;
    }();
    return *s;
}

// Undoes and redoes the history's one step in turn.
void basculer(benchmark::State& etat, t_secteur& s, t_historique& h)
{
    for (auto _ : etat) {
        const t_pas* pas = h.peut_annuler() ? h.annuler(s) : h.retablir(s);
        benchmark::DoNotOptimize(pas);
    }
    etat.counters["octets_pas"] = static_cast<double>(h.taille());
    // The sector is left as the step made it, for the next benchmark.
    if (h.peut_retablir())
        h.retablir(s);
}

// The step from `avant` after the whole text was read again, as an
// addition or a deletion reads it, alone in a history.
void noter_relu(t_secteur& s, t_historique& h, t_avant avant, const char* nom)
{
    t_progression_muette p;
    lire_secteur(s, p);
    h.ajouter(std::move(avant).pas(s, nom));
}

// A VOR in the middle of its table: new name, frequency and position.
void BM_annuler_modification(benchmark::State& etat)
{
    t_secteur& s = secteur();
    const t_etat_editeur choix = choisir(1, s.liste_vor.size() / 2);
    // The benchmark runs several times over the same sector: each time the
    // VOR moves, so that there is a step to undo.
    static const char* const latitudes[] = {"N045.30.00.000", "N045.31.00.000"};
    static std::size_t fois = 0;
    const t_modification m = preparer_modification(
        s, choix, {.id1 = "ABC", .id2 = "113.500", .lat1 = latitudes[fois++ % 2], .long1 = "E005.30.00.000"});
    if (m.refuse) {
        etat.SkipWithError(m.messages.empty() ? "modification refus\xE9" "e" : m.messages.front().c_str());
        return;
    }
    t_avant avant(s, portee_modification(choix, m));
    appliquer_modification(s, choix, m);
    t_historique h;
    h.ajouter(std::move(avant).pas(s, "modification VOR"));
    if (!h.peut_annuler()) {
        etat.SkipWithError("la modification ne change rien");
        return;
    }
    basculer(etat, s, h);
}

// One VOR added after the middle one; the whole text was read again.
void BM_annuler_ajout(benchmark::State& etat)
{
    t_secteur& s = secteur();
    const t_etat_editeur choix = choisir(1, s.liste_vor.size() / 2);
    const t_ajout a = preparer_ajout(
        s, choix, {.id1 = "NEW", .id2 = "112.000", .lat1 = "N046.10.00.000", .long1 = "E006.10.00.000"}, {});
    t_avant avant(s, portee_ajout(s.texte_secteur, a));
    appliquer_ajout(s.texte_secteur, a);
    t_historique h;
    noter_relu(s, h, std::move(avant), "ajout VOR");
    basculer(etat, s, h);
}

// The middle GEO line deleted; the whole text was read again.
void BM_annuler_suppression(benchmark::State& etat)
{
    t_secteur& s = secteur();
    const std::size_t ligne = static_cast<std::size_t>(s.liste_geo[s.liste_geo.size() / 2].ligne - 1);
    const t_suppression r = preparer_suppression(s.texte_secteur, 13, ligne, false);
    t_avant avant(s, portee_suppression(r));
    appliquer_suppression(s.texte_secteur, r);
    t_historique h;
    noter_relu(s, h, std::move(avant), "suppression GEO");
    basculer(etat, s, h);
}

// A generated 5 MB sector merged into the 50 MB one, which is rewritten.
void BM_annuler_fusion(benchmark::State& etat)
{
    t_secteur& s = secteur();
    t_textes_info boites;
    std::copy_n(s.info.begin(), boites.size(), boites.begin());
    t_avant avant(s, {0, t_portee::tout, true, std::nullopt});
    t_progression_muette p;
    const t_resultat_fusion r = fusionner_secteur(s, boites, fichier_secteur_de_mesure(5), {}, p);
    if (!r.reussi) {
        etat.SkipWithError(r.erreur.c_str());
        return;
    }
    t_historique h;
    h.ajouter(std::move(avant).pas(s, "fusion"));
    basculer(etat, s, h);
}

} // namespace

BENCHMARK(BM_annuler_modification)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_annuler_ajout)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_annuler_suppression)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_annuler_fusion)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
