// The ground map edited on the radar, on the generated 50 MB sector with
// 22,000 [REGIONS] lines of airport maps appended, in a 1920 x 1080 radar
// window: one mouse move of a corner's drag with its frame (the moved
// region over the picture kept from the drag's start), at 3 nautical miles
// around the main airport and at the view of the whole sector; the whole
// frame at that view, which a drag must not exceed; and the hit test of a
// click in the map-editing mode at both views.

#include "generer_carte_sol.h"
#include "generer_secteur.h"
#include "programme_charge.h"

#include "editor/carte_sol_pointage.h"
#include "fenetres/radar/fenetre_radar.h"
#include "radar/cadrage.h"

#include "dessin_qt/canevas_qt.h"
#include "model/progression.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

namespace {

constexpr int largeur = 1920;
constexpr int hauteur = 1080;
constexpr std::size_t lignes_regions = 22'000;

std::string octets_du_fichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// The program with the sector and its ground maps loaded, the map-editing
// mode on, and the two views.
struct t_programme_sol : t_programme_charge {
    t_vue vue_complete;
    t_vue vue_3nm;

    t_programme_sol()
    {
        t_document& document = programme.document;
        std::vector<t_coord> aeroports;
        for (const Airport& a : document.secteur().liste_airport)
            aeroports.push_back(a.position);
        const std::string chemin = fichier_secteur_de_mesure(50);
        std::string octets = octets_du_fichier(chemin);
        octets += generer_carte_sol(aeroports, lignes_regions);
        t_progression_muette progression;
        document.charger(chemin, t_texte::depuis_octets(std::move(octets)), progression);
        TForm1& radar = *fenetres.form1;
        radar.resize(largeur, hauteur + radar.menuWidget()->height());
        radar.editersol1->setChecked(true);
        vue_complete = programme.vue;
        const QSize taille = radar.zone_radar()->size();
        if (const auto cadrage = cadrer_secteur(document.secteur(), taille.width(), taille.height())) {
            vue_complete.centre_vue = cadrage->centre;
            vue_complete.nm_par_degre_lon = cadrage->nm_par_degre_lon;
            vue_complete.echelle = static_cast<float>(taille.height()) / static_cast<float>(cadrage->distance_visu);
        }
        vue_3nm = vue_complete;
        vue_3nm.centre_vue = aeroports.front();
        vue_3nm.nm_par_degre_lon = 60 * std::cos(aeroports.front().lat * std::numbers::pi_v<float> / 180);
        vue_3nm.echelle = static_cast<float>(taille.height()) / 3.0f;
    }

