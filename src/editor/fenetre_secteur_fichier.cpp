/*
 * Handles the sector window's file commands: choosing, loading, merging and saving a SCT sector,
 * and quitting. Both a load and an import end in montrer_chargement, which rebuilds the text
 * model, section list, error lines, titles, info boxes and radar, and clears the undo history. A
 * merge instead records one undo step that keeps the whole sector and the window state from before
 * it. Load, import and quit first go through peut_quitter, which asks whether to save when the
 * history differs from its saved position. The folder of the last chosen file is kept in
 * programme_ for the next open dialog.
 */
#include "editor/fenetre_secteur.h"

#include "app/fenetre_message.h"
#include "app/fenetres.h"
#include "app/interactions.h"
#include "app/programme.h"
#include "editor/modele_texte.h"
#include "model/fichier.h"
#include "radar/fenetre_radar.h"
#include "reglages/texte_qt.h"
#include "sctfile/chargement.h"
#include "sctfile/fusion.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Linux file names are case-sensitive: the lower-case extension is offered too.
const QString filtre_sct = QStringLiteral("FICHIER SCT (*.SCT *.sct)");

// The core's own messages (file errors) are UTF-8, like the paths they name.
QString message_systeme(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// The read's report separates its lines with a lone carriage return.
QString rapport_lecture(const std::string& message_erreurs)
{
    return vers_qt(message_erreurs).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Gives the absolute folder of a chosen file, with native separators; it is stored as the start
// folder of the next open dialog.
QString dossier_de(const QString& chemin)
{
    return QDir::toNativeSeparators(QFileInfo(chemin).absolutePath());
}

} // namespace

std::optional<std::string> TForm_secteur::choisir_secteur()
{
    // The section list is refilled with code_aucune before the dialog opens. The remembered folder
    // changes only when a file is chosen; a cancel returns nothing.
    remplir_liste(code_aucune);
    const auto chemin = interactions_.fichier_a_ouvrir(this, programme_.dossier_ouverture, filtre_sct);
    if (!chemin)
        return std::nullopt;
    programme_.dossier_ouverture = dossier_de(*chemin);
    return vers_chemin(QDir::toNativeSeparators(*chemin));
}

void TForm_secteur::charger_secteur()
{
    if (!peut_quitter())
        return;
    const auto chemin = choisir_secteur();
    // proposer_import returns true when it has dealt with the file itself, either by importing it
    // or by cancelling, and the normal SCT load is then skipped.
    if (!chemin || proposer_import(*chemin))
        return;
    TForm_message& progression = *fenetres_.form_message;
    progression.montrer(QStringLiteral("chargement secteur en cours"));
    const t_resultat_chargement r = ::charger_secteur(programme_.secteur, *chemin, progression);
    progression.fermer();
    // A loaded file has a name of its own, so any "-veltaro" proposal left by an earlier import is
    // dropped and saving falls back to the sectors folder.
    nom_propose_.clear();
    montrer_chargement(r);
}

void TForm_secteur::montrer_chargement(const t_resultat_chargement& r)
{
    t_programme& p = programme_;
    // On failure only the error is shown: the views, titles and history are left as they were.
    if (!r.reussi) {
        interactions_.informer(this, message_systeme(r.erreur));
        return;
    }
    regler_vue_apres_lecture(p.vue, r.lecture);
    modele_texte_->recharger();
    ListBox4->clear();
    for (const std::string& nom : p.secteur.sections_trouvees)
        ListBox4->addItem(vers_qt(nom));
    montrer_lignes_erreur();
    setWindowTitle(vers_qt(r.lecture.titres.secteur));
    fenetres_.form1->setWindowTitle(vers_qt(r.lecture.titres.radar));
    montrer_infos();
    // The history is cleared with its saved mark at position 0, so the sector does not count as
    // modified right after a load.
    vider_historique();
    redessiner_radar();
    montrer_erreurs_lecture();
}

void TForm_secteur::ajouter_secteur()
{
    const auto chemin = choisir_secteur();
    if (!chemin)
        return;
    t_programme& p = programme_;
    // The sections already listed are passed to the merge, which returns only the names it adds;
    // these are appended below the existing ones.
    std::vector<std::string> sections_affichees;
    for (int i = 0; i < ListBox4->count(); ++i)
        sections_affichees.push_back(depuis_qt(ListBox4->item(i)->text()));

    // A merge rewrites every line: the step keeps the whole sector before it.
    t_avant avant(p.secteur, {0, t_portee::tout, true, std::nullopt});
    // Captures both window titles and the section list before the merge. They are stored in the
    // step so that an undo can put them back.
    std::vector<std::string> fenetre = etat_fenetre();
    TForm_message& progression = *fenetres_.form_message;
    progression.montrer(QStringLiteral("ajout secteur en cours"));
    const t_resultat_fusion r = fusionner_secteur(p.secteur, textes_info(), *chemin, sections_affichees, progression);
    progression.fermer();
    // On failure no step is recorded and the snapshot in avant is dropped.
    if (!r.reussi) {
        interactions_.informer(this, message_systeme(r.erreur));
        return;
    }
    for (const std::string& nom : r.nouvelles_sections)
        ListBox4->addItem(vers_qt(nom));
    setWindowTitle(vers_qt(r.titre_secteur));
    noter_pas(std::move(avant), "fusion", std::move(fenetre));
    modele_texte_->recharger();
    montrer_lignes_erreur();
    montrer_erreurs_lecture();
}

bool TForm_secteur::enregistrer_secteur()
{
    t_programme& p = programme_;
    // Without a proposal left by an import, the dialog opens in the "secteurs" folder under
    // dossier_depart. After an import it proposes the "-veltaro" name beside the source.
    const QString dossier =
        nom_propose_.isEmpty() ? p.dossier_depart + QDir::separator() + QStringLiteral("secteurs") : nom_propose_;
    const auto chemin = interactions_.fichier_a_enregistrer(this, dossier, filtre_sct, QStringLiteral("SCT"));
    if (!chemin)
        return false;
    const std::string natif = vers_chemin(QDir::toNativeSeparators(*chemin));
    // On a write error the sector's file name and the history's saved mark stay unchanged, so the
    // sector still counts as modified.
    if (const auto erreur = enregistrer_lignes(p.secteur.texte_secteur, natif)) {
        interactions_.informer(this, message_systeme(*erreur));
        return false;
    }
    p.secteur.fichier_secteur = natif;
    nom_propose_.clear();
    // The current history position becomes the saved one, so secteur_modifie is false until the
    // next recorded step.
    noter_texte_enregistre();
    return true;
}

void TForm_secteur::quitter()
{
    if (!peut_quitter())
        return;
    t_programme& p = programme_;
    // A failed save of the parameters is only reported, and the program ends anyway.
    ecrire_parametres(p.fichier_params, p.parametres, p.secteur.liste_detail);
    if (const auto erreur = enregistrer_fichier_ini(p.fichier_params, vers_chemin(p.chemin_params)))
        interactions_.informer(this, message_systeme(*erreur));
    terminer(fenetres_);
}

bool TForm_secteur::peut_quitter()
{
    if (!secteur_modifie())
        return true;
    // "oui" allows leaving only if the save succeeds, so a cancelled save dialog keeps the window
    // open. The return after the switch covers any value outside the three answers.
    switch (interactions_.demander(this, QStringLiteral("Le secteur a été modifié. Voulez vous l'enregistrer ?"))) {
    case t_reponse::oui: return enregistrer_secteur();
    case t_reponse::non: return true;
    case t_reponse::annuler: return false;
    }
    return false;
}

bool TForm_secteur::secteur_modifie() const
{
    return historique.modifie();
}

void TForm_secteur::noter_texte_enregistre()
{
    historique.noter_enregistre();
}

void TForm_secteur::montrer_lignes_erreur()
{
    ListBox5->clear();
    QStringList lignes;
    for (const std::int32_t n : programme_.secteur.lignes_erreur)
        lignes.push_back(QString::number(n));
    ListBox5->addItems(lignes);
}

void TForm_secteur::montrer_erreurs_lecture()
{
    if (programme_.secteur.erreur_lecture)
        interactions_.informer(this, rapport_lecture(programme_.secteur.message_erreurs));
}

void TForm_secteur::montrer_infos()
{
    const auto boites = boites_info();
    // Box k shows info[k], so the boxes and the info entries are taken to match index for index.
    for (std::size_t k = 0; k < std::size(boites); ++k)
        boites[k]->setText(vers_qt(programme_.secteur.info[k]));
}
