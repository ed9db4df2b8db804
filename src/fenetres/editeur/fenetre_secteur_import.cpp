/*
 * Reads free-format sector files through the import. importer_secteur picks a file after
 * peut_quitter; proposer_import, which charger_fichier calls first, checks whether the file looks
 * free-format and offers to open it that way. importer reads the raw bytes, converts them, passes
 * the text and its report to the document under a progress window, and shows the report only when
 * something was not understood.
 */
#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/communes/fenetre_message.h"
#include "fenetres/communes/interactions.h"
#include "model/fichier.h"
#include "reglages/texte_qt.h"
#include "sctfile/import_detection.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_secteur.h"

void TForm_secteur::importer_secteur()
{
    if (!peut_quitter())
        return;
    if (const auto chemin = choisir_secteur())
        importer(*chemin);
}

bool TForm_secteur::proposer_import(const std::string& chemin)
{
    // A file in UTF-16 is offered too: only the import reads it.
    t_octets_fichier f = lire_octets_fichier(chemin, t_utf16::accepte);
    // A read error or a file that does not look free-format returns false, so the normal load goes
    // on. The bytes are converted to cp1252 before the check.
    if (!f.erreur.empty() || !semble_format_libre(t_texte::depuis_octets(vers_cp1252(std::move(f.octets)).octets)))
        return false;
    switch (interactions_.demander(
        this, QStringLiteral("Ce fichier semble être au format libre (séparé par des espaces). L'importer ?"))) {
    case t_reponse::oui: ouvrir_libre(chemin); return true;
    case t_reponse::non: return false;
    // Cancel also returns true, so the caller loads nothing.
    case t_reponse::annuler: return true;
    }
    return true;
}

void TForm_secteur::ouvrir_libre(const std::string& chemin)
{
    TForm_message& progression = dialogues_.message;
    progression.montrer(QStringLiteral("chargement secteur en cours"));
    const t_resultat_chargement r = document_.ouvrir_libre(chemin, progression);
    progression.fermer();
    if (!r.reussi)
        interactions_.informer(this, QString::fromStdString(r.erreur));
    else
        noter_recent(chemin);
}

void TForm_secteur::importer(const std::string& chemin)
{
    TForm_message& progression = dialogues_.message;
    progression.montrer(QStringLiteral("import secteur en cours"));
    t_octets_fichier f = lire_octets_fichier(chemin, t_utf16::accepte);
    if (!f.erreur.empty()) {
        // The progress window is closed before the error message is shown.
        progression.fermer();
        interactions_.informer(this, QString::fromStdString(f.erreur));
        return;
    }
    t_import import = ::importer_secteur(std::move(f.octets));
    document_.importer(chemin, std::move(import.texte), progression, {import.rapport.lignes, import.lignes_source});
    progression.fermer();
    const t_rapport_import& rapport = import.rapport;
    // The report is shown only when some lines were not understood or some characters were
    // replaced.
    if (!rapport.tout_compris() || rapport.caracteres_remplaces > 0)
        rapporter_import(chemin, rapport);
}
