// veltaro-cli sig of a 50 MB sector, to GeoJSON and to GeoPackage, against
// GDAL's own writer given the same features already made, so that the split
// shows: the sector made into features, then GDAL's writing. Two shapes: a
// generated sector in Veltaro's columns with the ground maps of ten
// airports, and a free-form sector shaped like the field's files, imported.
// And the import of a GeoJSON map of 100,000 polygon vertices.

#include "generer_carte_sol.h"
#include "generer_secteur.h"
#include "generer_terrain.h"

#include "model/progression.h"
#include "reglages/parametres.h"
#include "sctfile/import_secteur.h"
#include "sctfile/lecteur.h"
#include "sctfile/regions.h"
#include "sig/ecriture_carte.h"
#include "sig/entites_secteur.h"
#include "sig/gdal_pret.h"
#include "sig/import_carte.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// Both tables are indexed by the same k, taken from the benchmark's second argument: 0 writes
// GeoJSON to the first path, and 1 writes GeoPackage to the second.
constexpr const char* pilotes[] = {"GeoJSON", "GPKG"};
constexpr const char* sorties[] = {"/tmp/veltaro-bench-sig.geojson", "/tmp/veltaro-bench-sig.gpkg"};

struct t_donnees {
    t_secteur secteur;
    t_regions regions;
    t_parametres parametres;
};

// Makes a sector from raw bytes: it splits them into lines and runs the full read with a
// progression that reports nothing.
t_secteur lire(std::string octets)
{
    t_secteur s;
    t_progression_muette progression;
    s.texte_secteur = t_texte::depuis_octets(std::move(octets));
    lire_secteur(s, progression);
    return s;
}

// Shape 0: columns with ground maps; shape 1: the field's free form.
const t_donnees& donnees(int forme)
{
    // Each shape is built on its first request and then kept for the rest of the process, so the
    // 50 MB generation and read happen outside every timed loop.
    static std::map<int, std::unique_ptr<t_donnees>> faits;
    auto& d = faits[forme];
    if (!d) {
        d = std::make_unique<t_donnees>();
        if (forme == 0) {
            // 50u << 20 is 52,428,800 bytes, about 50 MB of generated text.
            std::string octets = generer_secteur(50u << 20);
            std::vector<t_coord> aeroports;
            // The sector is read once only to find airports. Their positions are taken in list
            // order, stopping at 10, or fewer if fewer airports exist. The ground maps are then
            // appended, and the whole text is read again.
            for (const Airport& a : lire(octets).liste_airport)
                if (aeroports.size() < 10)
                    aeroports.push_back(a.position);
            octets += generer_carte_sol(aeroports, 22000);
            d->secteur = lire(std::move(octets));
        } else {
            // Reading empty text gives a fresh sector. Its text is then replaced by the imported
            // free-form file and read a second time, so the lists match that text.
            d->secteur = lire({});
            d->secteur.texte_secteur = importer_secteur(generer_secteur_terrain(50u << 20)).texte;
            t_progression_muette progression;
            lire_secteur(d->secteur, progression);
        }
        // Regions are taken from the final read, after the text has stopped changing.
        d->regions = lire_regions(d->secteur);
    }
    return *d;
}

std::vector<t_entite> entites(const t_donnees& d)
{
    // The last argument maps each line number to itself.
    return entites_du_secteur({d.secteur, d.regions, d.parametres, [](std::int32_t l) { return l; }});
}

void BM_entites(benchmark::State& etat)
{
    const t_donnees& d = donnees(static_cast<int>(etat.range(0)));
    std::size_t n = 0;
    for (auto _ : etat)
        n = entites(d).size();
    etat.counters["entites"] = static_cast<double>(n);
}

// The whole of sig once the sector is read: features made, then written.
void BM_sig(benchmark::State& etat)
{
    const t_donnees& d = donnees(static_cast<int>(etat.range(0)));
    const auto k = static_cast<std::size_t>(etat.range(1));
    for (auto _ : etat) {
        // Features are rebuilt on each iteration, so this timing covers both making them and
        // writing them. BM_gdal_seul times the writing alone.
        const auto erreur = ecrire_carte(entites(d), sorties[k], pilotes[k]);
        if (erreur)
            etat.SkipWithError(erreur->c_str());
    }
}

