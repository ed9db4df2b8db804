// "annuler" and "rétablir" in the editor window on a generated 50 MB sector:
// the step undone or redone, then the sector text relisted, the element of
// its first line shown and the radar drawn again.

#include "choix_editeur.h"
#include "programme_charge.h"

#include "editor/document.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"

#include <benchmark/benchmark.h>

namespace {

// One VOR added after the middle one through the document, which reads the
// text again and keeps the step; then undone and redone in turn.
void BM_annuler_ajout_fenetre(benchmark::State& etat)
{
    // Never destroyed: the windows must go before the application object.
    static t_programme_charge& p = *new t_programme_charge;
    // A radar window as large as on a desktop screen.
    p.fenetres.form1->resize(1360, 1000);
    t_document& d = p.programme.document;
    const t_secteur& s = d.secteur();
    TForm_secteur& e = *p.fenetres.form_secteur;
    const t_selection choix = choisir(1, s.liste_vor.size() / 2);
    const t_ajout a = preparer_ajout(
        s, choix, {.id1 = "NEW", .id2 = "112.000", .lat1 = "N046.10.00.000", .long1 = "E006.10.00.000"}, {});
    d.ajouter(a, 1);
    for (auto _ : etat) {
        if (d.historique().peut_annuler())
            e.annuler();
        else
            e.retablir();
    }
    if (d.historique().peut_retablir())
        e.retablir();
}

} // namespace

BENCHMARK(BM_annuler_ajout_fenetre)->Unit(benchmark::kMillisecond)->UseRealTime();
