// Undo and redo on a generated 50 MB sector: each benchmark makes one step
// through a document holding the loaded sector, then undoes and redoes it in
// turn, each run one undo or one redo. The counter "octets_pas" is the
// memory the step holds as the command kept it; a merge's "octets_ajoutes" is the bytes of the
// lines it added. A last benchmark makes a hundred additions in a row and
// counts how many of them the history can undo within its bound.

#include "acces_document.h"
#include "choix_editeur.h"
#include "generer_secteur.h"

#include "editor/document.h"
#include "editor/portees.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The sector as "charger secteur" leaves it, loaded once for all the runs.
const t_secteur& secteur_charge()
{
    static const std::unique_ptr<t_secteur> s = [] {
        t_vue vue;
        t_document d(vue);
        d.regler_details({{"coastline", "clAqua", 0}, {"State_Border", "$000000FF", 0}});
        t_progression_muette p;
        const t_resultat_chargement r = d.charger(fichier_secteur_de_mesure(50), p);
        if (!r.reussi)
            throw std::runtime_error(r.erreur);
        return std::make_unique<t_secteur>(std::move(d.secteur()));
    }();
    return *s;
}

// A document over the loaded sector, with an empty history, for one
// benchmark's step.
struct t_document_mesure {
    t_vue vue;
    t_document document{vue};
    explicit t_document_mesure(const t_secteur& s = secteur_charge()) { t_acces_document::secteur(document) = s; }
};

// The loaded sector as the program writes it: merged with its own file,
// which adds no element and rewrites the text.
const t_secteur& secteur_ecrit()
{
    static const std::unique_ptr<t_secteur> s = [] {
        t_document_mesure m;
        t_progression_muette p;
        const t_resultat_fusion r = m.document.fusionner(fichier_secteur_de_mesure(50), p);
        if (!r.reussi)
            throw std::runtime_error(r.erreur);
        return std::make_unique<t_secteur>(std::move(m.document.secteur()));
    }();
    return *s;
}

std::size_t octets_texte(const t_texte& t)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        n += t[i].size() + 2;
    return n;
}

// Undoes and redoes the document's one step in turn. "octets_pas" is the
// memory of the step as the command kept it, "octets_pas_annule" once it
// was undone (then it holds what a redo puts back).
void basculer(benchmark::State& etat, t_document& d)
{
    const std::size_t garde = d.historique().taille();
    for (auto _ : etat) {
        const bool applique = d.historique().peut_annuler() ? d.annuler() : d.retablir();
        benchmark::DoNotOptimize(applique);
    }
    if (d.historique().peut_annuler())
        d.annuler();
    etat.counters["octets_pas"] = static_cast<double>(garde);
    etat.counters["octets_pas_annule"] = static_cast<double>(d.historique().taille());
}

// A VOR in the middle of its table: new name, frequency and position.
// Through the document, or with the rule and its step straight on a sector
// and a history, without what the document announces and refreshes.
void BM_annuler_modification(benchmark::State& etat, bool par_document)
{
    t_document_mesure m;
    t_document& d = m.document;
    const t_selection choix = choisir(1, d.secteur().liste_vor.size() / 2);
    const t_modification modification = preparer_modification(
        d.secteur(), choix, {.id1 = "ABC", .id2 = "113.500", .lat1 = "N045.30.00.000", .long1 = "E005.30.00.000"});
    if (modification.refuse) {
        etat.SkipWithError(modification.messages.empty() ? "modification refusée"
                                                         : modification.messages.front().c_str());
        return;
    }
    if (par_document) {
        d.modifier(choix, modification);
        if (d.historique().peut_annuler())
            return basculer(etat, d);
    } else {
        t_secteur& s = t_acces_document::secteur(d);
        t_historique h;
        t_avant avant(s, portee_modification(choix, modification));
        appliquer_modification(s, choix, modification);
        h.ajouter(std::move(avant).pas(s, "modification VOR"));
        if (h.peut_annuler()) {
            const std::size_t garde = h.taille();
            for (auto _ : etat)
                benchmark::DoNotOptimize(h.peut_annuler() ? h.annuler(s) : h.retablir(s));
            etat.counters["octets_pas"] = static_cast<double>(garde);
            return;
        }
    }
    etat.SkipWithError("la modification ne change rien");
}

// One VOR added after the middle one; the whole text was read again.
void BM_annuler_ajout(benchmark::State& etat)
{
    t_document_mesure m;
    t_document& d = m.document;
    const t_selection choix = choisir(1, d.secteur().liste_vor.size() / 2);
    d.ajouter(preparer_ajout(d.secteur(), choix,
                             {.id1 = "NEW", .id2 = "112.000", .lat1 = "N046.10.00.000", .long1 = "E006.10.00.000"}, {}),
              1);
    basculer(etat, d);
}

// The middle GEO line deleted; the whole text was read again.
void BM_annuler_suppression(benchmark::State& etat)
{
    t_document_mesure m;
    t_document& d = m.document;
    const t_secteur& s = d.secteur();
    const std::size_t ligne = static_cast<std::size_t>(s.liste_geo[s.liste_geo.size() / 2].ligne - 1);
    d.supprimer(preparer_suppression(s.texte_secteur, 13, ligne, false), 13);
    basculer(etat, d);
}

// A generated 5 MB sector merged into the 50 MB one, which is rewritten;
// the 50 MB sector as it was loaded, or as the program wrote it.
void BM_annuler_fusion(benchmark::State& etat, bool ecrit)
{
    t_document_mesure m(ecrit ? secteur_ecrit() : secteur_charge());
    t_document& d = m.document;
    t_progression_muette p;
    const std::size_t avant = octets_texte(d.secteur().texte_secteur);
    const t_resultat_fusion r = d.fusionner(fichier_secteur_de_mesure(5), p);
    if (!r.reussi) {
        etat.SkipWithError(r.erreur.c_str());
        return;
    }
    etat.counters["octets_ajoutes"] = static_cast<double>(octets_texte(d.secteur().texte_secteur) - avant);
    basculer(etat, d);
}

// A hundred VORs added one after the other, each after the middle one: the
// steps the history keeps within its bound, and the memory they hold.
void BM_cent_ajouts(benchmark::State& etat)
{
    for (auto _ : etat) {
        t_document_mesure m;
        t_document& d = m.document;
        for (int n = 0; n < 100; ++n) {
            const t_selection choix = choisir(1, d.secteur().liste_vor.size() / 2);
            d.ajouter(preparer_ajout(d.secteur(), choix,
                                     {.id1 = "N" + std::to_string(n % 10),
                                      .id2 = "112.000",
                                      .lat1 = "N046.10.00.000",
                                      .long1 = "E006.10.00.000"},
                                     {}),
                      1);
        }
        etat.counters["annulables"] = static_cast<double>(d.historique().nombre_annulables());
        etat.counters["octets_historique"] = static_cast<double>(d.historique().taille());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_annuler_modification, document, true)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_annuler_modification, historique, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_annuler_ajout)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_annuler_suppression)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_annuler_fusion, charge, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_annuler_fusion, ecrit, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_cent_ajouts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
