// veltaro-cli sig and the import of maps: files GDAL's own ogrinfo reads
// back, the round trip, and the refusals.
#include "execution_cli.h"
#include "model/progression.h"
#include "sctfile/chargement.h"
#include "sctfile/regions.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const QString fixtures = QStringLiteral(VELTARO_FIXTURES);
const QString carte = fixtures + "/sig/carte.sct";

t_execution lancer(const QStringList& arguments)
{
    return lancer_dans_les_fixtures(arguments);
}

// GDAL's own reading of a map, summed up; empty without ogrinfo.
std::string ogrinfo(const QString& chemin)
{
    // findExecutable gives an empty string when ogrinfo is not on the search path; the empty
    // result then tells each caller to skip its GDAL checks and keep only its own.
    const QString programme = QStandardPaths::findExecutable("ogrinfo");
    if (programme.isEmpty())
        return {};
    QProcess p;
    // The ogrinfo flags -al, -so and -ro list every layer, print only the summary of each (name,
    // feature count, field types) and open the file read-only.
    p.start(programme, {"-al", "-so", "-ro", chemin});
    // The wait is at most 60 seconds; whatever standard output has been produced by then is what
    // gets returned.
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

t_secteur charger(const QString& chemin)
{
    t_secteur s;
    t_progression_muette progression;
    // EXPECT rather than ASSERT: a failed load is recorded, but the sector is still returned so
    // the calling test carries on and reports its own mismatches too.
    EXPECT_TRUE(charger_secteur(s, chemin.toStdString(), progression).reussi) << chemin.toStdString();
    return s;
}

bool proches(t_coord a, t_coord b)
{
    // Each axis is compared separately within 1e-5 degree, roughly a metre of latitude.
    return std::abs(a.lat - b.lat) <= 1e-5 && std::abs(a.lon - b.lon) <= 1e-5;
}

// The same corners, whichever the first and the way round.
bool meme_polygone(const t_regions& ra, const t_polygone_region& a, const t_regions& rb, const t_polygone_region& b)
{
    // Different vertex counts never match; two polygons of zero vertices do not match either,
    // since the loop below never runs and false is returned.
    if (a.nombre_sommets != b.nombre_sommets)
        return false;
    const std::size_t n = a.nombre_sommets;
    // Both polygons index the shared sommets array of their own t_regions from premier_sommet; i %
    // n wraps the index so a walk may start at any vertex.
    const auto sa = [&](std::size_t i) { return ra.sommets[a.premier_sommet + i % n]; };
    const auto sb = [&](std::size_t i) { return rb.sommets[b.premier_sommet + i % n]; };
    // Every start d on b is tried, in both directions, so the check costs n² comparisons per
    // polygon.
    for (std::size_t d = 0; d < n; ++d) {
        bool avant = true, arriere = true;
        for (std::size_t i = 0; i < n; ++i) {
            avant = avant && proches(sa(i), sb(d + i));
            // Backwards walk: with n = 4 and d = 1, a0..a3 are compared with b1, b0, b3, b2; d + n
            // - i stays positive since i < n.
            arriere = arriere && proches(sa(i), sb(d + n - i));
        }
        if (avant || arriere)
            return true;
    }
    return false;
}

} // namespace

// For each format the map must be written with status 0 and nothing on the error stream; the layer
// checks below run only where ogrinfo is installed.
TEST(CommandeSig, EachFormatIsReadBackByGdalsOwnTool)
{
    QTemporaryDir dossier;
    for (const char* nom : {"carte.geojson", "carte.gpkg", "carte.kml"}) {
        SCOPED_TRACE(nom);
        const QString sortie = dossier.filePath(nom);
        const t_execution e = lancer({"sig", carte, "-o", sortie});
        ASSERT_EQ(e.statut, 0) << e.erreurs;
        EXPECT_EQ(e.erreurs, "");
        const std::string resume = ogrinfo(sortie);
        if (resume.empty())
            continue;
        EXPECT_NE(resume.find("Layer name: secteur"), std::string::npos) << resume;
        // Nine features, the same count the GeoJSON test finds in its features array.
        EXPECT_NE(resume.find("Feature Count: 9"), std::string::npos) << resume;
        EXPECT_NE(resume.find("section: String"), std::string::npos) << resume;
        EXPECT_NE(resume.find("ligne: Integer"), std::string::npos) << resume;
        EXPECT_NE(resume.find("caps: String"), std::string::npos) << resume;
    }
}

