// bench_premiere_image <sector> [rounds]: the first radar frame after a load
// against the frames after it, with the [GEO] index and the ground maps
// built by the first frame (the document's `a_la_demande`) and during the
// read (`pendant_la_lecture`), side by side, round after round. Each round loads
// the sector into a fresh document, then draws in 1920 x 1080 the view the
// load leaves, six times, then a 10 nm view at the same centre, eleven
// times. Prints the median and minimum wall times in milliseconds.

#include "dessin_qt/canevas_qt.h"
#include "editor/document.h"
#include "model/progression.h"
#include "radar/dessin_radar.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int largeur = 1920;
constexpr int hauteur = 1080;
constexpr int images_suivantes = 5;
constexpr int images_10nm = 10;

double millisecondes(const std::function<void()>& f)
{
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

using t_mesures = std::map<std::string, std::vector<double>>;

void dessiner(t_document& d, t_vue& vue, QImage& image)
{
    static const t_etat_radar etat;
    static const t_parametres parametres;
    canevas_qt c(image);
    dessiner_radar(c, {.secteur = d.secteur(),
                       .vue = vue,
                       .parametres = parametres,
                       .etat = etat,
                       .montre = tout_montrer(),
                       .carte = nullptr,
                       .decalage_carte = {},
                       .diagnostic = nullptr,
                       .index_geo = &d.index_geo(),
                       .index_routes = &d.index_routes(),
                       .regions = &d.regions()});
}

// One load and its frames, their times added to `m` under `mode`'s name.
bool mesurer(const std::string& chemin, t_document::t_index index, const std::string& mode, t_mesures& m)
{
    t_vue vue;
    t_document d(vue, t_document::t_annulation::sans, index);
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    t_progression_muette progression;
    bool reussi = false;
    m[mode + " chargement"].push_back(millisecondes([&] { reussi = d.charger(chemin, progression).reussi; }));
    if (!reussi)
        return false;
    m[mode + " 1re image"].push_back(millisecondes([&] { dessiner(d, vue, image); }));
    for (int k = 0; k < images_suivantes; ++k)
        m[mode + " images suivantes"].push_back(millisecondes([&] { dessiner(d, vue, image); }));
    t_vue vue_10nm = vue;
    vue_10nm.echelle = hauteur / 10.0f;
    // The first 10 nm frame fills the caches of that scale.
    dessiner(d, vue_10nm, image);
    for (int k = 0; k < images_10nm; ++k)
        m[mode + " vue 10 nm"].push_back(millisecondes([&] { dessiner(d, vue_10nm, image); }));
    return true;
}

double mediane(std::vector<double> v)
{
    std::ranges::sort(v);
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage : bench_premiere_image <secteur> [tours]\n");
        return 2;
    }
    const std::string chemin = argv[1];
    const int tours = argc == 3 ? std::max(1, std::atoi(argv[2])) : 7;
    demarrer_application_sans_ecran();
    t_mesures m;
    for (int tour = 0; tour < tours; ++tour)
        for (const auto& [index, mode] : {std::pair{t_document::t_index::a_la_demande, "a_la_demande"},
                                          std::pair{t_document::t_index::pendant_la_lecture, "pendant_la_lecture"}})
            if (!mesurer(chemin, index, mode, m)) {
                std::fprintf(stderr, "impossible de charger « %s »\n", chemin.c_str());
                return 2;
            }
    std::printf("%-40s %10s %10s\n", "mesure (ms)", "mediane", "minimum");
    for (const auto& [nom, v] : m)
        std::printf("%-40s %10.2f %10.2f\n", nom.c_str(), mediane(v), *std::ranges::min_element(v));
    for (const char* mode : {"a_la_demande", "pendant_la_lecture"}) {
        const std::string nom = mode;
        std::printf("%s : 1re image / images suivantes = %.2f\n", mode,
                    mediane(m[nom + " 1re image"]) / mediane(m[nom + " images suivantes"]));
    }
    return 0;
}
