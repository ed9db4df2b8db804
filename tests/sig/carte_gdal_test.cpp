// Maps written and read through GDAL: every geometry kind both ways in the
// three formats named, reprojection, OpenStreetMap, and the files GDAL
// cannot make sense of.
#include "model/progression.h"
#include "sctfile/chargement.h"
#include "sig/ecriture_carte.h"
#include "sig/entites_secteur.h"
#include "sig/lecture_carte.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Loads the carte.sct fixture, reads its regions and converts the sector into entities with
// default parameters. The tests below pick entities by index (0, 5, 6, 7), so they depend on the
// order entites_du_secteur gives for this fixture.
std::vector<t_entite> entites_de_la_carte()
{
    t_secteur s;
    t_progression_muette progression;
    // EXPECT rather than ASSERT: googletest's fatal assertions can only be used in functions
    // returning void, and this one returns a vector.
    EXPECT_TRUE(charger_secteur(s, VELTARO_FIXTURES "/sig/carte.sct", progression).reussi);
    const t_regions regions = lire_regions(s);
    const t_parametres parametres;
    // The lambda passes every line number through unchanged.
    return entites_du_secteur({s, regions, parametres, [](std::int32_t l) { return l; }});
}

void ecrire_fichier(const std::string& chemin, const std::string& octets)
{
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the next call reads it. Binary mode keeps the bytes exactly as given, with
    // no newline translation.
    std::ofstream(chemin, std::ios::binary) << octets;
}

std::string lire_fichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    // Copies the whole stream buffer, from its first byte up to the default end iterator, into the
    // string.
    return {std::istreambuf_iterator<char>(f), {}};
}

bool proches(t_sommet a, t_sommet b, double tolerance = 1e-5)
{
    // Both latitude and longitude must lie within the tolerance, in degrees; 1e-5 by default.
    return std::abs(a.lat - b.lat) <= tolerance && std::abs(a.lon - b.lon) <= tolerance;
}

// The same ring, whichever vertex it starts from and whichever way it runs
// (GeoJSON turns outer rings counter-clockwise).
bool meme_anneau(const std::vector<t_sommet>& a, const std::vector<t_sommet>& b)
{
    // Rings with different vertex counts can never match.
    if (a.size() != b.size())
        return false;
    const std::size_t n = a.size();
    // Tries every starting vertex of b in both directions: n times 2 comparisons of n vertices at
    // worst.
    for (std::size_t debut = 0; debut < n; ++debut)
        for (const int sens : {1, -1}) {
            bool egaux = true;
            for (std::size_t i = 0; i < n && egaux; ++i) {
                // Adding n keeps the sum positive when sens is -1: the cast wraps to the largest
                // size_t, so the sum comes out as debut + n - i. With n = 4, debut = 1, i = 1,
                // forward gives 6 % 4 = 2 and backward gives 4 % 4 = 0.
                const std::size_t j = (debut + n + static_cast<std::size_t>(sens) * i) % n;
                // The loop condition stops at the first vertex that differs.
                egaux = proches(a[i], b[j]);
            }
            if (egaux)
                return true;
        }
    return false;
}

// Keeps the order of e. The pointers stay valid only while e lives and is not changed.
std::vector<const t_entite*> de_geometrie(const std::vector<t_entite>& e, t_geometrie g)
{
    std::vector<const t_entite*> r;
    for (const t_entite& x : e)
        if (x.geometrie == g)
            r.push_back(&x);
    return r;
}

struct t_format {
    const char* extension;
    const char* pilote;
};

// googletest calls this to print the parameter, so failures show the driver name.
void PrintTo(const t_format& f, std::ostream* o)
{
    *o << f.pilote;
}

class CarteGdal : public ::testing::TestWithParam<t_format> {};

} // namespace

// Extensions are matched without regard to case, and .json also means GeoJSON. An unknown
// extension, or a name with no dot, gives an empty string.
TEST(CarteGdal, DriverFromTheExtension)
{
    EXPECT_EQ(pilote_de_l_extension("a/b.geojson"), "GeoJSON");
    EXPECT_EQ(pilote_de_l_extension("B.GEOJSON"), "GeoJSON");
    EXPECT_EQ(pilote_de_l_extension("b.json"), "GeoJSON");
    EXPECT_EQ(pilote_de_l_extension("b.gpkg"), "GPKG");
    EXPECT_EQ(pilote_de_l_extension("b.Kml"), "KML");
    EXPECT_EQ(pilote_de_l_extension("b.shp"), "");
    EXPECT_EQ(pilote_de_l_extension("geojson"), "");
}

