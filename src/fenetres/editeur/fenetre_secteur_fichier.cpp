/*
 * Holds the file commands: load, open, merge, compare, save, save as and quit. Loading, opening,
 * importing and quitting first pass peut_quitter, which can save unsaved changes or stop the
 * command. A chosen file is first offered to the free-format import; otherwise it is read under a
 * progress window while the document is held busy. Saving writes free format over the sector's own
 * file or goes through save as, and both check that the file has not changed on disk before
 * writing over it.
 */
#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/communes/fenetre_message.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/programme.h"
#include "reglages/texte_qt.h"
#include "sctfile/chargement.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Linux file names are case-sensitive: the lower-case extension is offered too.
const QString filtre_sct = QStringLiteral("FICHIER SCT (*.SCT *.sct)");

// The core's own messages (file errors) are UTF-8, like the paths they name.
QString message_systeme(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// Gives the folder of a chosen file in native separators; it becomes the next folder the open
// dialog starts in.
QString dossier_de(const QString& chemin)
{
    return QDir::toNativeSeparators(QFileInfo(chemin).absolutePath());
}

} // namespace

// Leaves any open section before the file dialog appears.
std::optional<std::string> TForm_secteur::choisir_secteur()
{
    remplir_liste(code_aucune);
    return choisir_fichier_sct();
}

std::optional<std::string> TForm_secteur::choisir_fichier_sct()
{
    const auto chemin = interactions_.fichier_a_ouvrir(this, programme_.dossier_ouverture, filtre_sct);
    if (!chemin)
        return std::nullopt;
    // The folder is remembered only when a file was actually chosen.
    programme_.dossier_ouverture = dossier_de(*chemin);
    return vers_chemin(QDir::toNativeSeparators(*chemin));
}

void TForm_secteur::charger_secteur()
{
    if (!peut_quitter())
        return;
    if (const auto chemin = choisir_secteur())
        charger_fichier(*chemin);
}

void TForm_secteur::ouvrir_secteur(const std::string& chemin)
{
    if (!peut_quitter())
        return;
    remplir_liste(code_aucune);
    charger_fichier(chemin);
}

// proposer_import returning true means the file was imported or the user cancelled, and in both
// cases the plain load is skipped.
void TForm_secteur::charger_fichier(const std::string& chemin)
{
    if (proposer_import(chemin))
        return;
    // The document stays held until the function returns, which covers the load and the closing of
    // the progress window.
    const auto occupation = document_.occuper();
    TForm_message& progression = dialogues_.message;
    progression.montrer(QStringLiteral("chargement secteur en cours"));
    const t_resultat_chargement r = document_.charger(chemin, progression);
    // The progress window is closed before any message, and only a successful load is added to the
    // recent files.
    progression.fermer();
    if (!r.reussi)
        interactions_.informer(this, message_systeme(r.erreur));
    else
        noter_recent(chemin);
}

// Merging keeps the current sector and adds the chosen one to it, so unsaved changes are not
// checked and the file is not added to the recent files.
void TForm_secteur::ajouter_secteur()
{
    const auto chemin = choisir_secteur();
    if (!chemin)
        return;
    const auto occupation = document_.occuper();
    TForm_message& progression = dialogues_.message;
    progression.montrer(QStringLiteral("ajout secteur en cours"));
    const t_resultat_fusion r = document_.fusionner(*chemin, progression);
    progression.fermer();
    if (!r.reussi)
        interactions_.informer(this, message_systeme(r.erreur));
}

void TForm_secteur::comparer_avec()
{
    const auto chemin = choisir_fichier_sct();
    if (!chemin)
        return;
    // Read as a load would (a free-form file through the import), into a
    // sector of its own: the document is left as it is.
    auto autre = std::make_unique<t_secteur>();
    TForm_message& progression = dialogues_.message;
    progression.montrer(QStringLiteral("lecture secteur en cours"));
    const t_resultat_chargement r = charger_secteur_ou_importer(*autre, *chemin, progression);
    progression.fermer();
    if (!r.reussi) {
        interactions_.informer(this, message_systeme(r.erreur));
        return;
    }
    // The previous comparison is replaced only after a successful read.
    autre_secteur_ = std::move(autre);
    lignes_autre_fichier_ = r.lignes_source;
    autre_fichier_ = QFileInfo(QString::fromStdString(*chemin)).fileName();
    comparer();
}

// Returns true only when the sector was written. A free-format document is saved over its own
// file; any other goes through save as.
bool TForm_secteur::enregistrer_secteur()
{
    if (document_.format_libre()) {
        const std::string& chemin = document_.secteur().fichier_secteur;
        if (!peut_ecraser(chemin))
            return false;
        if (const auto erreur = document_.enregistrer_libre(chemin)) {
            interactions_.informer(this, message_systeme(*erreur));
            return false;
        }
        return true;
    }
    return enregistrer_sous();
}

bool TForm_secteur::peut_ecraser(const std::string& chemin)
{
    // Writing goes ahead when the file is unchanged on disk or the user answers yes; no and cancel
    // both stop it.
    return !document_.change_sur_disque(chemin) ||
           interactions_.demander(this, QStringLiteral("Le fichier a été modifié sur le disque depuis sa lecture. "
                                                       "L'écraser ?")) == t_reponse::oui;
}

bool TForm_secteur::enregistrer_sous()
{
    const std::string& propose = document_.nom_propose();
    // The proposed name is the dialog's starting path; without one, the dialog starts in the
    // secteurs folder.
    const QString dossier = propose.empty() ? programme_.dossier_depart + QDir::separator() + QStringLiteral("secteurs")
                                            : QString::fromStdString(propose);
    const auto chemin = interactions_.fichier_a_enregistrer(this, dossier, filtre_sct, QStringLiteral("SCT"));
    if (!chemin)
        return false;
    const std::string enregistre = vers_chemin(QDir::toNativeSeparators(*chemin));
    bool libre = false;
    // Only a free-format document is asked which format to use; any other document is written in
    // columns.
    if (document_.format_libre()) {
        switch (interactions_.demander(
            this, QStringLiteral("Enregistrer au format libre du fichier (OUI) ou en colonnes Veltaro (NON) ?"))) {
        case t_reponse::oui: libre = true; break;
        case t_reponse::non: break;
        case t_reponse::annuler: return false;
        }
    }
    if (!peut_ecraser(enregistre))
        return false;
    if (const auto erreur = libre ? document_.enregistrer_libre(enregistre) : document_.enregistrer(enregistre)) {
        interactions_.informer(this, message_systeme(*erreur));
        return false;
    }
    noter_recent(enregistre);
    return true;
}

void TForm_secteur::quitter()
{
    if (!peut_quitter())
        return;
    t_programme& p = programme_;
    // The parameters are written with the sector's detail list, and a failure to save them is
    // reported, but the end is still requested.
    ecrire_parametres(p.fichier_params, p.parametres, document_.secteur().liste_detail);
    if (const auto erreur = enregistrer_fichier_ini(p.fichier_params, vers_chemin(p.chemin_params)))
        interactions_.informer(this, message_systeme(*erreur));
    emit fin_demandee();
}

bool TForm_secteur::peut_quitter()
{
    if (!secteur_modifie())
        return true;
    switch (interactions_.demander(this, QStringLiteral("Le secteur a été modifié. Voulez vous l'enregistrer ?"))) {
    // Yes lets the caller continue only if the save succeeded.
    case t_reponse::oui: return enregistrer_secteur();
    case t_reponse::non: return true;
    case t_reponse::annuler: return false;
    }
    return false;
}
