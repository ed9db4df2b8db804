// The windows on a generated 50 MB sector: listing its 700,000 lines in
// ListBox3, and one mouse move of a right-button pan in the radar window
// (centre, whole render, copy to the window).

#include "generer_secteur.h"

#include "app/fenetres.h"
#include "app/interactions_qt.h"
#include "app/programme.h"
#include "editor/fenetre_secteur.h"
#include "editor/modele_texte.h"
#include "radar/fenetre_radar.h"
#include "sctfile/chargement.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

// The program with the generated sector loaded, as after "charger secteur".
struct t_programme_charge {
    t_programme programme;
    t_interactions_qt interactions;
    t_fenetres fenetres;

    t_programme_charge()
    {
        creer_fenetres(fenetres, programme, interactions);
        t_progression_muette progression;
        const t_resultat_chargement r = charger_secteur(programme.secteur, fichier_secteur_de_mesure(50), progression);
        regler_vue_apres_lecture(programme.vue, r.lecture);
    }
};

t_programme_charge& programme_charge()
{
    static t_programme_charge p;
    return p;
}

void BM_remplissage_listbox3(benchmark::State& etat)
{
    const t_texte& texte = programme_charge().programme.secteur.texte_secteur;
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

void souris(QWidget* zone, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons)
{
    QMouseEvent e(type, QPointF(p), zone->mapToGlobal(QPointF(p)), bouton, boutons, Qt::NoModifier);
    QCoreApplication::sendEvent(zone, &e);
}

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

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