    void regarder(const t_vue& vue)
    {
        fenetres.form1->zone_radar()->setFocus();
        programme.vue = vue;
        fenetres.form1->dessiner_radar();
    }
    QPoint pixel(t_coord c) const
    {
        const t_pixel p = projeter(programme.vue, c);
        return {p.x, p.y};
    }
};

t_programme_sol& programme_sol()
{
    static t_programme_sol* p = new t_programme_sol;
    return *p;
}

// A region whose corners lie in the middle of the picture, selected by a
// click at the mean of its corners; its first corner.
std::optional<QPoint> choisir_une_region(t_programme_sol& p)
{
    TForm1& radar = *p.fenetres.form1;
    const t_regions& regions = p.programme.document.regions().regions(p.programme.document.secteur());
    const QRect milieu(radar.zone_radar()->width() / 4, radar.zone_radar()->height() / 4,
                       radar.zone_radar()->width() / 2, radar.zone_radar()->height() / 2);
    for (const t_polygone_region& r : regions.polygones) {
        QPointF somme;
        bool dedans = true;
        for (std::uint32_t k = 0; k < r.nombre_sommets && dedans; ++k) {
            const QPoint q = p.pixel(regions.sommets[r.premier_sommet + k]);
            dedans = milieu.contains(q);
            somme += QPointF(q);
        }
        if (!dedans)
            continue;
        const QPoint centre = (somme / r.nombre_sommets).toPoint();
        souris(radar.zone_radar(), QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        souris(radar.zone_radar(), QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
        const auto& choix = radar.etat_sol().choix;
        if (choix && choix->objet == t_objet_sol{t_genre_sol::region, r.ligne})
            return p.pixel(regions.sommets[r.premier_sommet]);
    }
    return std::nullopt;
}

void glisser_un_sommet(benchmark::State& etat, t_vue t_programme_sol::*vue)
{
    t_programme_sol& p = programme_sol();
    p.regarder(p.*vue);
    TForm1& radar = *p.fenetres.form1;
    QWidget* zone = radar.zone_radar();
    const std::optional<QPoint> sommet = choisir_une_region(p);
    if (!sommet) {
        etat.SkipWithError("aucune région au milieu de l'image");
        return;
    }
    souris(zone, QEvent::MouseButtonPress, *sommet, Qt::LeftButton, Qt::LeftButton);
    souris(zone, QEvent::MouseMove, *sommet + QPoint(10, 10), Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    int pas = 0;
    for (auto _ : etat) {
        // To and fro, each move a frame.
        souris(zone, QEvent::MouseMove, *sommet + QPoint(10 + (pas++ % 2) * 7, 10), Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Escape: the drag changes nothing, for the next benchmark.
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(zone, &echap);
    souris(zone, QEvent::MouseButtonRelease, *sommet, Qt::LeftButton, Qt::NoButton);
    etat.counters["polygones"] =
        static_cast<double>(p.programme.document.regions().regions(p.programme.document.secteur()).polygones.size());
}

void BM_glisser_sommet_3nm(benchmark::State& etat)
{
    glisser_un_sommet(etat, &t_programme_sol::vue_3nm);
}
void BM_glisser_sommet_vue_complete(benchmark::State& etat)
{
    glisser_un_sommet(etat, &t_programme_sol::vue_complete);
}

// The whole frame the drag keeps from redrawing.
void BM_image_vue_complete(benchmark::State& etat)
{
    t_programme_sol& p = programme_sol();
    p.regarder(p.vue_complete);
    for (auto _ : etat)
        p.fenetres.form1->dessiner_radar();
}

void tester_clics(benchmark::State& etat, t_vue t_programme_sol::*vue)
{
    t_programme_sol& p = programme_sol();
    p.regarder(p.*vue);
    TForm1& radar = *p.fenetres.form1;
    t_document& document = p.programme.document;
    const t_regions& regions = document.regions().regions(document.secteur());
    const t_parametres& parametres = p.programme.parametres;
    mesure_texte_qt mesure(parametres.police_ecran, parametres.taille_ecran);
    std::vector<t_pixel> pixels;
    for (int i = 1; i < 20; ++i)
        for (int j = 1; j < 20; ++j)
            pixels.push_back({radar.tampon_radar.width() * i / 20, radar.tampon_radar.height() * j / 20});
    std::size_t k = 0;
    std::size_t touches = 0;
    for (auto _ : etat) {
        const t_clic_radar clic(p.programme.vue, pixels[k++ % pixels.size()], radar.tampon_radar.width(),
                                radar.tampon_radar.height());
        const auto objet =
            objet_sol_touche(document.secteur(), regions, clic, montre(document.selection(), p.programme.vue),
                             &document.index_geo(), {.labels = &mesure, .geo = true, .regions = true});
        touches += objet.has_value();
        benchmark::DoNotOptimize(objet);
    }
    etat.counters["touches"] = static_cast<double>(touches) / static_cast<double>(etat.iterations());
}

void BM_test_du_clic_3nm(benchmark::State& etat)
{
    tester_clics(etat, &t_programme_sol::vue_3nm);
}
void BM_test_du_clic_vue_complete(benchmark::State& etat)
{
    tester_clics(etat, &t_programme_sol::vue_complete);
}

} // namespace

BENCHMARK(BM_glisser_sommet_3nm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_glisser_sommet_vue_complete)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_image_vue_complete)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_test_du_clic_3nm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_test_du_clic_vue_complete)->Unit(benchmark::kMillisecond);
