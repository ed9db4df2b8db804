// Editing a generated 50 MB sector: a modification rewrites one line and
// patches its record; an addition or a deletion changes the text and reads
// it all again. Each edit is measured twice: through the document, as
// VALIDER does, keeping its step ("document"), and with the editing rule
// alone applied straight to a sector ("regles"), the difference being what
// the document adds. The file comes from fichier_secteur_de_mesure.

#include "acces_document.h"
#include "choix_editeur.h"
#include "generer_secteur.h"

#include "editor/document.h"
#include "sctfile/lecteur.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

// A document as "charger secteur" leaves it.
std::unique_ptr<t_document> document_charge(t_vue& vue, t_document::t_annulation annulation)
{
    auto d = std::make_unique<t_document>(vue, annulation);
    d->regler_details({{"coastline", "clAqua", 0}, {"State_Border", "$000000FF", 0}});
    t_progression_muette progression;
    const t_resultat_chargement r = d->charger(fichier_secteur_de_mesure(50), progression);
    if (!r.reussi)
        throw std::runtime_error(r.erreur);
    return d;
}

// Loaded once for all the runs: the document that keeps the steps, and the
// sector of another for the rules alone.
t_document& document()
{
    static t_vue vue;
    static const std::unique_ptr<t_document> d = document_charge(vue, t_document::t_annulation::avec);
    return *d;
}

t_secteur& secteur_seul()
{
    static t_vue vue;
    static const std::unique_ptr<t_document> d = document_charge(vue, t_document::t_annulation::sans);
    return t_acces_document::secteur(*d);
}

// Where an edit is made: through the document, or by the rule alone on a
// sector, whose text is then read again where the document reads it.
class t_cible {
  public:
    explicit t_cible(bool par_document)
        : document_(par_document ? &document() : nullptr),
          secteur_(par_document ? t_acces_document::secteur(document()) : secteur_seul())
    {
    }
    t_secteur& secteur() { return secteur_; }

    void modifier(const t_selection& choix, const t_modification& m)
    {
        if (document_ != nullptr)
            return document_->modifier(choix, m);
        appliquer_modification(secteur_, choix, m);
        if (m.relire)
            relire();
    }
    void ajouter(const t_ajout& a, int code)
    {
        if (document_ != nullptr)
            return document_->ajouter(a, code);
        appliquer_ajout(secteur_.texte_secteur, a);
        relire();
    }
    void supprimer(const t_suppression& r, int code)
    {
        if (document_ != nullptr)
            return document_->supprimer(r, code);
        appliquer_suppression(secteur_.texte_secteur, r);
        relire();
    }

  private:
    void relire()
    {
        t_progression_muette progression;
        lire_secteur(secteur_, progression);
    }
    t_document* document_;
    t_secteur& secteur_;
};

// Two positions taken in turn, so that every run moves the element.
const char* const latitudes[] = {"N045.30.00.000", "N045.31.00.000"};

// A VOR in the middle of its table: new name, frequency and position.
void BM_modification_vor(benchmark::State& etat, bool par_document)
{
    t_cible d(par_document);
    const t_secteur& s = d.secteur();
    const t_selection choix = choisir(1, s.liste_vor.size() / 2);
    std::size_t n = 0;
    for (auto _ : etat) {
        const t_modification m = preparer_modification(
            s, choix, {.id1 = "ABC", .id2 = "113.500", .lat1 = latitudes[n++ % 2], .long1 = "E005.30.00.000"});
        d.modifier(choix, m);
        benchmark::DoNotOptimize(s.liste_vor.data());
    }
}

// A route segment whose first point names a fix: the named points are
// searched as the reader searches them.
void BM_modification_segment_nomme(benchmark::State& etat, bool par_document)
{
    t_cible d(par_document);
    const t_secteur& s = d.secteur();
    if (s.liste_low_airway.empty() || s.liste_fixes.empty()) {
        etat.SkipWithError("pas de LOW AIRWAY ou de FIXES");
        return;
    }
    t_selection choix = choisir(8, s.liste_low_airway.size() / 2);
    choix.segment_courant = 0;
    choix.segment_choisi = true;
    const std::string fixe = s.liste_fixes[s.liste_fixes.size() / 2].nom;
    std::size_t n = 0;
    for (auto _ : etat) {
        const t_modification m = preparer_modification(
            s, choix,
            {.id1 = "AIRWAY", .lat1 = fixe, .long1 = fixe, .lat2 = latitudes[n++ % 2], .long2 = "E005.30.00.000"});
        d.modifier(choix, m);
        benchmark::DoNotOptimize(s.liste_low_airway.data());
    }
}

// One VOR added after the middle one, then the whole text read again.
void BM_ajout(benchmark::State& etat, bool par_document)
{
    t_cible d(par_document);
    const t_secteur& s = d.secteur();
    for (auto _ : etat) {
        const t_selection choix = choisir(1, s.liste_vor.size() / 2);
        const t_ajout a = preparer_ajout(
            s, choix, {.id1 = "NEW", .id2 = "112.000", .lat1 = "N046.10.00.000", .long1 = "E006.10.00.000"}, {});
        d.ajouter(a, 1);
        benchmark::DoNotOptimize(s.liste_vor.data());
    }
}

// The middle GEO line deleted, then the whole text read again.
void BM_suppression(benchmark::State& etat, bool par_document)
{
    t_cible d(par_document);
    const t_secteur& s = d.secteur();
    for (auto _ : etat) {
        const std::size_t ligne = static_cast<std::size_t>(s.liste_geo[s.liste_geo.size() / 2].ligne - 1);
        d.supprimer(preparer_suppression(s.texte_secteur, 13, ligne, false), 13);
        benchmark::DoNotOptimize(s.liste_geo.data());
    }
}

// The modifications run a fixed number of times: their steps stay under the
// history's limit, so that no run pays for freeing the oldest.
constexpr benchmark::IterationCount modifications = 50000;

} // namespace

BENCHMARK_CAPTURE(BM_modification_vor, document, true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(modifications);
BENCHMARK_CAPTURE(BM_modification_vor, regles, false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(modifications);
BENCHMARK_CAPTURE(BM_modification_segment_nomme, document, true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(modifications);
BENCHMARK_CAPTURE(BM_modification_segment_nomme, regles, false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(modifications);
BENCHMARK_CAPTURE(BM_ajout, document, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ajout, regles, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_suppression, document, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_suppression, regles, false)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