// Written by the writer, read by the reader: polygons, lines (a route's
// lines each their own) and points come back with their names and colours.
TEST_P(CarteGdal, EveryGeometryKindBothWays)
{
    // QTemporaryDir deletes the folder and what it holds when it goes out of scope.
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath(QString("carte.") + GetParam().extension).toStdString();
    const std::vector<t_entite> ecrites = entites_de_la_carte();
    // std::nullopt means the write succeeded; otherwise the optional holds the error text.
    ASSERT_EQ(ecrire_carte(ecrites, chemin, GetParam().pilote), std::nullopt);
    const t_carte_lue lue = lire_carte(chemin, {});
    ASSERT_EQ(lue.erreur, "");
    EXPECT_TRUE(lue.ignorees.empty());
    EXPECT_TRUE(lue.remarques.empty());

    const auto polygones = de_geometrie(lue.entites, t_geometrie::polygone);
    ASSERT_EQ(polygones.size(), 2u);
    EXPECT_EQ(polygones[0]->nom, "Parking nord");
    EXPECT_EQ(polygones[0]->rgb, "#808080");
    // Compared as rings, because the start vertex and the winding may change on the way through a
    // format.
    EXPECT_TRUE(meme_anneau(polygones[0]->sommets, ecrites[6].sommets));
    EXPECT_EQ(polygones[1]->nom, "Herbe");
    EXPECT_TRUE(meme_anneau(polygones[1]->sommets, ecrites[7].sommets));

    // The runway, the SID's two lines, the two [GEO] lines.
    const auto lignes = de_geometrie(lue.entites, t_geometrie::ligne);
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[0]->nom, "03/21");
    EXPECT_EQ(lignes[1]->nom, "SID1");
    EXPECT_EQ(lignes[1]->sommets.size(), 3u);
    EXPECT_EQ(lignes[2]->nom, "SID1");
    EXPECT_EQ(lignes[2]->sommets.size(), 2u);
    // The name comes back as UTF-8 bytes.
    EXPECT_EQ(lignes[3]->nom, "C\xC3\xB4te est");
    // "couleur" holds the name "COTE", no value: the colour comes from "rgb".
    EXPECT_EQ(lignes[3]->rgb, "#00ff00");
    // The second [GEO] line ends south and west of 0, 0. Negative latitude and longitude show that
    // both signs survive the round trip.
    ASSERT_EQ(lignes[4]->sommets.size(), 2u);
    EXPECT_TRUE(proches(lignes[4]->sommets[1], ecrites[5].sommets[1]));
    EXPECT_LT(lignes[4]->sommets[1].lat, 0);
    EXPECT_LT(lignes[4]->sommets[1].lon, 0);

    const auto points = de_geometrie(lue.entites, t_geometrie::point);
    // Only the first point is checked against its position.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0]->nom, "MTL");
    EXPECT_TRUE(proches(points[0]->sommets[0], ecrites[0].sommets[0]));
    EXPECT_EQ(points[2]->nom, "Tour de contr\xC3\xB4le");
}

// The third argument names each instance after its driver, for example
// CarteGdal/Formats.EveryGeometryKindBothWays/GPKG.
INSTANTIATE_TEST_SUITE_P(Formats, CarteGdal,
                         ::testing::Values(t_format{"geojson", "GeoJSON"}, t_format{"gpkg", "GPKG"},
                                           t_format{"kml", "KML"}),
                         [](const auto& info) { return std::string(info.param.pilote); });

// An existing map stays whole when the new one cannot be written, and
// nothing is left beside it.
TEST(CarteGdal, AFailedWriteLeavesTheOldMapWhole)
{
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("carte.shp").toStdString();
    // Stands in for an earlier map that must outlive the failed writes.
    ecrire_fichier(chemin, "ancienne carte");
    // A shapefile holds one kind of geometry: the sector's mix is refused
    // half-way through.
    const auto erreur = ecrire_carte(entites_de_la_carte(), chemin, "ESRI Shapefile");
    ASSERT_TRUE(erreur.has_value());
    EXPECT_NE(erreur->find("carte.shp"), std::string::npos) << *erreur;
    EXPECT_EQ(lire_fichier(chemin), "ancienne carte");
    // Exactly one entry left in the folder: the write left no temporary or partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.path().toStdString()), fs::directory_iterator()), 1);

    // An unknown driver name, and GTiff, a GDAL raster driver, are both refused with a message
    // that names the driver. The old file is unchanged each time.
    for (const char* pilote : {"PasUnPilote", "GTiff"}) {
        const auto refus = ecrire_carte(entites_de_la_carte(), chemin, pilote);
        ASSERT_TRUE(refus.has_value()) << pilote;
        EXPECT_NE(refus->find(pilote), std::string::npos) << *refus;
        EXPECT_EQ(lire_fichier(chemin), "ancienne carte");
    }
    // A parent folder that does not exist is also an error.
    EXPECT_TRUE(ecrire_carte(entites_de_la_carte(), dossier.filePath("absent/carte.geojson").toStdString(), "GeoJSON")
                    .has_value());
}

