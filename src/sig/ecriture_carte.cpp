/*
 * Writes features to a map file through GDAL without partly overwriting an existing map.
 * ecrire_carte looks up the driver, checks that it handles vectors and can create files, checks
 * the target, and picks a unique temporary name beside it. t_ecriture then creates the dataset, a
 * layer "secteur", the fixed fields and the per-section fields, and writes the features, inside a
 * transaction when the driver grants one. Closing the dataset finishes the write. Only after a
 * successful close are the temporary files renamed onto the target; any failure deletes them.
 * Messages are in French and carry GDAL's last error text when there is one.
 */
#include "sig/ecriture_carte.h"

#include "model/chaines.h"
#include "model/fichier.h"
#include "sig/gdal_pret.h"

#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

namespace fs = std::filesystem;

std::string echec(std::string_view chemin, std::string_view raison)
{
    return "impossible d'écrire la carte « " + std::string(chemin) + " » : " + std::string(raison);
}

std::string raison_gdal(std::string_view defaut)
{
    const char* message = CPLGetLastErrorMsg();
    // An empty GDAL message counts as none, so the caller's default reason is used.
    return message != nullptr && *message != '\0' ? std::string(message) : std::string(defaut);
}

// A name beside the target that no other writer uses, keeping its
// extension: some drivers look at it.
fs::path temporaire_a_cote(const fs::path& cible)
{
    // The process id separates concurrent processes, and the atomic counter separates writes
    // within one process, even from two threads. With pid 4242 and counter 0, a target
    // "/tmp/carte.gpkg" gets a name made of a dot, "carte", an infix, "4242-0" and ".gpkg". The
    // leading dot hides the file from ordinary listings.
    static std::atomic<unsigned> compteur{0};
    return cible.parent_path() / ("." + cible.stem().string() + ".veltaro-" + std::to_string(::getpid()) + "-" +
                                  std::to_string(compteur++) + cible.extension().string());
}

// The files a driver made under the temporary name: the file itself and,
// for drivers that write several (a shapefile's .shx, .dbf, .prj), those
// beside it with the same stem.
std::vector<fs::path> fichiers_de(const fs::path& temporaire)
{
    std::vector<fs::path> fichiers;
    std::error_code code;
    // A bare file name has no parent, so the current directory is searched. If the directory
    // cannot be read, the error code leaves the list empty.
    const fs::path dossier = temporaire.has_parent_path() ? temporaire.parent_path() : fs::path(".");
    for (const fs::directory_entry& f : fs::directory_iterator(dossier, code))
        if (f.path().stem() == temporaire.stem())
            fichiers.push_back(f.path());
    return fichiers;
}

// The companions are renamed first: the map itself, which names the whole,
// comes last.
std::optional<std::string> renommer(const fs::path& temporaire, const fs::path& cible)
{
    std::error_code code;
    for (const fs::path& f : fichiers_de(temporaire))
        if (f.filename() != temporaire.filename()) {
            // Each companion keeps its extension and takes the target's stem, so ".…-0.dbf"
            // becomes "carte.dbf"; std::filesystem::rename replaces an existing file.
            fs::rename(f, cible.parent_path() / (cible.stem().string() + f.extension().string()), code);
            if (code)
                return echec(cible.string(), code.message());
        }
    // The main file is renamed last, so the target path names the new map only once its companions
    // are already in place.
    fs::rename(temporaire, cible, code);
    if (code)
        return echec(cible.string(), code.message());
    return std::nullopt;
}

void effacer(const fs::path& temporaire)
{
    std::error_code code;
    // Errors are ignored: this cleanup runs only on a path that is already failing.
    for (const fs::path& f : fichiers_de(temporaire))
        fs::remove_all(f, code);
}

struct t_fermeture {
    // Some drivers write their data during GDALClose, so closing can itself fail; ecrire checks
    // for that after the reset.
    void operator()(GDALDataset* d) const { GDALClose(d); }
};
using t_jeu = std::unique_ptr<GDALDataset, t_fermeture>;

OGRSpatialReference wgs84()
{
    OGRSpatialReference srs;
    srs.SetWellKnownGeogCS("WGS84");
    // Traditional GIS order means longitude first, matching setPoint(lon, lat) in ajouter_sommets.
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return srs;
}

