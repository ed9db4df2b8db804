// The radar picture in 1920 x 1080 pixels of the generated 50 MB sector with
// ground maps appended: 22,000 [REGIONS] lines with their labels, the size of
// a large airport's maps in a real sector, and ten times that. "Afficher
// tout" on. Two views: the whole sector, and 3 nautical miles around the main
// airport; each with the ground maps shown and hidden, the same sector in
// both. The ground maps are read once, as the radar window's cache reads
// them; that read is measured on its own. Each repetition is one frame;
// read the medians.

#include "generer_carte_sol.h"
#include "generer_secteur.h"

#include "dessin_qt/canevas_qt.h"
#include "model/progression.h"
#include "radar/cadrage.h"
#include "radar/dessin_radar.h"
#include "sctfile/regions.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>

namespace {

constexpr int largeur = 1920;
constexpr int hauteur = 1080;

std::string octets_du_fichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

t_resultat_lecture lire(t_secteur& s, std::string octets)
{
    s.texte_secteur = t_texte::depuis_octets(std::move(octets));
    t_progression_muette progression;
    return lire_secteur(s, progression);
}

// The airports of the generated sector, the first the main one.
const std::vector<t_coord>& aeroports()
{
    static const std::vector<t_coord> positions = [] {
        t_secteur s;
        lire(s, octets_du_fichier(fichier_secteur_de_mesure(50)));
        std::vector<t_coord> p;
        for (const Airport& a : s.liste_airport)
            p.push_back(a.position);
        return p;
    }();
    return positions;
}

struct t_banc_sol {
    t_secteur secteur;
    t_vue vue_complete;
    t_vue vue_3nm;
    t_parametres parametres;
    // Kept from frame to frame, as the radar window keeps them.
    t_index_geo index_geo;
    t_cache_regions cache;
};

t_banc_sol& banc(std::size_t lignes)
{
    static std::map<std::size_t, std::unique_ptr<t_banc_sol>> bancs;
    std::unique_ptr<t_banc_sol>& b = bancs[lignes];
    if (b)
        return *b;
    b = std::make_unique<t_banc_sol>();
    std::string octets = octets_du_fichier(fichier_secteur_de_mesure(50));
    octets += generer_carte_sol(aeroports(), lignes);
    const t_resultat_lecture r = lire(b->secteur, std::move(octets));
    regler_vue_apres_lecture(b->vue_complete, r);
    if (const auto cadrage = cadrer_secteur(b->secteur, largeur, hauteur)) {
        b->vue_complete.centre_vue = cadrage->centre;
        b->vue_complete.nm_par_degre_lon = cadrage->nm_par_degre_lon;
        b->vue_complete.echelle = static_cast<float>(hauteur) / static_cast<float>(cadrage->distance_visu);
    }
    b->vue_3nm = b->vue_complete;
    b->vue_3nm.centre_vue = aeroports().front();
    b->vue_3nm.nm_par_degre_lon = 60 * std::cos(aeroports().front().lat * std::numbers::pi_v<float> / 180);
    b->vue_3nm.echelle = hauteur / 3.0f;
    return *b;
}

void rendre(benchmark::State& etat, t_vue t_banc_sol::*vue)
{
    t_banc_sol& b = banc(static_cast<std::size_t>(etat.range(0)));
    const bool carte_sol = etat.range(1) != 0;
    b.parametres.regions_visibles = carte_sol;
    b.parametres.labels_visibles = carte_sol;
    demarrer_application_sans_ecran();
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    const t_etat_radar radar;
    for (auto _ : etat) {
        canevas_qt c(image);
        dessiner_radar(c, {.secteur = b.secteur,
                           .vue = b.*vue,
                           .parametres = b.parametres,
                           .etat = radar,
                           .montre = tout_montrer(),
                           .carte = nullptr,
                           .decalage_carte = {},
                           .diagnostic = nullptr,
                           .index_geo = &b.index_geo,
                           .regions = &b.cache});
    }
    benchmark::DoNotOptimize(image.constBits());
    const t_regions& r = b.cache.regions(b.secteur);
    etat.counters["polygones"] = static_cast<double>(r.polygones.size());
    etat.counters["illisibles"] = static_cast<double>(r.polygones_illisibles);
}

void BM_sol_vue_complete(benchmark::State& etat)
{
    rendre(etat, &t_banc_sol::vue_complete);
}
void BM_sol_vue_3nm(benchmark::State& etat)
{
    rendre(etat, &t_banc_sol::vue_3nm);
}

// The read of the ground maps that follows a change of the text.
void BM_lecture_carte_sol(benchmark::State& etat)
{
    const t_secteur& s = banc(static_cast<std::size_t>(etat.range(0))).secteur;
    for (auto _ : etat)
        benchmark::DoNotOptimize(lire_regions(s).polygones.data());
}

void par_image(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"lignes", "affichees"});
    for (const std::int64_t lignes : {22'000, 220'000})
        for (const std::int64_t affichees : {0, 1})
            b->Args({lignes, affichees});
    // The frame is drawn on two threads: the time of the processor is that
    // of every thread, which a machine busy with other work inflates less
    // than the time on the clock.
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(25)->MeasureProcessCPUTime()->UseRealTime();
    // The minimum shows the cost without the other work of the machine.
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::ranges::min_element(v); });
}

} // namespace

BENCHMARK(BM_sol_vue_complete)->Apply(par_image);
BENCHMARK(BM_sol_vue_3nm)->Apply(par_image);
BENCHMARK(BM_lecture_carte_sol)
    ->ArgName("lignes")
    ->Arg(22'000)
    ->Arg(220'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->UseRealTime();

BENCHMARK_MAIN();
