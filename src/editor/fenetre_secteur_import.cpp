/*
 * Detects and imports sector files in a free, space-separated format. A load offers the import
 * when the file reads without error and semble_format_libre accepts its lines. The import converts
 * the raw bytes to sector text and loads it through the normal loading path. It then marks the
 * result as unsaved and proposes a "-veltaro" name beside the source for the first save. A report
 * is shown when the conversion did not understand everything or replaced characters.
 */
#include "editor/fenetre_secteur.h"

#include "app/fenetre_message.h"
#include "app/fenetres.h"
#include "app/interactions.h"
#include "app/programme.h"
#include "model/fichier.h"
#include "reglages/texte_qt.h"
#include "sctfile/chargement.h"
#include "sctfile/import_detection.h"
#include "sctfile/import_secteur.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The save dialog's proposal: the source's name with "-veltaro" added.
QString nom_veltaro(const QString& source)
{
    const QFileInfo f(source);
    const QString suffixe = f.suffix().isEmpty() ? QStringLiteral("SCT") : f.suffix();
    // For example, "zone.txt" becomes "zone-veltaro.txt" and "a.b.sct" becomes "a.b-veltaro.sct",
    // while a name with no suffix gets ".SCT".
    return QDir::toNativeSeparators(f.dir().filePath(f.completeBaseName() + QStringLiteral("-veltaro.") + suffixe));
}

} // namespace

void TForm_secteur::importer_secteur()
{
    if (!peut_quitter())
        return;
    if (const auto chemin = choisir_secteur())
        importer(*chemin);
}

bool TForm_secteur::proposer_import(const std::string& chemin)
{
    const t_lecture_fichier f = lire_fichier(chemin);
    // A file that cannot be read, or is not judged free format, goes on to the normal load, which
    // reports its own errors.
    if (!f.erreur.empty() || !semble_format_libre(f.lignes))
        return false;
    switch (interactions_.demander(
        this, QStringLiteral("Ce fichier semble être au format libre (séparé par des espaces). L'importer ?"))) {
    // Both "oui" and "annuler" return true, so the caller skips the normal load; only "non" lets
    // the file load as SCT.
    case t_reponse::oui: importer(chemin); return true;
    case t_reponse::non: return false;
    case t_reponse::annuler: return true;
    }
    return true;
}

void TForm_secteur::importer(const std::string& chemin)
{
    TForm_message& progression = *fenetres_.form_message;
    progression.montrer(QStringLiteral("import secteur en cours"));
    t_octets_fichier f = lire_octets_fichier(chemin);
    // The progress window is closed before the error message is shown.
    if (!f.erreur.empty()) {
        progression.fermer();
        interactions_.informer(this, QString::fromStdString(f.erreur));
        return;
    }
    t_import import = ::importer_secteur(std::move(f.octets));
    // The converted text is loaded as if read from chemin. montrer_chargement clears the history,
    // and the title it sets is then extended with the source's file name.
    const t_resultat_chargement r = charger_lignes(programme_.secteur, chemin, std::move(import.texte), progression);
    progression.fermer();
    const QString source = QString::fromStdString(chemin);
    montrer_chargement(r);
    setWindowTitle(vers_qt(r.lecture.titres.secteur) + QStringLiteral(" (importé de ") + QFileInfo(source).fileName() +
                   QStringLiteral(")"));
    // The imported text is in no Veltaro file yet.
    historique.oublier_enregistrement();
    montrer_menu_edition();
    // enregistrer_secteur offers this name until a save or another load clears it.
    nom_propose_ = nom_veltaro(source);
    const t_rapport_import& rapport = import.rapport;
    // Carriage returns in the report become newlines for the message box, as they do for read
    // reports.
    if (!rapport.tout_compris() || rapport.caracteres_remplaces > 0)
        interactions_.informer(
            this, QStringLiteral("Import de ") + source + QStringLiteral(" :\n") +
                      vers_qt(texte_rapport_import(rapport)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}