// GDAL alone: the same features, made into GDAL's own objects beforehand,
// written by the driver into a new file.
void BM_gdal_seul(benchmark::State& etat)
{
    preparer_gdal();
    const t_donnees& d = donnees(static_cast<int>(etat.range(0)));
    const auto k = static_cast<std::size_t>(etat.range(1));
    const std::vector<t_entite> e = entites(d);
    // The definition is referenced here and released only after the features are cleared. Every
    // OGRFeature made from it holds its own reference until it is destroyed.
    OGRFeatureDefn* definition = new OGRFeatureDefn("secteur");
    definition->Reference();
    // The seven string fields must carry the names the features' champs use, because SetField
    // below looks them up by name.
    for (const char* nom : {"section", "nom", "couleur", "rgb", "frequence", "classe", "caps"}) {
        OGRFieldDefn champ(nom, OFTString);
        definition->AddFieldDefn(&champ);
    }
    OGRFieldDefn ligne("ligne", OFTInteger);
    definition->AddFieldDefn(&ligne);
    // GeoPackage writes the geometry into the column of the feature's own
    // geometry field, "geom" in the tables it makes.
    if (k == 1)
        definition->GetGeomFieldDefn(0)->SetName("geom");
    std::vector<std::unique_ptr<OGRFeature>> objets;
    objets.reserve(e.size());
    for (const t_entite& x : e) {
        auto f = std::make_unique<OGRFeature>(definition);
        f->SetField("section", x.section.c_str());
        f->SetField("nom", x.nom.c_str());
        f->SetField("couleur", x.couleur.c_str());
        f->SetField("rgb", x.rgb.c_str());
        f->SetField("ligne", x.ligne);
        for (const auto& [nom, valeur] : x.champs)
            f->SetField(nom.c_str(), valeur.c_str());
        std::unique_ptr<OGRGeometry> g;
        if (x.geometrie == t_geometrie::point) {
            // A point uses only its first vertex, so a point feature needs at least one.
            g = std::make_unique<OGRPoint>(x.sommets[0].lon, x.sommets[0].lat);
        } else {
            auto l = std::make_unique<OGRLineString>();
            for (const t_sommet& s : x.sommets)
                l->addPoint(s.lon, s.lat);
            // A polygon becomes a single ring built from the line, and closeRings repeats the
            // first vertex if the line is open. Lines become a one-part multi-line string.
            // Anything else stays a plain line string.
            if (x.geometrie == t_geometrie::polygone) {
                auto anneau = std::make_unique<OGRLinearRing>();
                anneau->addSubLineString(l.get());
                anneau->closeRings();
                auto p = std::make_unique<OGRPolygon>();
                p->addRingDirectly(anneau.release());
                g = std::move(p);
            } else if (x.geometrie == t_geometrie::lignes) {
                auto m = std::make_unique<OGRMultiLineString>();
                m->addGeometryDirectly(l.release());
                g = std::move(m);
            } else {
                g = std::move(l);
            }
        }
        f->SetGeometryDirectly(g.release());
        objets.push_back(std::move(f));
    }
    GDALDriver* pilote = GetGDALDriverManager()->GetDriverByName(pilotes[k]);
    // Traditional GIS axis order keeps x as longitude and y as latitude, which is the order
    // addPoint receives them in.
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    for (auto _ : etat) {
        // The old file is removed first so that Create starts from nothing on every iteration.
        std::remove(sorties[k]);
        GDALDataset* jeu = pilote->Create(sorties[k], 0, 0, 0, GDT_Unknown, nullptr);
        // The RFC7946 option is passed only to the GeoJSON driver. The option list is freed as
        // soon as the layer exists.
        char** options = k == 0 ? CSLSetNameValue(nullptr, "RFC7946", "YES") : nullptr;
        OGRLayer* calque = jeu->CreateLayer("secteur", &wgs84, wkbUnknown, options);
        CSLDestroy(options);
        for (int i = 0; i < definition->GetFieldCount(); ++i)
            calque->CreateField(definition->GetFieldDefn(i));
        jeu->StartTransaction();
        for (const auto& f : objets) {
            // CreateFeature leaves an FID on each feature. Clearing it lets the next iteration
            // insert the same objects again as new rows.
            f->SetFID(OGRNullFID);
            if (calque->CreateFeature(f.get()) != OGRERR_NONE) {
                etat.SkipWithError(CPLGetLastErrorMsg());
                break;
            }
        }
        jeu->CommitTransaction();
        GDALClose(jeu);
    }
    objets.clear();
    definition->Release();
}

// A GeoJSON map of 2,000 polygons of 50 vertices, imported into a sector.
void BM_import_geojson(benchmark::State& etat)
{
    const std::string chemin = "/tmp/veltaro-bench-import.geojson";
    std::vector<t_entite> polygones(2000);
    for (std::size_t p = 0; p < polygones.size(); ++p) {
        t_entite& e = polygones[p];
        e.geometrie = t_geometrie::polygone;
        e.nom = "aire " + std::to_string(p);
        e.rgb = p % 2 ? "#808080" : "#00ff00";
        // The polygons sit on a grid 50 columns wide. For example, p = 123 gives row 2 and column
        // 23, so the centre is lat 45.02, lon 5.23.
        const double lat = 45 + static_cast<double>(p / 50) * 0.01, lon = 5 + static_cast<double>(p % 50) * 0.01;
        // 0.1256637 is 2π/50, so the 50 vertices go once round a circle of radius 0.004 degrees
        // about the centre.
        for (int i = 0; i < 50; ++i)
            e.sommets.push_back({lat + 0.004 * std::sin(i * 0.1256637), lon + 0.004 * std::cos(i * 0.1256637)});
    }
    // The map is written once, before timing starts. If that fails, the benchmark is skipped
    // instead of importing a missing file.
    if (const auto erreur = ecrire_carte(polygones, chemin, "GeoJSON")) {
        etat.SkipWithError(erreur->c_str());
        return;
    }
    std::size_t lignes = 0;
    for (auto _ : etat)
        lignes = importer_carte(chemin, {}).import.texte.size();
    etat.counters["lignes"] = static_cast<double>(lignes);
}

} // namespace

BENCHMARK(BM_entites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Four runs result: shapes 0 and 1, each written as GeoJSON and as GeoPackage.
BENCHMARK(BM_sig)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_gdal_seul)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_import_geojson)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // This object lives for the whole of main, so it spans every benchmark run.
    const t_gdal_du_programme gdal;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
