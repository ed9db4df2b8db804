// The windows on a generated 50 MB sector: listing its 700,000 lines in
// ListBox3, and one mouse move of a right-button pan in the radar window
// (centre, whole render, copy to the window).

#include "programme_charge.h"

#include "fenetres/editeur/modele_texte.h"
#include "fenetres/radar/fenetre_radar.h"

#include <QCoreApplication>
#include <QListView>

#include <benchmark/benchmark.h>

namespace {

// Never destroyed: the windows must go before the application object, and
// the process ends right after the benchmarks.
t_programme_charge& programme_charge()
{
    static t_programme_charge* p = new t_programme_charge;
    return *p;
}

void BM_remplissage_listbox3(benchmark::State& etat)
{
    const t_texte& texte = programme_charge().programme.document.secteur().texte_secteur;
    QListView vue;
    vue.setUniformItemSizes(true);
    t_modele_texte modele(texte);
    vue.setModel(&modele);
    vue.resize(420, 600);
    vue.show();
    for (auto _ : etat) {
        modele.recharger();
        vue.viewport()->repaint();
        QCoreApplication::processEvents();
    }
    etat.counters["lignes"] = static_cast<double>(texte.size());
}
BENCHMARK(BM_remplissage_listbox3)->Unit(benchmark::kMillisecond);

void BM_deplacement_bouton_droit(benchmark::State& etat)
{
    TForm1& radar = *programme_charge().fenetres.form1;
    // A radar window as large as on a desktop screen.
    radar.resize(1360, 1000);
    QWidget* zone = radar.zone_radar();
    radar.dessiner_radar();
    souris(zone, QEvent::MouseButtonPress, {300, 300}, Qt::RightButton, Qt::RightButton);
    int pas = 0;
    for (auto _ : etat) {
        // To and fro, so that the view stays over the sector.
        souris(zone, QEvent::MouseMove, {300 + (pas++ % 2) * 5, 300}, Qt::NoButton, Qt::RightButton);
    }
    souris(zone, QEvent::MouseButtonRelease, {300, 300}, Qt::RightButton, Qt::NoButton);
}
BENCHMARK(BM_deplacement_bouton_droit)->Unit(benchmark::kMillisecond);

} // namespace
