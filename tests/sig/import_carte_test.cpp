// A map made into a sector: the free form written for it, read back here as
// a radar client reads it (tokens between blanks), and the whole import.
#include "model/progression.h"
#include "sctfile/chargement.h"
#include "sctfile/regions.h"
#include "sig/ecriture_carte.h"
#include "sig/import_carte.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a radar client makes of the lines: "#define" values by name, [GEO]
// segments, [REGIONS] polygons and [LABELS] texts with their colour values.
struct t_lu_par_un_client {
    // One [GEO] segment from a to b. The colour stays -1 when none is read.
    struct t_trait {
        t_coord a, b;
        std::int32_t couleur = -1;
    };
    struct t_region {
        std::string nom;
        std::int32_t couleur = -1;
        std::vector<t_coord> sommets;
    };
    struct t_texte_pose {
        std::string texte;
        t_coord position;
        std::int32_t couleur = -1;
    };
    // Maps each #define name to its value. Every [INFO] line is stored whole under the single key
    // "valeurs".
    std::map<std::string, std::int32_t> defines;
    std::map<std::string, std::vector<std::string>> info;
    std::vector<t_trait> traits;
    std::vector<t_region> regions;
    std::vector<t_texte_pose> labels;
};

// N045.30.00.000 and the like, to degrees.
double degres(const std::string& jeton)
{
    int d = 0, m = 0, s = 0, ms = 0;
    EXPECT_EQ(std::sscanf(jeton.c_str() + 1, "%d.%d.%d.%d", &d, &m, &s, &ms), 4) << jeton;
    const double v = d + m / 60.0 + (s + ms / 1000.0) / 3600.0;
    // Only the letters S and W make the value negative.
    return jeton[0] == 'S' || jeton[0] == 'W' ? -v : v;
}

// Latitude comes first, then longitude.
t_coord position(const std::string& lat, const std::string& lon)
{
    return {static_cast<float>(degres(lat)), static_cast<float>(degres(lon))};
}

t_lu_par_un_client lire_comme_un_client(const std::string& texte)
{
    t_lu_par_un_client r;
    std::istringstream lignes(texte);
    std::string ligne, section;
    std::string nom_region;
    // A colour name with no #define gives -2, so it can be told apart from the -1 of a colour
    // never read.
    const auto couleur = [&](const std::string& nom) { return r.defines.contains(nom) ? r.defines[nom] : -2; };
    while (std::getline(lignes, ligne)) {
        // Strips the carriage return of CRLF lines, so the tokens and section names compare equal.
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        // A bracketed line switches the section that the following lines belong to.
        if (ligne.starts_with('[')) {
            section = ligne;
            continue;
        }
        // Outside [LABELS], text from ';' on is dropped as a comment. Label lines are kept whole
        // because their quoted text may contain ';'.
        const std::string sans_commentaire = ligne.substr(0, section == "[LABELS]" ? ligne.size() : ligne.find(';'));
        std::istringstream flux(sans_commentaire);
        std::vector<std::string> j;
        for (std::string t; flux >> t;)
            j.push_back(t);
        if (j.empty())
            continue;
        if (j[0] == "#define")
            r.defines[j[1]] = std::stoi(j[2]);
        else if (section == "[INFO]")
            r.info["valeurs"].push_back(ligne);
        else if (section == "[GEO]") {
            const std::size_t n = j.size();
            // Tokens are taken from the end (lat1 lon1 lat2 lon2 colour), so anything before the
            // last five is ignored.
            r.traits.push_back({position(j[n - 5], j[n - 4]), position(j[n - 3], j[n - 2]), couleur(j[n - 1])});
        } else if (section == "[REGIONS]") {
            // nom_region lasts across regions, so a region with no REGIONNAME line takes the
            // previous name. The test relies on this at the second "Parking".
            if (j[0] == "REGIONNAME")
                nom_region = ligne.substr(ligne.find(' ') + 1);
            else if (j.size() == 3)
                r.regions.push_back({nom_region, couleur(j[0]), {position(j[1], j[2])}});
            else
                r.regions.back().sommets.push_back(position(j[0], j[1]));
        } else if (section == "[LABELS]") {
            // The text runs from after the leading quote to the last quote, and the position and
            // colour come after that quote.
            const std::size_t fin = ligne.rfind('"');
            std::istringstream reste(ligne.substr(fin + 1));
            std::string lat, lon, c;
            reste >> lat >> lon >> c;
            r.labels.push_back({ligne.substr(1, fin - 1), position(lat, lon), couleur(c)});
        }
    }
    return r;
}