// RFC 7946: no "crs" member, longitude first.
TEST(CommandeSig, GeoJsonAsTheRfcSays)
{
    QTemporaryDir dossier;
    const QString sortie = dossier.filePath("carte.geojson");
    ASSERT_EQ(lancer({"sig", carte, "-o", sortie}).statut, 0);
    const QJsonObject racine = QJsonDocument::fromJson(contenu(sortie)).object();
    // A crs member would be against RFC 7946, whose coordinates are always WGS 84.
    EXPECT_FALSE(racine.contains("crs"));
    const QJsonArray objets = racine["features"].toArray();
    ASSERT_EQ(objets.size(), 9);
    const QJsonObject vor = objets[0].toObject();
    EXPECT_EQ(vor["properties"].toObject()["section"].toString(), "VOR");
    EXPECT_EQ(vor["properties"].toObject()["frequence"].toString(), "113.550");
    const QJsonArray xy = vor["geometry"].toObject()["coordinates"].toArray();
    // Longitude comes first: 4 + 12/60 + 5.2/3600 is about 4.201444, and the latitude below 45 +
    // 30/60 + 11.4/3600 is about 45.503167.
    EXPECT_NEAR(xy[0].toDouble(), 4 + 12 / 60.0 + 5.2 / 3600, 1e-5);
    EXPECT_NEAR(xy[1].toDouble(), 45 + 30 / 60.0 + 11.4 / 3600, 1e-5);
}

// A free-form file goes through the import; its features carry its own
// line numbers and its whole names.
TEST(CommandeSig, FreeFormFilesKeepTheirLineNumbers)
{
    QTemporaryDir dossier;
    const QString sortie = dossier.filePath("libre.geojson");
    const t_execution e = lancer({"sig", "import/libre_lf.sct", "-o", sortie});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    // The notice of a free-form file goes to the error stream while the status stays 0.
    EXPECT_NE(e.erreurs.find("semble au format libre"), std::string::npos);
    bool trouve = false;
    for (const QJsonValue v : QJsonDocument::fromJson(contenu(sortie)).object()["features"].toArray()) {
        const QJsonObject p = v.toObject()["properties"].toObject();
        if (p["nom"].toString() == "MONTELIMAR") {
            trouve = true;
            // 18 is the line in the free-form source, not in the text the import writes.
            EXPECT_EQ(p["ligne"].toInt(), 18);
        }
    }
    EXPECT_TRUE(trouve);
}

TEST(CommandeSig, AnOutputIsReplacedWholeOrNotAtAll)
{
    QTemporaryDir dossier;
    const QString sortie = dossier.filePath("carte.geojson");
    // The old content must survive every refused case below, proving a failed run never touches an
    // existing output.
    ecrire(sortie, "ancienne");
    const QString inconnue = dossier.filePath("carte.xyz");
    struct t_cas {
        QStringList arguments;
        const char* message;
    };
    // Unknown extension, a raster format, the Shapefile format asked for a .geojson path, and a
    // missing source; each message must name the offending piece.
    const t_cas cas[] = {
        {{"sig", carte, "-o", inconnue}, "extension"},
        {{"sig", carte, "-o", sortie, "--format", "GTiff"}, "GTiff"},
        {{"sig", carte, "-o", sortie, "--format", "ESRI Shapefile"}, "carte.geojson"},
        {{"sig", "absent.sct", "-o", sortie}, "absent.sct"},
    };
    for (const t_cas& c : cas) {
        const t_execution e = lancer(c.arguments);
        EXPECT_EQ(e.statut, 2) << c.message;
        EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
        EXPECT_EQ(contenu(sortie), "ancienne");
    }
    EXPECT_FALSE(QFile::exists(inconnue));
    // Only the old output remains: no partial or hidden temporary file is left by any refusal.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    ASSERT_EQ(lancer({"sig", carte, "-o", sortie}).statut, 0);
    // A successful run then replaces the old bytes entirely; the leading brace shows GeoJSON text
    // in place of the old content.
    EXPECT_TRUE(contenu(sortie).startsWith("{"));
}

