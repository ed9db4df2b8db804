/*
 * Adds a menu entry that writes the loaded sector in free format to a file the user picks, with a
 * proposed name beside the sector's own file. Nothing happens without a loaded sector or when the
 * dialog is cancelled, and an export error is shown as a message.
 */
#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/programme.h"
#include "reglages/texte_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// The file beside the sector's, named after it: LFMM.sct gives LFMM-libre.sct.
QString nom_libre(const std::string& fichier_secteur, const QString& dossier_depart)
{
    // A sector with no file name gets the secteurs folder under the starting folder.
    if (fichier_secteur.empty())
        return dossier_depart + QDir::separator() + QStringLiteral("secteurs") + QDir::separator() +
               QStringLiteral("secteur-libre.sct");
    const QFileInfo source(QString::fromStdString(fichier_secteur));
    // completeBaseName drops only the last suffix, so a.b.sct gives a.b-libre.sct.
    return source.absolutePath() + QDir::separator() + source.completeBaseName() + QStringLiteral("-libre.sct");
}

} // namespace

void TForm_secteur::construire_menu_export()
{
    exporterlibre1 =
        fichier1->addAction(QStringLiteral("exporter au format libre"), this, &TForm_secteur::exporter_secteur_libre);
    exporterlibre1->setObjectName(QStringLiteral("exporterlibre1"));
}

void TForm_secteur::exporter_secteur_libre()
{
    if (!document_.secteur().secteur_charge)
        return;
    const auto chemin = interactions_.fichier_a_enregistrer(
        this, nom_libre(document_.secteur().fichier_secteur, programme_.dossier_depart),
        QStringLiteral("FICHIER SCT (*.SCT *.sct)"), QStringLiteral("SCT"));
    if (!chemin)
        return;
    if (const auto erreur = document_.exporter(vers_chemin(QDir::toNativeSeparators(*chemin))))
        interactions_.informer(this, QString::fromStdString(*erreur));
}