void ajouter_sommets(OGRSimpleCurve& courbe, const std::vector<t_sommet>& sommets, std::size_t debut, std::size_t fin)
{
    // Sizes the curve once to fin - debut points, then fills them by index starting at zero.
    courbe.setNumPoints(static_cast<int>(fin - debut), FALSE);
    for (std::size_t i = debut; i < fin; ++i)
        courbe.setPoint(static_cast<int>(i - debut), sommets[i].lon, sommets[i].lat);
}

std::unique_ptr<OGRGeometry> geometrie(const t_entite& e)
{
    switch (e.geometrie) {
    case t_geometrie::point:
        // A point takes the first vertex, so a point entity must have at least one.
        return std::make_unique<OGRPoint>(e.sommets.front().lon, e.sommets.front().lat);
    case t_geometrie::ligne: {
        auto l = std::make_unique<OGRLineString>();
        ajouter_sommets(*l, e.sommets, 0, e.sommets.size());
        return l;
    }
    case t_geometrie::lignes: {
        auto m = std::make_unique<OGRMultiLineString>();
        // Produces debuts.size() + 1 lines; line k runs from debuts[k - 1] (0 for the first line)
        // up to debuts[k] (the vertex count for the last). For example, 5 vertices with debuts {2}
        // give [0, 2) and [2, 5).
        for (std::size_t k = 0; k <= e.debuts.size(); ++k) {
            auto l = std::make_unique<OGRLineString>();
            ajouter_sommets(*l, e.sommets, k == 0 ? 0 : e.debuts[k - 1],
                            k == e.debuts.size() ? e.sommets.size() : e.debuts[k]);
            m->addGeometryDirectly(l.release());
        }
        return m;
    }
    case t_geometrie::polygone: {
        auto anneau = std::make_unique<OGRLinearRing>();
        ajouter_sommets(*anneau, e.sommets, 0, e.sommets.size());
        // The entity's ring is open, so closeRings appends the first vertex again as GDAL's rings
        // require.
        anneau->closeRings();
        auto p = std::make_unique<OGRPolygon>();
        p->addRingDirectly(anneau.release());
        return p;
    }
    }
    return nullptr;
}

class t_ecriture {
  public:
    // chemin_ keeps a reference to the caller's string, so the object must not outlive it;
    // ecrire_carte uses it only within a single expression.
    t_ecriture(const std::string& chemin, GDALDriver& pilote) : chemin_(chemin), pilote_(pilote) {}

    std::optional<std::string> ecrire(const std::vector<t_entite>& entites, const fs::path& temporaire)
    {
        // EQUAL is GDAL's case-insensitive comparison.
        const bool kml = EQUAL(pilote_.GetDescription(), "KML");
        // KML shows the name of each placemark.
        CPLStringList options_jeu;
        if (kml)
            options_jeu.SetNameValue("NameField", "nom");
        // Zero size, zero bands and GDT_Unknown ask for a vector dataset with no raster part.
        t_jeu jeu(pilote_.Create(temporaire.c_str(), 0, 0, 0, GDT_Unknown, options_jeu.List()));
        if (!jeu)
            return echec(chemin_, raison_gdal("le pilote n'a pas pu créer le fichier"));
        CPLStringList options_calque;
        if (EQUAL(pilote_.GetDescription(), "GeoJSON"))
            options_calque.SetNameValue("RFC7946", "YES");
        OGRSpatialReference srs = wgs84();
        OGRLayer* calque = jeu->CreateLayer("secteur", &srs, wkbUnknown, options_calque.List());
        if (calque == nullptr)
            return echec(chemin_, raison_gdal("le pilote n'a pas pu créer le calque"));
        if (auto erreur = creer_champs(*calque))
            return erreur;
        // Drivers without transactions refuse here; features are then written directly and the
        // commit is skipped.
        const bool transaction = jeu->StartTransaction() == OGRERR_NONE;
        // On an early return, the unique_ptr closes the dataset, and ecrire_carte then deletes the
        // temporary files.
        if (auto erreur = ecrire_entites(*calque, entites))
            return erreur;
        if (transaction && jeu->CommitTransaction() != OGRERR_NONE)
            return echec(chemin_, raison_gdal("l'écriture n'a pas pu être terminée"));
        // Clears earlier errors so that any error seen after the reset comes from the close; both
        // CE_Failure and CE_Fatal count.
        CPLErrorReset();
        jeu.reset();
        if (CPLGetLastErrorType() >= CE_Failure)
            return echec(chemin_, raison_gdal("la fermeture du fichier a échoué"));
        return std::nullopt;
    }

