/*
 * Adds import and export of GIS maps to the File menu. An import reads the chosen map with
 * importer_carte while a progress message is shown; its text is added to the loaded sector or,
 * with no sector loaded, imported as a new one, and the import report is then shown and kept. An
 * export needs a loaded sector, proposes a .geojson beside the sector's file and takes the writing
 * driver from the chosen file's extension.
 */
#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/communes/fenetre_message.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/programme.h"
#include "reglages/texte_qt.h"
#include "sig/ecriture_carte.h"
#include "sig/import_carte.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// The last entry lets any file be tried; importer_carte reports what it cannot read.
const QString filtre_cartes = QStringLiteral(
    "cartes SIG (*.geojson *.json *.gpkg *.kml *.shp *.osm *.pbf *.gml *.gpx *.csv);;tous les fichiers (*)");

// Beside the sector's file, named after it: LFMM.sct gives LFMM.geojson.
QString nom_carte(const std::string& fichier_secteur, const QString& dossier_depart)
{
    // With no sector file, secteur.geojson in the starting folder is proposed.
    if (fichier_secteur.empty())
        return dossier_depart + QDir::separator() + QStringLiteral("secteur.geojson");
    const QFileInfo source(QString::fromStdString(fichier_secteur));
    return source.absolutePath() + QDir::separator() + source.completeBaseName() + QStringLiteral(".geojson");
}

} // namespace

void TForm_secteur::construire_menu_sig()
{
    importercartesig1 =
        fichier1->addAction(QStringLiteral("importer une carte SIG..."), this, &TForm_secteur::importer_carte_sig);
    importercartesig1->setObjectName(QStringLiteral("importercartesig1"));
    exportercartesig1 =
        fichier1->addAction(QStringLiteral("exporter une carte SIG..."), this, &TForm_secteur::exporter_carte_sig);
    exportercartesig1->setObjectName(QStringLiteral("exportercartesig1"));
}

void TForm_secteur::importer_carte_sig()
{
    const auto choisi = interactions_.fichier_a_ouvrir(this, programme_.dossier_ouverture, filtre_cartes);
    if (!choisi)
        return;
    const std::string chemin = vers_chemin(QDir::toNativeSeparators(*choisi));
    TForm_message& progression = dialogues_.message;
    progression.montrer(QStringLiteral("import carte SIG en cours"));
    t_import_carte carte = importer_carte(chemin, {});
    // The progress message is closed before the error is shown, and no report is kept.
    if (!carte.erreur.empty()) {
        progression.fermer();
        interactions_.informer(this, QString::fromStdString(carte.erreur));
        return;
    }
    // A loaded sector receives the map's text; otherwise the map becomes the sector, with its path
    // as the file name passed on.
    if (document_.secteur().secteur_charge)
        document_.ajouter_carte(carte.import.texte);
    else
        document_.importer(chemin, std::move(carte.import.texte), progression);
    progression.fermer();
    rapporter_import(chemin, carte.import.rapport);
}

void TForm_secteur::exporter_carte_sig()
{
    if (!document_.secteur().secteur_charge)
        return;
    const auto choisi = interactions_.fichier_a_enregistrer(
        this, nom_carte(document_.secteur().fichier_secteur, programme_.dossier_depart),
        QStringLiteral("GeoJSON (*.geojson);;GeoPackage (*.gpkg);;KML (*.kml)"), QStringLiteral("geojson"));
    if (!choisi)
        return;
    const std::string chemin = vers_chemin(QDir::toNativeSeparators(*choisi));
    const std::string pilote = pilote_de_l_extension(chemin);
    // An extension with no driver is refused before anything is written.
    if (pilote.empty()) {
        interactions_.informer(this, QStringLiteral("Le format de la carte se choisit par son extension : .geojson, "
                                                    ".gpkg ou .kml."));
        return;
    }
    // Only a failure returns an error text; success shows nothing.
    if (const auto erreur = document_.exporter_carte(chemin, pilote, programme_.parametres))
        interactions_.informer(this, QString::fromStdString(*erreur));
}