// Builds a feature with no section, fields or line, which are enough for the free-form writer.
t_entite entite(t_geometrie g, std::vector<t_sommet> sommets, std::string nom, std::string rgb)
{
    t_entite e;
    e.geometrie = g;
    e.sommets = std::move(sommets);
    e.nom = std::move(nom);
    e.rgb = std::move(rgb);
    return e;
}

bool proches(t_coord a, t_coord b)
{
    // Both axes must agree within 1e-5 degrees, to allow for float rounding and the writer's
    // rounding.
    return std::abs(a.lat - b.lat) <= 1e-5 && std::abs(a.lon - b.lon) <= 1e-5;
}

} // namespace

TEST(ImportCarte, FreeFormAsARadarClientReadsIt)
{
    const std::vector<t_entite> entites = {
        entite(t_geometrie::ligne, {{44, 4}, {45.5, 4.5}, {46, 6}}, "Côte; \"sud\"", "#ff0000"),
        entite(t_geometrie::polygone, {{45, 5}, {45, 5.5}, {45.5, 5.5}}, "Parking", "#123456"),
        entite(t_geometrie::point, {{-33.25, -70.125}}, "Tour \"A\"", ""),
        entite(t_geometrie::polygone, {{45, 5}, {45, 5.25}, {45.25, 5.25}}, "", ""),
    };
    // The map name "CARTE" becomes the first [INFO] line.
    const t_lu_par_un_client c = lire_comme_un_client(texte_libre_de_la_carte(entites, "CARTE"));
    // One name per colour met, the colours without a value white.
    EXPECT_EQ(c.defines, (std::map<std::string, std::int32_t>{{"clRed", 0x0000FF}, {"C_123456", 0x563412},
                                                              {"DEFAUT", 0xFFFFFF}}));
    // The three-vertex line gives two segments, and the second starts where the first ends.
    ASSERT_EQ(c.traits.size(), 2u);
    EXPECT_TRUE(proches(c.traits[0].a, {44, 4}));
    EXPECT_TRUE(proches(c.traits[0].b, {45.5f, 4.5f}));
    EXPECT_TRUE(proches(c.traits[1].a, {45.5f, 4.5f}));
    EXPECT_TRUE(proches(c.traits[1].b, {46, 6}));
    EXPECT_EQ(c.traits[1].couleur, 0x0000FF);
    ASSERT_EQ(c.regions.size(), 2u);
    EXPECT_EQ(c.regions[0].nom, "Parking");
    EXPECT_EQ(c.regions[0].couleur, 0x563412);
    ASSERT_EQ(c.regions[0].sommets.size(), 3u);
    EXPECT_TRUE(proches(c.regions[0].sommets[2], {45.5f, 5.5f}));
    EXPECT_EQ(c.regions[1].nom, "Parking") << "a region without a name takes none of its own";
    EXPECT_EQ(c.regions[1].couleur, 0xFFFFFF);
    ASSERT_EQ(c.labels.size(), 1u);
    EXPECT_EQ(c.labels[0].texte, "Tour 'A'");
    EXPECT_TRUE(proches(c.labels[0].position, {-33.25f, -70.125f}));
    EXPECT_EQ(c.labels[0].couleur, 0xFFFFFF);
    // Named after the map, centred on its extent: 44 to 46 north, 70.125
    // west to 6 east.
    const std::vector<std::string>& info = c.info.at("valeurs");
    // The centre averages the extreme latitudes and longitudes: (-33.25 + 46)/2 = 6.375 and
    // (-70.125 + 6)/2 = -32.0625.
    ASSERT_EQ(info.size(), 9u);
    EXPECT_EQ(info[0], "CARTE");
    EXPECT_NEAR(degres(info[3]), (-33.25 + 46) / 2, 1e-6);
    EXPECT_NEAR(degres(info[4]), (-70.125 + 6) / 2, 1e-6);
}