// sig then import gives back the same regions, [GEO] lines and labels.
TEST(CommandeSig, RoundTripGivesBackTheGroundMaps)
{
    QTemporaryDir dossier;
    // The reference is read straight from the map fixture; lire_regions derives its polygons and
    // labels.
    const t_secteur avant = charger(carte);
    const t_regions regions_avant = lire_regions(avant);
    for (const char* nom : {"carte.geojson", "carte.gpkg"}) {
        SCOPED_TRACE(nom);
        const QString intermediaire = dossier.filePath(nom);
        ASSERT_EQ(lancer({"sig", carte, "-o", intermediaire}).statut, 0);
        const QString retour = dossier.filePath(QString(nom) + ".sct");
        const t_execution e = lancer({"import", intermediaire, "-o", retour});
        ASSERT_EQ(e.statut, 0) << e.erreurs;
        const t_secteur apres = charger(retour);
        EXPECT_FALSE(apres.erreur_lecture) << apres.message_erreurs;
        const t_regions regions_apres = lire_regions(apres);

        // Polygons must come back in the same order, but each may start at another corner or run
        // the other way, hence meme_polygone.
        ASSERT_EQ(regions_apres.polygones.size(), regions_avant.polygones.size());
        for (std::size_t i = 0; i < regions_avant.polygones.size(); ++i) {
            const t_polygone_region& a = regions_avant.polygones[i];
            const t_polygone_region& b = regions_apres.polygones[i];
            EXPECT_TRUE(meme_polygone(regions_avant, a, regions_apres, b)) << i;
            EXPECT_EQ(a.couleur, b.couleur) << i;
        }
        // The VOR and the airport became labels before the sector's own.
        ASSERT_EQ(regions_apres.labels.size(), 2 + regions_avant.labels.size());
        for (std::size_t i = 0; i < regions_avant.labels.size(); ++i) {
            const t_label& a = regions_avant.labels[i];
            // The offset of 2 skips the labels made from the VOR and the airport.
            const t_label& b = regions_apres.labels[2 + i];
            EXPECT_EQ(b.texte, a.texte);
            EXPECT_TRUE(proches(b.position, a.position));
            EXPECT_EQ(b.couleur, a.couleur);
        }
        // The [GEO] lines come back, after those the other lines of the
        // sector (runway and SID) became.
        ASSERT_EQ(apres.liste_geo.size(), 1 + 3 + avant.liste_geo.size());
        for (std::size_t i = 0; i < avant.liste_geo.size(); ++i) {
            const GEO& a = avant.liste_geo[i];
            // Index 4 skips the one line from the runway and the three from the SID that precede
            // the original [GEO] lines.
            const GEO& b = apres.liste_geo[4 + i];
            EXPECT_TRUE(proches(a.point1, b.point1)) << i;
            EXPECT_TRUE(proches(a.point2, b.point2)) << i;
            EXPECT_EQ(a.couleur, b.couleur) << i;
        }
        // The description is above its line again.
        const std::string texte = contenu(retour).toStdString();
        // Both texts are looked for as the import writes them, in single-byte encoding with CR LF
        // line ends.
        EXPECT_NE(texte.find(";description: C\xF4te est\r\n"), std::string::npos);
        EXPECT_NE(texte.find("REGIONNAME Parking nord\r\n"), std::string::npos);
    }
}

