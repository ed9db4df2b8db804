// A left click on the radar picture in select mode, on a generated 50 MB
// sector at the view it is loaded with: the hit tests alone, then the
// whole click (hit tests, the editor showing the element, the redraw) as
// the radar window handles it.

#include "programme_charge.h"

#include "editor/selection.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"
#include "radar/pointage.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The program with the generated sector loaded, its largest GEO nature and
// one route shown on the radar (so that the tests of the routes and of the
// GEO lines have lines to try), the picture drawn once.
struct t_programme_montre : t_programme_charge {
    t_index_geo index_geo;

    t_programme_montre()
    {
        const t_secteur& s = programme.document.secteur();
        TForm_secteur& editeur = *fenetres.form_secteur;
        editeur.remplir_liste(code_geo);
        montrer_nature(s, programme.document.selection(), s.liste_geo.front().nom_couleur);
        if (!s.liste_sid.empty())
            programme.vue.sid_montrees = {0};
        else if (!s.liste_star.empty())
            programme.vue.star_montrees = {0};
        // A radar window as large as on a desktop screen.
        fenetres.form1->resize(1360, 1000);
        fenetres.form1->dessiner_radar();
    }

    t_montre montre() const { return ::montre(programme.document.selection(), programme.vue); }
};

// Never destroyed: the windows must go before the application object, and
// the process ends right after the benchmarks.
t_programme_montre& programme_charge()
{
    static t_programme_montre* p = new t_programme_montre;
    return *p;
}

// Pixels spread over the picture, most of them on nothing: a click that
// hits nothing runs the tests of every category.
std::vector<t_pixel> pixels_de_clic(const QImage& tampon)
{
    std::vector<t_pixel> pixels;
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j)
            pixels.push_back({tampon.width() * i / 8, tampon.height() * j / 8});
    return pixels;
}

// Pixels of a 40 x 40 grid over the picture on which a click hits nothing:
// the tests of every category run to their end.
std::vector<t_pixel> pixels_sans_element(t_programme_montre& p)
{
    const QImage& tampon = p.fenetres.form1->tampon_radar;
    std::vector<t_pixel> pixels;
    for (int i = 1; i < 40; ++i)
        for (int j = 1; j < 40; ++j) {
            const t_pixel pixel{tampon.width() * i / 40, tampon.height() * j / 40};
            const t_clic_radar clic(p.programme.vue, pixel, tampon.width(), tampon.height());
            if (!element_touche(p.programme.document.secteur(), clic, p.montre(), &p.index_geo))
                pixels.push_back(pixel);
        }
    return pixels;
}

void mesurer_tests(benchmark::State& etat, const std::vector<t_pixel>& pixels)
{
    t_programme_montre& p = programme_charge();
    const QImage& tampon = p.fenetres.form1->tampon_radar;
    std::size_t k = 0;
    std::size_t touches = 0;
    for (auto _ : etat) {
        const t_clic_radar clic(p.programme.vue, pixels[k++ % pixels.size()], tampon.width(), tampon.height());
        const auto touche = element_touche(p.programme.document.secteur(), clic, p.montre(), &p.index_geo);
        touches += touche.has_value();
        benchmark::DoNotOptimize(touche);
    }
    etat.counters["touches"] = static_cast<double>(touches) / static_cast<double>(etat.iterations());
    etat.counters["lignes_geo"] = static_cast<double>(p.programme.document.secteur().liste_geo.size());
}

void BM_tests_du_clic(benchmark::State& etat)
{
    mesurer_tests(etat, pixels_de_clic(programme_charge().fenetres.form1->tampon_radar));
}
BENCHMARK(BM_tests_du_clic)->Unit(benchmark::kMillisecond);

void BM_tests_du_clic_sur_rien(benchmark::State& etat)
{
    static const std::vector<t_pixel> pixels = pixels_sans_element(programme_charge());
    if (pixels.empty()) {
        etat.SkipWithError("aucun pixel sans élément");
        return;
    }
    mesurer_tests(etat, pixels);
    etat.counters["pixels"] = static_cast<double>(pixels.size());
}
BENCHMARK(BM_tests_du_clic_sur_rien)->Unit(benchmark::kMillisecond);

// A left click, as the button goes down then up.
void cliquer(QWidget* zone, t_pixel p)
{
    souris(zone, QEvent::MouseButtonPress, {p.x, p.y}, Qt::LeftButton, Qt::LeftButton);
    souris(zone, QEvent::MouseButtonRelease, {p.x, p.y}, Qt::LeftButton, Qt::NoButton);
}

void BM_clic_complet(benchmark::State& etat)
{
    t_programme_montre& p = programme_charge();
    TForm1& radar = *p.fenetres.form1;
    const std::vector<t_pixel> pixels = pixels_de_clic(radar.tampon_radar);
    std::size_t k = 0;
    for (auto _ : etat) {
        const t_pixel pixel = pixels[k++ % pixels.size()];
        cliquer(radar.zone_radar(), pixel);
    }
}
BENCHMARK(BM_clic_complet)->Unit(benchmark::kMillisecond);

} // namespace