TEST(ImportCarte, ValuesRoundToTheThousandthOfASecond)
{
    const std::string texte =
        texte_libre_de_la_carte({entite(t_geometrie::point, {{45.05, -1.0}}, "Un", "#ffffff")}, "X");
    EXPECT_NE(texte.find("\"Un\" N045.03.00.000 W001.00.00.000 clWhite"), std::string::npos) << texte;
}

// The whole import: the sector text the project reads, and the report.
TEST(ImportCarte, AGeoJsonMapBecomesASector)
{
    QTemporaryDir dossier;
    // The file name without its extension becomes the sector's first [INFO] value, as checked
    // below.
    const std::string chemin = dossier.filePath("Plate-forme.geojson").toStdString();
    // GeoJSON coordinates are in [longitude, latitude] order.
    std::ofstream(chemin) << R"({"type": "FeatureCollection", "features": [
 {"type": "Feature", "properties": {"name": "Bord", "color": "#00ff00"},
  "geometry": {"type": "LineString", "coordinates": [[5, 45], [5.1, 45.1], [5.2, 45.0]]}},
 {"type": "Feature", "properties": {"nom": "Aire"},
  "geometry": {"type": "MultiPolygon", "coordinates": [[[[5, 45], [5.01, 45], [5.01, 45.01], [5, 45]]],
                                                       [[[6, 46], [6.01, 46], [6.01, 46.01], [6, 46]]]]}},
 {"type": "Feature", "properties": {}, "geometry": {"type": "Point", "coordinates": [5, 45]}},
 {"type": "Feature", "properties": {"ref": "T1"}, "geometry": {"type": "Point", "coordinates": [5.5, 45.5]}}
]})";
    const t_import_carte r = importer_carte(chemin, {});
    ASSERT_EQ(r.erreur, "");
    t_secteur s;
    t_progression_muette progression;
    // The imported text is parsed as if it had been read from chemin.
    ASSERT_TRUE(charger_lignes(s, chemin, r.import.texte, progression).reussi);
    EXPECT_FALSE(s.erreur_lecture) << s.message_erreurs;
    EXPECT_EQ(s.info[0], "Plate-forme");
    ASSERT_EQ(s.liste_geo.size(), 2u);
    EXPECT_EQ(s.liste_geo[0].couleur, 0x00FF00);
    // The LineString's last point [5.2, 45.0] ends the second segment as latitude 45, longitude
    // 5.2.
    EXPECT_TRUE(proches(s.liste_geo[1].point2, {45.0f, 5.2f}));
    const t_regions regions = lire_regions(s);
    // Both parts of the MultiPolygon become polygons.
    EXPECT_EQ(regions.polygones.size(), 2u);
    ASSERT_EQ(regions.labels.size(), 1u);
    // The label text "T1" comes from the "ref" property.
    EXPECT_EQ(regions.labels[0].texte, "T1");
    // The unnamed point is left out and said with its number.
    ASSERT_EQ(r.import.rapport.lignes.size(), 1u);
    // The third feature is numbered 3 in the report.
    EXPECT_EQ(r.import.rapport.lignes[0].numero, 3);
    EXPECT_FALSE(r.import.rapport.tout_compris());
}
