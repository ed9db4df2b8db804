// The radar picture of a generated 50 MB sector in 1920 x 1080 pixels with
// "Afficher tout" on: the whole sector in view, then a 10 nm view inside it.
// For comparison, in the same run, the lines of the whole view drawn with
// one QPainter::drawLine each, and with a plain Bresenham loop.
// Each repetition is one frame; read the medians.

#include "generer_secteur.h"

#include "dessin_qt/canevas_qt.h"
#include "model/progression.h"
#include "radar/cache_regions.h"
#include "radar/dessin_radar.h"
#include "sctfile/chargement.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr int largeur = 1920;
constexpr int hauteur = 1080;

struct t_banc {
    t_secteur secteur;
    t_vue vue_complete;
    t_vue vue_10nm;
    t_parametres parametres;
    // Kept from frame to frame, as the radar window keeps it.
    t_index_geo index_geo;
    t_index_routes index_routes;
    t_cache_regions regions;
    std::string erreur;
};

// The box of every GEO end: the whole sector, and its middle.
void cadrer(t_banc& b)
{
    float nord = -90, sud = 90, est = -180, ouest = 180;
    for (const GEO& g : b.secteur.liste_geo)
        for (const t_coord p : {g.point1, g.point2}) {
            nord = std::max(nord, p.lat);
            sud = std::min(sud, p.lat);
            est = std::max(est, p.lon);
            ouest = std::min(ouest, p.lon);
        }
    const t_coord milieu{(nord + sud) / 2, (est + ouest) / 2};
    t_vue& complete = b.vue_complete;
    complete.centre_vue = milieu;
    complete.echelle = 0.98f * std::min(hauteur / ((nord - sud) * complete.nm_par_degre_lat),
                                        largeur / ((est - ouest) * complete.nm_par_degre_lon));
    b.vue_10nm = complete;
    b.vue_10nm.echelle = hauteur / 10.0f;
}

t_banc& banc()
{
    static t_banc b = [] {
        t_banc b;
        t_progression_muette progression;
        const t_resultat_chargement r = charger_secteur(b.secteur, fichier_secteur_de_mesure(50), progression);
        regler_vue_apres_lecture(b.vue_complete, r.lecture);
        b.erreur = r.erreur;
        cadrer(b);
        return b;
    }();
    return b;
}

// One frame with "Afficher tout" on, as veltaro-cli render draws it.
void dessiner(canevas& c, t_vue& vue)
{
    static const t_etat_radar radar;
    dessiner_radar(c, {.secteur = banc().secteur,
                       .vue = vue,
                       .parametres = banc().parametres,
                       .etat = radar,
                       .montre = tout_montrer(),
                       .carte = nullptr,
                       .decalage_carte = {},
                       .diagnostic = nullptr,
                       .index_geo = &banc().index_geo,
                       .index_routes = &banc().index_routes,
                       .regions = &banc().regions});
}

void rendre(benchmark::State& etat, t_vue t_banc::*vue)
{
    t_banc& b = banc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    demarrer_application_sans_ecran();
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (auto _ : etat) {
        canevas_qt c(image);
        dessiner(c, b.*vue);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_rendu_vue_complete(benchmark::State& etat)
{
    rendre(etat, &t_banc::vue_complete);
}
void BM_rendu_vue_10nm(benchmark::State& etat)
{
    rendre(etat, &t_banc::vue_10nm);
}

struct t_ligne {
    QPoint a;
    QPoint b;
    QRgb couleur;
};

// Every line the renderer draws in the whole view, taken from one frame.
class t_releve final : public canevas {
  public:
    std::vector<t_ligne> lignes;

    std::int32_t largeur() const override { return ::largeur; }
    std::int32_t hauteur() const override { return ::hauteur; }
    void couleur_stylo(std::int32_t couleur) override { couleur_ = pixel_de_couleur(couleur); }
    void style_stylo(t_style_stylo) override {}
    void epaisseur_stylo(std::int32_t) override {}
    void couleur_brosse(std::int32_t) override {}
    void brosse_pleine() override {}
    void brosse_vide() override {}
    void nom_police(const std::string&) override {}
    void taille_police(std::int32_t) override {}
    void couleur_police(std::int32_t) override {}
    void remplir(t_rect) override {}
    void remplir_polygone(std::span<const t_pixel>) override {}
    void deplacer_vers(t_pixel p) override { position_ = {p.x, p.y}; }
    void tracer_vers(t_pixel p) override
    {
        lignes.push_back({position_, {p.x, p.y}, couleur_});
        position_ = {p.x, p.y};
    }
    void rectangle(t_rect) override {}
    void ellipse(t_rect) override {}
    void ecrire(t_pixel, std::string_view) override {}
    void copier(const t_image&, t_rect, t_rect) override {}

  private:
    QRgb couleur_ = 0;
    QPoint position_;
};

const std::vector<t_ligne>& lignes_vue_complete()
{
    static const std::vector<t_ligne> lignes = [] {
        t_releve releve;
        dessiner(releve, banc().vue_complete);
        return std::move(releve.lignes);
    }();
    return lignes;
}

void BM_reference_qpainter_drawline(benchmark::State& etat)
{
    const auto& lignes = lignes_vue_complete();
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (auto _ : etat) {
        QPainter p(&image);
        QRgb couleur = 0;
        p.setPen(QPen(QColor::fromRgb(couleur), 0));
        for (const t_ligne& l : lignes) {
            if (l.couleur != couleur) {
                couleur = l.couleur;
                p.setPen(QPen(QColor::fromRgb(couleur), 0));
            }
            p.drawLine(l.a, l.b);
        }
    }
    etat.counters["lignes"] = static_cast<double>(lignes.size());
}

// The textbook loop: every pixel tested against the picture.
void bresenham(QRgb* pixels, int pas, QPoint a, QPoint b, QRgb couleur)
{
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    int erreur = dx + dy;
    while (x != b.x() || y != b.y()) {
        if (x >= 0 && x < largeur && y >= 0 && y < hauteur)
            pixels[y * pas + x] = couleur;
        const int e2 = 2 * erreur;
        if (e2 >= dy) {
            erreur += dy;
            x += sx;
        }
        if (e2 <= dx) {
            erreur += dx;
            y += sy;
        }
    }
}

void BM_reference_bresenham(benchmark::State& etat)
{
    const auto& lignes = lignes_vue_complete();
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const int pas = static_cast<int>(image.bytesPerLine() / 4);
    for (auto _ : etat)
        for (const t_ligne& l : lignes)
            bresenham(pixels, pas, l.a, l.b, l.couleur);
    benchmark::DoNotOptimize(image.constBits());
    etat.counters["lignes"] = static_cast<double>(lignes.size());
}

} // namespace

// One frame per repetition; the median is the figure to read, the minimum
// shows the cost without the other work of the machine.
void par_image(benchmark::internal::Benchmark* b, int repetitions)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(repetitions)->UseRealTime();
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::ranges::min_element(v); });
}

BENCHMARK(BM_rendu_vue_complete)->Apply([](auto* b) { par_image(b, 25); });
BENCHMARK(BM_rendu_vue_10nm)->Apply([](auto* b) { par_image(b, 25); });
BENCHMARK(BM_reference_qpainter_drawline)->Apply([](auto* b) { par_image(b, 7); });
BENCHMARK(BM_reference_bresenham)->Apply([](auto* b) { par_image(b, 25); });

BENCHMARK_MAIN();