// A driver that writes several files: all renamed after the map.
TEST(CarteGdal, ASingleKindGoesToAShapefile)
{
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("pistes.shp").toStdString();
    std::vector<t_entite> e = entites_de_la_carte();
    // Keeping only points gives the shapefile a single geometry kind, which it accepts.
    std::erase_if(e, [](const t_entite& x) { return x.geometrie != t_geometrie::point; });
    ASSERT_EQ(ecrire_carte(e, chemin, "ESRI Shapefile"), std::nullopt);
    for (const char* extension : {".shp", ".shx", ".dbf"})
        EXPECT_TRUE(fs::exists(dossier.filePath(QString("pistes") + extension).toStdString())) << extension;
    const t_carte_lue lue = lire_carte(chemin, {});
    EXPECT_EQ(lue.entites.size(), 3u);
}

// A square of 10 km in UTM zone 31 north, its south-west corner on the
// zone's central meridian at 45 degrees north.
TEST(CarteGdal, ProjectedMapsAreReprojectedToWgs84)
{
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("utm.json").toStdString();
    // EPSG 32631 is UTM zone 31 north. Its central meridian is 3 degrees east and carries the
    // false easting of 500000, so x = 500000 lies on 3 degrees east.
    ecrire_fichier(chemin, R"({"type": "FeatureCollection",
 "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32631"}},
 "features": [{"type": "Feature", "properties": {"nom": "carre"}, "geometry": {"type": "Polygon",
  "coordinates": [[[500000, 4982950.4], [510000, 4982950.4], [510000, 4992950.4], [500000, 4992950.4],
                   [500000, 4982950.4]]]}}]})");
    const t_carte_lue lue = lire_carte(chemin, {});
    ASSERT_EQ(lue.erreur, "");
    ASSERT_EQ(lue.entites.size(), 1u);
    const std::vector<t_sommet>& s = lue.entites[0].sommets;
    // Four vertices: the closing vertex that repeats the first is not kept.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_TRUE(proches(s[0], {45.0, 3.0}, 1e-6));
    // The east corner at the same northing comes out just south of 45 degrees, because grid north
    // and true north differ away from the central meridian.
    EXPECT_TRUE(proches(s[1], {44.9999295, 3.1268788}, 1e-6));
    EXPECT_TRUE(proches(s[2], {45.0899479, 3.1270779}, 1e-6));
    EXPECT_TRUE(proches(s[3], {45.0900186, 3.0}, 1e-6));
    EXPECT_EQ(lue.entites[0].nom, "carre");
}

// A closed aeroway way and a multipolygon relation are polygons; a named
// node is a label; the ways that only make up the relation are no lines.
TEST(CarteGdal, OpenStreetMapAerowaysAreRegions)
{
    const t_carte_lue lue = lire_carte(VELTARO_FIXTURES "/sig/aerodrome.osm", {});
    ASSERT_EQ(lue.erreur, "");
    const auto polygones = de_geometrie(lue.entites, t_geometrie::polygone);
    ASSERT_EQ(polygones.size(), 2u);
    std::vector<std::string> noms{polygones[0]->nom, polygones[1]->nom};
    std::ranges::sort(noms);
    EXPECT_EQ(noms, (std::vector<std::string>{"A\xC3\xA9rodrome", "Parking"}));
    for (const t_entite* p : polygones)
        EXPECT_EQ(p->sommets.size(), 4u);
    const auto points = de_geometrie(lue.entites, t_geometrie::point);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->nom, "Manche \xC3\xA0 air");
    EXPECT_TRUE(proches(points[0]->sommets[0], {45.05, 5.05}));
    EXPECT_TRUE(de_geometrie(lue.entites, t_geometrie::ligne).empty());

    t_options_carte options;
    // Reads only the layer named points, which holds the single named node.
    options.calques = {"points"};
    EXPECT_EQ(lire_carte(VELTARO_FIXTURES "/sig/aerodrome.osm", options).entites.size(), 1u);
    options.calques = {"pistes"};
    // Asking for a layer the file lacks is an error that names it.
    EXPECT_NE(lire_carte(VELTARO_FIXTURES "/sig/aerodrome.osm", options).erreur.find("pistes"), std::string::npos);
}