TEST(CommandeImport, MapsAndTheirReport)
{
    QTemporaryDir dossier;
    const QString sortie = dossier.filePath("aerodrome.sct");
    const QString rapport = dossier.filePath("rapport.json");
    // --report asks for a JSON report beside the sector; the error stream names the [REGIONS]
    // section produced.
    const t_execution e = lancer({"import", "sig/aerodrome.osm", "-o", sortie, "--report", rapport});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_NE(e.erreurs.find("[REGIONS]"), std::string::npos) << e.erreurs;
    const std::string texte = contenu(sortie).toStdString();
    // The [INFO] name is taken from the source's file name.
    EXPECT_NE(texte.find("[INFO]\r\naerodrome\r\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("REGIONNAME A\xE9rodrome\r\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\"Manche \xE0 air\" N045.03.00.000 E005.03.00.000 DEFAUT\r\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("#define DEFAUT 16777215\r\n"), std::string::npos);
    // No trace of the source: a map has no lines of its own for the export to give back.
    EXPECT_EQ(texte.find("; source import\xE9"
                         "e"),
              std::string::npos)
        << texte;
    // A clean import leaves both report arrays empty.
    const QJsonObject json = QJsonDocument::fromJson(contenu(rapport)).object();
    EXPECT_TRUE(json["lignes_non_comprises"].toArray().isEmpty());
    EXPECT_TRUE(json["remarques"].toArray().isEmpty());

    // Only the layer asked for.
    const t_execution points = lancer({"import", "sig/aerodrome.osm", "-o", sortie, "--calque", "points"});
    ASSERT_EQ(points.statut, 0) << points.erreurs;
    EXPECT_EQ(contenu(sortie).toStdString().find("[REGIONS]"), std::string::npos);
}

TEST(CommandeImport, FeaturesNotUnderstoodAndUnreadableMaps)
{
    QTemporaryDir dossier;
    const QString csv = dossier.filePath("points.csv");
    // A CSV with a WKT geometry column and no CRS; its second point has an empty name.
    ecrire(csv, "WKT,nom\n\"POINT (5 45)\",A\n\"POINT (6 46)\",\n");
    const QString sortie = dossier.filePath("points.sct");
    const QString rapport = dossier.filePath("points.json");
    const t_execution e = lancer({"import", csv, "-o", sortie, "--report", rapport});
    // Status 1, not 0 or 2: the import goes through but with a feature it could not use.
    EXPECT_EQ(e.statut, 1) << e.erreurs;
    // The feature is numbered 2, the second data row.
    EXPECT_NE(e.erreurs.find("2: point sans texte"), std::string::npos) << e.erreurs;
    EXPECT_NE(e.erreurs.find("pris en WGS 84"), std::string::npos) << e.erreurs;
    const QJsonObject json = QJsonDocument::fromJson(contenu(rapport)).object();
    // The unnamed point is the one line not understood; the assumed WGS 84 is the one remark.
    EXPECT_EQ(json["lignes_non_comprises"].toArray().size(), 1);
    EXPECT_EQ(json["remarques"].toArray().size(), 1);

    const QString vide = dossier.filePath("vide.geojson");
    ecrire(vide, R"({"type": "FeatureCollection", "features": []})");
    const QString rien = dossier.filePath("rien.sct");
    // An empty collection, a missing file and a directory are each refused with status 2 and the
    // program's prefix, and no output is created.
    for (const QString& source : {vide, dossier.filePath("absent.geojson"), fixtures + "/sig"}) {
        const t_execution echec = lancer({"import", source, "-o", rien});
        EXPECT_EQ(echec.statut, 2) << source.toStdString();
        EXPECT_NE(echec.erreurs.find("veltaro-cli : "), std::string::npos) << echec.erreurs;
        EXPECT_FALSE(QFile::exists(rien));
    }
}

// A sector file is read as a sector, whatever its name says.
TEST(CommandeImport, SectorsStaySectors)
{
    QTemporaryDir dossier;
    const QString copie = dossier.filePath("secteur.geojson");
    // A sector copied under a .geojson name must still be read as a sector, not as a map.
    ASSERT_TRUE(QFile::copy(fixtures + "/import/libre_lf.sct", copie));
    const QString sortie = dossier.filePath("secteur.sct");
    const t_execution e = lancer({"import", copie, "-o", sortie});
    // Status 1, as when the same fixture is imported under its own name.
    EXPECT_EQ(e.statut, 1) << e.erreurs;
    // The sector's text, then the trace of its source as every sector's import ends.
    const QByteArray texte = contenu(sortie);
    const QByteArray attendu = contenu(fixtures + "/import/libre_lf.attendu.sct");
    // The imported text must match the expected fixture byte for byte up to its length; only the
    // trace follows.
    EXPECT_EQ(texte.left(attendu.size()), attendu);
    const QByteArray trace = texte.mid(attendu.size());
    EXPECT_TRUE(trace.startsWith("; source import\xE9"
                                 "e : /"))
        << trace.toStdString();
    // The trace names the copy's path and carries a fingerprint of the source.
    EXPECT_TRUE(trace.contains("/secteur.geojson ; empreinte ")) << trace.toStdString();
}
