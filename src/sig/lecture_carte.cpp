/*
 * Opens a vector file through GDAL and turns its features into t_entite values in WGS 84 latitude
 * and longitude. t_lecture walks all features of the dataset in the file's order. Each layer is
 * set up once, the first time one of its features appears: it is kept or not, and gets a
 * transformation to WGS 84 where one exists. Each kept feature is then numbered, reprojected and
 * given its name and colour. It is broken into parts, so each part of a multiple or curved
 * geometry becomes its own feature or a reason in the list of left-out features. numero_, modele_
 * and ignore_ are shared by lire_entite, decomposer and ajouter, and lire_entite resets them for
 * each feature.
 */
#include "sig/lecture_carte.h"

#include "model/chaines.h"
#include "model/cp1252.h"
#include "sctfile/import_encodage.h"
#include "sig/gdal_pret.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Makes GDALClose run when the dataset's unique_ptr goes out of scope, on every return path of
// lire.
struct t_fermeture {
    void operator()(GDALDataset* d) const { GDALClose(d); }
};

std::string cp1252(std::string_view utf8)
{
    return vers_cp1252(std::string(utf8)).octets;
}

// How the features of one layer reach WGS 84: nothing to do for a layer
// without a coordinate system, which is taken as WGS 84.
struct t_calque {
    // Empty for a layer without a coordinate system, or when GDAL builds no transformation; that
    // layer's coordinates are then kept as read.
    std::unique_ptr<OGRCoordinateTransformation> transformation;
    // The features of a layer that is not kept are neither numbered nor read.
    bool retenu = false;
};

class t_lecture {
  public:
    t_lecture(const std::string& chemin, const t_options_carte& options) : chemin_(chemin), options_(options) {}