  private:
    std::optional<std::string> creer_champs(OGRLayer& calque)
    {
        const auto creer = [&](const char* nom, OGRFieldType type) {
            OGRFieldDefn champ(nom, type);
            return calque.CreateField(&champ) == OGRERR_NONE;
        };
        // && stops at the first field the driver refuses.
        bool reussi = creer("section", OFTString) && creer("nom", OFTString) && creer("couleur", OFTString) &&
                      creer("rgb", OFTString) && creer("ligne", OFTInteger);
        for (const char* nom : champs_propres)
            reussi = reussi && creer(nom, OFTString);
        if (!reussi)
            return echec(chemin_, raison_gdal("le pilote refuse les champs de la carte"));
        const OGRFeatureDefn& d = *calque.GetLayerDefn();
        // Indexes are looked up by name instead of assumed from creation order. Their order here
        // must match index_[0] to index_[4] in ecrire_entites.
        for (const char* nom : {"section", "nom", "couleur", "rgb", "ligne"})
            index_.push_back(d.GetFieldIndex(nom));
        for (const char* nom : champs_propres)
            index_propres_.push_back(d.GetFieldIndex(nom));
        return std::nullopt;
    }

    std::optional<std::string> ecrire_entites(OGRLayer& calque, const std::vector<t_entite>& entites)
    {
        // A single feature is reused for every entity. The FID is reset so the driver assigns a
        // new one each time, and the per-section fields are nulled so a value from the previous
        // entity cannot carry over.
        OGRFeature f(calque.GetLayerDefn());
        for (const t_entite& e : entites) {
            f.SetFID(OGRNullFID);
            f.SetField(index_[0], e.section.c_str());
            f.SetField(index_[1], e.nom.c_str());
            f.SetField(index_[2], e.couleur.c_str());
            f.SetField(index_[3], e.rgb.c_str());
            f.SetField(index_[4], e.ligne);
            for (std::size_t k = 0; k < index_propres_.size(); ++k)
                f.SetFieldNull(index_propres_[k]);
            for (const auto& [nom, valeur] : e.champs)
                f.SetField(nom.c_str(), valeur.c_str());
            // SetGeometryDirectly takes ownership and replaces the previous entity's geometry.
            f.SetGeometryDirectly(geometrie(e).release());
            if (calque.CreateFeature(&f) != OGRERR_NONE)
                return echec(chemin_, raison_gdal("le pilote refuse un élément de la section " + e.section));
        }
        return std::nullopt;
    }

    const std::string& chemin_;
    GDALDriver& pilote_;
    std::vector<int> index_;
    std::vector<int> index_propres_;
};

} // namespace

std::string pilote_de_l_extension(std::string_view chemin)
{
    // Upper-casing makes the test case-insensitive, so ".GeoJson" matches; a path without an
    // extension gives an empty string.
    const std::string extension = majuscules(fs::path(chemin).extension().string());
    if (extension == ".GEOJSON" || extension == ".JSON")
        return "GeoJSON";
    if (extension == ".GPKG")
        return "GPKG";
    if (extension == ".KML")
        return "KML";
    return {};
}

std::optional<std::string> ecrire_carte(const std::vector<t_entite>& entites, const std::string& chemin,
                                        std::string_view nom_pilote)
{
    preparer_gdal();
    GDALDriver* pilote = GetGDALDriverManager()->GetDriverByName(std::string(nom_pilote).c_str());
    // GDAL sets the DCAP_VECTOR and DCAP_CREATE metadata items only for drivers that have those
    // capabilities.
    if (pilote == nullptr || pilote->GetMetadataItem(GDAL_DCAP_VECTOR) == nullptr)
        return echec(chemin, "« " + std::string(nom_pilote) + " » n'est pas un pilote vectoriel de GDAL");
    if (pilote->GetMetadataItem(GDAL_DCAP_CREATE) == nullptr)
        return echec(chemin, "le pilote « " + std::string(nom_pilote) + " » ne sait pas créer de fichier");
    if (auto erreur = verifier_cible(chemin))
        return erreur;
    const fs::path temporaire = temporaire_a_cote(chemin);
    auto erreur = t_ecriture(chemin, *pilote).ecrire(entites, temporaire);
    if (!erreur)
        erreur = renommer(temporaire, chemin);
    // erreur comes either from the write or from the rename; in both cases whatever is still under
    // the temporary name is removed.
    if (erreur)
        effacer(temporaire);
    return erreur;
}