// A CSV of WKT has no coordinate system; the features that cannot be
// elements are counted out one by one.
TEST(CarteGdal, FeaturesLeftOutAreSaidWithTheirNumbers)
{
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("elements.csv").toStdString();
    // Features are counted from 1 after the header: 3 is a TIN, 4 a point with no name, 6 has no
    // geometry, and 7 reaches latitude 95.
    ecrire_fichier(chemin, "WKT,nom,color\n"
                           "\"POINT (5 45)\",Balise,#ff0000\n"
                           "\"LINESTRING (5 45,5.5 45.5,6 46)\",Chemin,255\n"
                           "\"TIN (((0 0,0 1,1 0,0 0)))\",Triangle,\n"
                           "\"POINT (6 46)\",,\n"
                           "\"POLYGON ((5 45,6 45,6 46,5 45),(5.2 45.1,5.3 45.1,5.3 45.2,5.2 45.1))\",Troue,#123456\n"
                           ",Vide,\n"
                           "\"LINESTRING (5 45,5 95)\",Hors,\n");
    const t_carte_lue lue = lire_carte(chemin, {});
    ASSERT_EQ(lue.erreur, "");
    ASSERT_EQ(lue.entites.size(), 3u);
    EXPECT_EQ(lue.entites[0].rgb, "#ff0000");
    // A number is a colour as sector files write them: 255 is red.
    EXPECT_EQ(lue.entites[1].rgb, "#ff0000");
    EXPECT_EQ(lue.entites[1].sommets.size(), 3u);
    EXPECT_EQ(lue.entites[2].nom, "Troue");
    // The outer ring keeps its 3 distinct vertices; the hole is dropped and reported in a remark.
    EXPECT_EQ(lue.entites[2].sommets.size(), 3u);
    std::vector<std::int32_t> numeros;
    for (const t_ligne_non_comprise& l : lue.ignorees)
        numeros.push_back(l.numero);
    EXPECT_EQ(numeros, (std::vector<std::int32_t>{3, 4, 6, 7}));
    ASSERT_EQ(lue.remarques.size(), 2u);
    // The first remark is about the missing coordinate system, the second about the dropped hole.
    EXPECT_NE(lue.remarques[0].find("WGS 84"), std::string::npos);
    EXPECT_NE(lue.remarques[1].find("1 trou"), std::string::npos);
}

TEST(CarteGdal, NameAndColourFieldsAsAsked)
{
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("champs.csv").toStdString();
    ecrire_fichier(chemin, "WKT,nom,name,ref,couleur,teinte\n"
                           "\"POINT (5 45)\",,Nom anglais,R1,ROUGE,#00ff00\n"
                           "\"POINT (5 45)\",,,R2,#0000ff,\n");
    // By default the empty nom falls back to name, then to ref. ROUGE in couleur gives no colour,
    // and teinte is not consulted.
    const t_carte_lue defaut = lire_carte(chemin, {});
    ASSERT_EQ(defaut.entites.size(), 2u);
    EXPECT_EQ(defaut.entites[0].nom, "Nom anglais");
    EXPECT_EQ(defaut.entites[0].rgb, "");
    EXPECT_EQ(defaut.entites[1].nom, "R2");
    EXPECT_EQ(defaut.entites[1].rgb, "#0000ff");

    t_options_carte options;
    options.champs_nom = {"ref"};
    options.champs_couleur = {"teinte"};
    const t_carte_lue choisis = lire_carte(chemin, options);
    ASSERT_EQ(choisis.entites.size(), 2u);
    EXPECT_EQ(choisis.entites[0].nom, "R1");
    EXPECT_EQ(choisis.entites[0].rgb, "#00ff00");
    // Once teinte is chosen, an empty teinte gives no colour, even though couleur holds one.
    EXPECT_EQ(choisis.entites[1].rgb, "");
}

TEST(CarteGdal, EmptyCorruptAndUnknownFilesAreErrors)
{
    QTemporaryDir dossier;
    const auto chemin = [&](const char* nom) { return dossier.filePath(nom).toStdString(); };
    ecrire_fichier(chemin("vide.geojson"), R"({"type": "FeatureCollection", "features": []})");
    ecrire_fichier(chemin("tronque.geojson"), R"({"type": "FeatureCollection", "features": [{"type": "Fea)");
    ecrire_fichier(chemin("texte.txt"), "ni un secteur ni une carte\n");
    // The length is passed explicitly because the literal holds zero bytes; without it the string
    // would end at the first one.
    ecrire_fichier(chemin("binaire.gpkg"), std::string("SQLite format 3\0\x10\x00garbage", 24));
    // absent.kml is never written. For each file, the error must name the file and no entity may
    // come back.
    for (const char* nom : {"vide.geojson", "tronque.geojson", "texte.txt", "binaire.gpkg", "absent.kml"}) {
        const t_carte_lue lue = lire_carte(chemin(nom), {});
        EXPECT_NE(lue.erreur.find(nom), std::string::npos) << nom << " : " << lue.erreur;
        EXPECT_TRUE(lue.entites.empty()) << nom;
    }
    // Features, but none that makes an element.
    ecrire_fichier(chemin("anonymes.csv"), "WKT,id\n\"POINT (5 45)\",1\n");
    EXPECT_NE(lire_carte(chemin("anonymes.csv"), {}).erreur.find("aucun élément lisible"), std::string::npos);
}