    t_carte_lue lire()
    {
        std::unique_ptr<GDALDataset, t_fermeture> jeu(
            GDALDataset::Open(chemin_.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
        if (!jeu) {
            // lire_carte resets GDAL's error state just before this, so any message here comes
            // from this open.
            const char* message = CPLGetLastErrorMsg();
            r_.erreur = "impossible de lire la carte « " + chemin_ + " » : " +
                        (message != nullptr && *message != '\0' ? std::string(message)
                                                                : std::string("format non reconnu par GDAL"));
            return std::move(r_);
        }
        // Every requested layer is checked before reading, so a misspelt layer name fails at once,
        // without any partial result.
        for (const std::string& nom : options_.calques)
            if (jeu->GetLayerByName(nom.c_str()) == nullptr) {
                r_.erreur = "la carte « " + chemin_ + " » n'a pas de calque « " + nom + " »";
                return std::move(r_);
            }
        // Read across the layers in the file's own order: the OpenStreetMap
        // driver gives its features no other way.
        jeu->ResetReading();
        OGRLayer* calque = nullptr;
        while (true) {
            // The out-parameter gives the layer the returned feature belongs to.
            std::unique_ptr<OGRFeature> f(jeu->GetNextFeature(&calque, nullptr, nullptr, nullptr));
            if (!f)
                break;
            // After a layer's first feature, this is only a map lookup.
            const t_calque& c = preparer(*calque);
            if (c.retenu)
                lire_entite(*f, c);
        }
        // Holes are counted across all features and reported in a single remark.
        if (trous_ > 0)
            r_.remarques.push_back(std::to_string(trous_) +
                                   " trou(s) de polygone(s) laissé(s) de côté : [REGIONS] ne remplit que le contour"_cp1252);
        // A file with no feature in its kept layers gets the first message; one whose features
        // were all left out gets the second.
        if (r_.entites.empty() && r_.ignorees.empty())
            r_.erreur = "la carte « " + chemin_ + " » ne contient aucun élément";
        else if (r_.entites.empty())
            r_.erreur = "la carte « " + chemin_ + " » ne contient aucun élément lisible";
        return std::move(r_);
    }

  private:
    const t_calque& preparer(OGRLayer& calque)
    {
        // Keyed by the layer's address, which stays the same while the dataset is open.
        const auto [it, nouveau] = calques_.try_emplace(&calque);
        t_calque& c = it->second;
        if (!nouveau)
            return c;
        const std::string nom = calque.GetName();
        c.retenu = options_.calques.empty() || std::ranges::find(options_.calques, nom) != options_.calques.end();
        if (!c.retenu)
            return c;
        const OGRSpatialReference* srs = calque.GetSpatialRef();
        if (srs == nullptr) {
            r_.remarques.push_back(cp1252("calque « " + nom + " » sans système de coordonnées : pris en WGS 84"));
            return c;
        }
        OGRSpatialReference wgs84;
        // Traditional GIS order makes a transformed x a longitude and y a latitude, which is what
        // sommet(x, y) expects.
        wgs84.SetWellKnownGeogCS("WGS84");
        wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        // A null result is reported as a remark, and the layer's features are then kept without
        // reprojection.
        c.transformation.reset(OGRCreateCoordinateTransformation(srs, &wgs84));
        if (!c.transformation)
            r_.remarques.push_back(
                cp1252("calque « " + nom + " » : système de coordonnées sans passage vers WGS 84, pris en WGS 84"));
        return c;
    }

    // Recorded under the current feature's number, so each left-out line matches the feature
    // counted in lire_entite.
    void ignorer(const std::string& raison) { r_.ignorees.ajouter(numero_, cp1252(raison)); }

    // The first of `champs` that the feature holds with a value.
    std::optional<std::string> texte_champ(const OGRFeature& f, const std::vector<std::string>& champs) const
    {
        for (const std::string& nom : champs) {
            const int i = f.GetFieldIndex(nom.c_str());
            // A field that exists but holds an empty string gives way to the next field.
            if (i >= 0 && f.IsFieldSetAndNotNull(i) && *f.GetFieldAsString(i) != '\0')
                return std::string(f.GetFieldAsString(i));
        }
        return std::nullopt;
    }

    // A colour given as "#rrggbb" or as a number; a field holding a colour
    // name of its own file gives way to the next.
    std::optional<std::int32_t> couleur(const OGRFeature& f) const
    {
        for (const std::string& nom : options_.champs_couleur) {
            const int i = f.GetFieldIndex(nom.c_str());
            if (i < 0 || !f.IsFieldSetAndNotNull(i))
                continue;
            const std::string texte(rogner(f.GetFieldAsString(i)));
            if (const auto c = lire_rgb(texte))
                return c;
            // A number outside 0..0xFFFFFF, or text that parses as neither form, moves on to the
            // next colour field.
            if (const auto c = lire_entier(texte); c && *c >= 0 && *c <= 0xFFFFFF)
                return c;
        }
        return std::nullopt;
    }

    void lire_entite(OGRFeature& f, const t_calque& c)
    {
        // The feature is numbered before any check, so left-out features keep their place in the
        // count, which starts at 1.
        ++numero_;
        OGRGeometry* g = f.GetGeometryRef();
        if (g == nullptr || g->IsEmpty()) {
            ignorer("élément sans géométrie");
            return;
        }
        // The feature's own geometry is transformed in place.
        if (c.transformation && g->transform(c.transformation.get()) != OGRERR_NONE) {
            ignorer("élément que GDAL n'a pas pu ramener en WGS 84");
            return;
        }
        // Resetting the template keeps the previous feature's name and colour from carrying over.
        modele_ = {};
        modele_.nom = texte_champ(f, options_.champs_nom).value_or("");
        if (const auto rgb = couleur(f))
            modele_.rgb = texte_rgb(*rgb);
        const std::size_t avant = r_.entites.size();
        decomposer(*g);
        // ignore_ shows that a reason was already recorded, as for a point without a name, so the
        // general reason is given only when nothing was added and nothing was said. An empty
        // collection or a polygon without an outer ring are examples of that case.
        if (r_.entites.size() == avant && !ignore_)
            ignorer("élément sans géométrie lisible");
        ignore_ = false;
    }

    void decomposer(const OGRGeometry& g)
    {
        switch (wkbFlatten(g.getGeometryType())) {
        case wkbPoint:
            if (modele_.nom.empty()) {
                ignorer("point sans texte : un label demande un nom");
                ignore_ = true;
            } else {
                const OGRPoint& p = *g.toPoint();
                ajouter(t_geometrie::point, {sommet(p.getX(), p.getY())});
            }
            return;
        case wkbLineString:
        case wkbLinearRing:
            ajouter(t_geometrie::ligne, sommets(*g.toLineString(), false));
            return;
        case wkbPolygon: {
            const OGRPolygon& p = *g.toPolygon();
            if (p.getExteriorRing() != nullptr)
                ajouter(t_geometrie::polygone, sommets(*p.getExteriorRing(), true));
            // Holes are counted even when the outer ring is rejected.
            trous_ += static_cast<std::size_t>(p.getNumInteriorRings());
            return;
        }
        case wkbMultiPoint:
        case wkbMultiLineString:
        case wkbMultiPolygon:
        case wkbGeometryCollection:
            // Each part becomes its own feature, with the same name, colour and number.
            for (const OGRGeometry* partie : *g.toGeometryCollection())
                decomposer(*partie);
            return;
        case wkbCircularString:
        case wkbCompoundCurve:
        case wkbCurvePolygon:
        case wkbMultiCurve:
        case wkbMultiSurface: {
            // Curves are approximated by straight segments; the result is owned here and freed
            // after it has been broken into parts.
            const std::unique_ptr<OGRGeometry> lineaire(g.getLinearGeometry());
            if (lineaire)
                decomposer(*lineaire);
            return;
        }
        default:
            ignorer(std::string("géométrie non prise en charge : ") + g.getGeometryName());
            ignore_ = true;
        }
    }

    static t_sommet sommet(double x, double y)
    {
        // GDAL's x is the longitude and y the latitude; t_sommet takes latitude first.
        return {y, x};
    }

    // A ring's last vertex, its first again, is dropped.
    static std::vector<t_sommet> sommets(const OGRSimpleCurve& c, bool anneau)
    {
        std::vector<t_sommet> s;
        s.reserve(static_cast<std::size_t>(c.getNumPoints()));
        for (int i = 0; i < c.getNumPoints(); ++i)
            s.push_back(sommet(c.getX(i), c.getY(i)));
        // A ring closes on its first vertex; that repeat is dropped, so a closed square of five
        // points keeps four.
        if (anneau && s.size() > 1 && s.front() == s.back())
            s.pop_back();
        return s;
    }

    void ajouter(t_geometrie g, std::vector<t_sommet> s)
    {
        const auto valide = [](t_sommet p) {
            return std::isfinite(p.lat) && std::isfinite(p.lon) && std::abs(p.lat) <= 90 && std::abs(p.lon) <= 180;
        };
        const std::size_t minimum = g == t_geometrie::polygone ? 3 : g == t_geometrie::ligne ? 2 : 1;
        // A single vertex out of range rejects the whole part; nothing is clipped.
        if (s.size() < minimum || !std::ranges::all_of(s, valide)) {
            ignorer(g == t_geometrie::polygone ? "polygone de moins de trois sommets ou hors des limites"
                                               : "géométrie trop courte ou hors des limites");
            ignore_ = true;
            return;
        }
        // The copy carries the feature's name and colour into every part.
        t_entite& e = r_.entites.emplace_back(modele_);
        e.geometrie = g;
        e.sommets = std::move(s);
        e.ligne = numero_;
    }

    // References: the path and the options must outlive the reader, which they do in lire_carte,
    // where the reader is a temporary.
    const std::string& chemin_;
    const t_options_carte& options_;
    std::map<const OGRLayer*, t_calque> calques_;
    t_carte_lue r_;
    std::int32_t numero_ = 0;
    t_entite modele_;
    bool ignore_ = false;
    std::size_t trous_ = 0;
};

} // namespace

t_carte_lue lire_carte(const std::string& chemin, const t_options_carte& options)
{
    preparer_gdal();
    CPLErrorReset();
    return t_lecture(chemin, options).lire();
}
