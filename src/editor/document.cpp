/*
 * Implements the document that holds the loaded sector and runs every change made to it. Edits go
 * through `executer`: when undo is on it snapshots the lines a command may touch, runs the change,
 * rereads the whole text if asked, keeps a step in the history, then compacts the text buffer.
 * Loads, imports and free-form opens read lines with `charger_lignes` and end in
 * `montrer_chargement`, which resets the view, captions, section list, [INFO] texts and history,
 * then emits the signals the windows redraw from. A `t_occupation` guard marks the document busy,
 * and the end of a read is only announced once the outermost guard is gone. Loads and saves record
 * the file's fingerprint so that `change_sur_disque` can detect another program's write.
 */
#include "editor/document.h"

#include "sctfile/export_libre.h"

#include "editor/ajout_carte.h"
#include "editor/pointage_editeur.h"
#include "editor/portees.h"
#include "model/chaines.h"
#include "model/cp1252.h"
#include "model/fichier.h"
#include "model/marque_utf8.h"
#include "model/version.h"
#include "reglages/texte_qt.h"
#include "sctfile/couleurs_geo.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_secteur.h"
#include "sctfile/lecteur.h"
#include "sig/ecriture_carte.h"
#include "sig/entites_secteur.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// The save dialog's proposal after an import: the source's name with
// "-veltaro" added, beside it.
std::string nom_veltaro(const std::string& source)
{
    // Keeps every dot but the last in the base name: "/data/a.b.txt" gives
    // "/data/a.b-veltaro.txt", and "/data/paris" gives "/data/paris-veltaro.SCT".
    const QFileInfo f(QString::fromStdString(source));
    const QString suffixe = f.suffix().isEmpty() ? QStringLiteral("SCT") : f.suffix();
    return QDir::toNativeSeparators(f.dir().filePath(f.completeBaseName() + QStringLiteral("-veltaro.") + suffixe))
        .toStdString();
}

// The editor's caption after an import names the file it came from.
std::string suffixe_importe(const std::string& source)
{
    // `enregistrer` strips exactly this text from the end of the caption, so both must stay built
    // from the same function.
    return depuis_qt(QStringLiteral(" (importé de ") + QFileInfo(QString::fromStdString(source)).fileName() +
                     QLatin1Char(')'));
}

// One spelling per file, whichever way a dialog or an argument names it.
std::string meme_fichier_que(const std::string& chemin)
{
    std::error_code erreur;
    // Resolves "." and ".." and the existing part of the path, so two spellings of one file
    // compare equal; on an error the path is kept as given.
    const std::filesystem::path p = std::filesystem::weakly_canonical(chemin, erreur);
    return erreur ? chemin : p.string();
}

} // namespace

// The captions hold the program's name and "VISU" until the first load replaces them.
t_document::t_document(t_vue& vue, t_annulation annulation, t_index index, QObject* parent)
    : QObject(parent), vue_(vue), annulable_(annulation == t_annulation::avec),
      index_pendant_la_lecture_(index == t_index::pendant_la_lecture), titres_{std::string("Veltaro V") +
                                                                                   version_veltaro,
                                                                               "VISU"}
{
}

// Keeping the previous flag lets guards nest: an inner guard's end leaves the document busy.
t_document::t_occupation::t_occupation(t_document& document) : document_(document), avant_(document.occupe_)
{
    document_.occupe_ = true;
}

t_document::t_occupation::~t_occupation()
{
    document_.occupe_ = avant_;
    // Only the outermost guard announces the end, and it announces it before any deferred end of
    // read, so windows redraw before they show a read's report.
    if (avant_)
        return;
    emit document_.occupation_terminee();
    if (document_.lecture_a_annoncer_) {
        document_.lecture_a_annoncer_ = false;
        emit document_.lecture_terminee();
    }
}

void t_document::annoncer_fin_de_lecture()
{
    // While busy, the windows would show the read's report before they have
    // drawn what was read: the end of the read is told once the document is
    // free, after `occupation_terminee`.
    if (occupe_)
        lecture_a_annoncer_ = true;
    else
        emit lecture_terminee();
}

t_taches_lecture t_document::taches_de_lecture()
{
    // With the index built on demand, the read gets no side tasks and the first frame builds the
    // index and the maps.
    if (!index_pendant_la_lecture_)
        return {};
    // Only the index and `liste_geo` are touched on the second thread: the
    // read writes no [GEO] record meanwhile. The ground maps are read from
    // the text and the navaids, which the read no longer writes. Nothing
    // else reads the index or the maps until the read ends.
    return {.geo_lu = [this] { index_geo_.construire_maintenant(secteur_); },
            .tables_lues = [this] { regions_.regions(secteur_); }};
}

template <typename F> void t_document::executer(t_commande commande, F&& appliquer)
{
    // A snapshot is taken only when undo is on and the command names lines it may change;
    // otherwise no step is ever kept.
    std::optional<t_avant> avant;
    if (annulable_ && commande.portee)
        avant.emplace(secteur_, *commande.portee);
    std::optional<t_presentation> presentation;
    // Captions and sections are copied before `appliquer` runs, so the step holds them as they
    // were before the change.
    if (commande.presentation)
        presentation = t_presentation{titres_, sections_};
    // A change that reports nothing done leaves no step and triggers no reread or compaction, and
    // the snapshot is dropped.
    if (!appliquer())
        return;
    // Runs before `relire`, so it acts on the tables as they stand before the reread rebuilds
    // them.
    if (avant && commande.relire && commande.portee->lignes_seules)
        avant->ceder_tables(secteur_);
    if (commande.relire)
        relire();
    // The step is built after the change and any reread, from the sector as it now is.
    if (avant)
        noter(std::move(*avant), std::move(commande.nom), std::move(presentation), commande.fondre);
    // Compaction comes last, once the step has taken the lines it keeps.
    compacter_texte();
}

void t_document::compacter_texte()
{
    // Every rewritten line leaves its old bytes in the text's buffer. Once the
    // command is over, and the lines it changed taken for its step, a buffer
    // more than half dead is rewritten whole: each compaction follows at
    // least as many bytes written as it copies.
    secteur_.texte_secteur.compacter_si_creux();
}

void t_document::relire()
{
    // A reread after an edit shows no progress window.
    t_progression_muette progression;
    const t_resultat_lecture lecture = lire_secteur(secteur_, progression, coeurs_disponibles(), taches_de_lecture());
    regler_vue_apres_relecture(vue_, lecture);
    // Captions come from the read, but `sections_` is left as it was; only a load or a merge
    // rewrites that list.
    oublier_lignes_montrees();
    titres_ = lecture.titres;
    emit texte_recharge();
    emit erreurs_changees();
    emit titres_changes();
    emit secteur_relu();
    // Announced last, and deferred while the document is busy.
    annoncer_fin_de_lecture();
}

void t_document::noter(t_avant avant, std::string nom, std::optional<t_presentation> presentation, bool fondre)
{
    // The step pairs the snapshot with the sector after the change; `fondre` lets the history join
    // it to the previous step.
    t_pas pas = std::move(avant).pas(secteur_, std::move(nom));
    pas.presentation = std::move(presentation);
    historique_.ajouter(std::move(pas), fondre);
    historique_modifie();
}

void t_document::historique_modifie()
{
    emit historique_change();
    // `modifie_` caches the last state announced, so `etat_modifie` fires only when that state
    // flips, not on every step.
    if (historique_.modifie() != modifie_) {
        modifie_ = historique_.modifie();
        emit etat_modifie(modifie_);
    }
}

t_resultat_chargement t_document::charger(const std::string& chemin, t_progression& progression)
{
    // Cleared before the read, so even a file that cannot be read drops an import's proposed name.
    nom_propose_.clear();
    t_lecture_fichier fichier = lire_fichier(chemin, coeurs_disponibles());
    if (!fichier.erreur.empty())
        return {.reussi = false, .erreur = std::move(fichier.erreur), .lecture = {}, .lignes_source = {}};
    t_resultat_chargement r = charger(chemin, std::move(fichier.lignes), progression);
    // Saving writes back the mark the file opened with.
    secteur_.marque_utf8 = fichier.marque_utf8;
    return r;
}

t_resultat_chargement t_document::charger(const std::string& chemin, t_texte lignes, t_progression& progression)
{
    const t_occupation occupation = occuper();
    nom_propose_.clear();
    t_resultat_chargement r = charger_lignes(secteur_, chemin, std::move(lignes), progression, taches_de_lecture());
    // A load drops all import state, and `true` counts the loaded text as saved, so the document
    // starts unmodified.
    noter_fichier(chemin);
    suffixe_import_.clear();
    source_libre_.reset();
    source_import_ = {};
    montrer_chargement(r, r.lecture.titres, true);
    return r;
}

t_resultat_chargement t_document::ouvrir_libre(const std::string& chemin, t_progression& progression)
{
    const t_occupation occupation = occuper();
    nom_propose_.clear();
    t_octets_fichier f = lire_octets_fichier(chemin, t_utf16::accepte);
    if (!f.erreur.empty()) {
        t_resultat_chargement r;
        r.erreur = std::move(f.erreur);
        return r;
    }
    // The bytes are copied before the import takes them, because the free-form source keeps the
    // original bytes for byte-for-byte saving.
    std::string octets = f.octets;
    t_import import = importer_secteur(std::move(f.octets));
    t_source_import source_import{std::move(import.rapport.lignes), import.lignes_source};
    t_source_libre source{std::move(octets), import.texte, std::move(import.lignes_source)};
    t_resultat_chargement r =
        charger_lignes(secteur_, chemin, std::move(import.texte), progression, taches_de_lecture());
    // On failure the file is not noted and the previous free-form and import sources stay as they
    // were.
    if (!r.reussi)
        return r;
    noter_fichier(chemin);
    source_libre_ = std::move(source);
    source_import_ = std::move(source_import);
    suffixe_import_ = " (format libre)";
    // Only the sector caption gains " (format libre)"; the radar caption is the one read, and the
    // document starts unmodified.
    montrer_chargement(r, {r.lecture.titres.secteur + suffixe_import_, r.lecture.titres.radar}, true);
    return r;
}

t_resultat_chargement t_document::importer(const std::string& chemin, t_texte lignes, t_progression& progression,
                                           t_source_import source)
{
    const t_occupation occupation = occuper();
    source_libre_.reset();
    t_resultat_chargement r = charger_lignes(secteur_, chemin, std::move(lignes), progression, taches_de_lecture());
    if (!r.reussi)
        return r;
    source_import_ = std::move(source);
    // No fingerprint is kept for the source, so `change_sur_disque` never reports on it; it is not
    // the file a save goes to.
    fichier_lu_.reset();
    nom_propose_ = nom_veltaro(chemin);
    suffixe_import_ = suffixe_importe(chemin);
    // The imported text is in no Veltaro file yet.
    montrer_chargement(r, {r.lecture.titres.secteur + suffixe_import_, r.lecture.titres.radar}, false);
    return r;
}

void t_document::montrer_chargement(const t_resultat_chargement& r, t_titres titres, bool enregistre)
{
    regler_vue_apres_lecture(vue_, r.lecture);
    oublier_lignes_montrees();
    titres_ = std::move(titres);
    sections_ = secteur_.sections_trouvees;
    // Copies as many values as `textes_info_` holds, from the start of the sector's [INFO] values.
    std::copy_n(secteur_.info.begin(), textes_info_.size(), textes_info_.begin());
    historique_.vider();
    // With the saved point forgotten, the history reports the sector as modified until it is
    // saved.
    if (!enregistre)
        historique_.oublier_enregistrement();
    emit texte_recharge();
    // Zero means no name of the previous list was kept.
    emit sections_changees(0);
    emit erreurs_changees();
    emit titres_changes();
    emit infos_changees();
    historique_modifie();
    emit secteur_relu();
    annoncer_fin_de_lecture();
}

t_resultat_fusion t_document::fusionner(const std::string& chemin, t_progression& progression)
{
    // A free-form sector keeps its own lines, so its merge only adds lines.
    if (source_libre_)
        return fusionner_en_place(chemin, progression);
    const t_occupation occupation = occuper();
    t_resultat_fusion r;
    // A merge rewrites every line: the step keeps the whole sector before it.
    executer({.portee = t_portee{.premiere = 0, .nombre = t_portee::tout, .tables = true},
              .nom = "fusion",
              .presentation = true},
             [&] {
                 r = fusionner_secteur(secteur_, textes_info_, chemin, sections_, progression);
                 if (!r.reussi)
                     return false;
                 // The count is taken before the append, so the signal tells the list which names
                 // are old.
                 const std::size_t gardees = sections_.size();
                 sections_.insert(sections_.end(), r.nouvelles_sections.begin(), r.nouvelles_sections.end());
                 titres_.secteur = r.titre_secteur;
                 emit sections_changees(gardees);
                 emit titres_changes();
                 return true;
             });
    // Emitted after `executer`, so the step is already kept; a failed merge emits none of these
    // and keeps no step.
    if (r.reussi) {
        emit texte_recharge();
        emit erreurs_changees();
        annoncer_fin_de_lecture();
    }
    return r;
}

t_resultat_fusion t_document::fusionner_en_place(const std::string& chemin, t_progression& progression)
{
    const t_occupation occupation = occuper();
    t_resultat_fusion r;
    t_octets_fichier f = lire_octets_fichier(chemin, t_utf16::accepte);
    if (!f.erreur.empty()) {
        r.erreur = std::move(f.erreur);
        return r;
    }
    // The other file read as a load reads it (a free-form one through the
    // import); its new elements' lines go at the end of their sections.
    // The merge is told on a copy: the sector's tables stay as they are for
    // the step that undoes it.
    t_secteur copie = secteur_;
    const t_texte nouvelles = lignes_nouvelles(copie, importer_fichier(std::move(f.octets)).texte, progression);
    // `ajouter_lignes` keeps its own step and rereads the text; when nothing is new it keeps no
    // step.
    ajouter_lignes(nouvelles, "fusion");
    r.reussi = true;
    // The merge leaves the caption unchanged, so the current one is returned.
    r.titre_secteur = titres_.secteur;
    return r;
}

std::optional<std::string> t_document::enregistrer(const std::string& chemin)
{
    // On failure the document is left as it was. The UTF-8 mark is written only if the file had
    // one.
    if (auto erreur = enregistrer_lignes(secteur_.texte_secteur, chemin, secteur_.marque_utf8 ? marque_utf8 : ""))
        return erreur;
    secteur_.fichier_secteur = chemin;
    noter_fichier(chemin);
    nom_propose_.clear();
    // After a plain save the sector is no longer tied to the free-form file it came from.
    source_libre_.reset();
    if (!suffixe_import_.empty()) {
        std::string& titre = titres_.secteur;
        // "LFFF (importé de paris.txt)" becomes "LFFF"; a caption that no longer ends with the
        // suffix is kept whole.
        if (titre.ends_with(suffixe_import_))
            titre.erase(titre.size() - suffixe_import_.size());
        suffixe_import_.clear();
        emit titres_changes();
    }
    // The current history position becomes the saved one, so `modifie()` turns false.
    historique_.noter_enregistre();
    historique_modifie();
    return std::nullopt;
}

void t_document::noter_fichier(const std::string& chemin)
{
    // Reset first, so a file whose fingerprint cannot be taken leaves no record and
    // `change_sur_disque` answers false for it.
    fichier_lu_.reset();
    if (auto empreinte = empreinte_fichier(chemin))
        fichier_lu_.emplace(meme_fichier_que(chemin), *empreinte);
}

bool t_document::change_sur_disque(const std::string& chemin)
{
    // False when no file is recorded or `chemin` names another file; only then are the
    // fingerprints compared.
    return fichier_lu_ && fichier_lu_->first == meme_fichier_que(chemin) && fichier_change(chemin, fichier_lu_->second);
}

std::optional<std::string> t_document::enregistrer_libre(const std::string& chemin)
{
    // Every save compares with the file as it was opened: a line edited,
    // saved, then undone comes back as the file first wrote it.
    if (auto erreur = enregistrer_format_libre(secteur_, *source_libre_, chemin))
        return erreur;
    secteur_.fichier_secteur = chemin;
    noter_fichier(chemin);
    historique_.noter_enregistre();
    historique_modifie();
    return std::nullopt;
}

std::vector<std::int32_t> t_document::lignes_du_fichier() const
{
    // A free-form sector maps its lines through the source; an unsaved import uses the source
    // lines the import recorded.
    if (source_libre_)
        return lignes_apres_retour(secteur_, *source_libre_);
    if (!suffixe_import_.empty())
        return source_import_.lignes_source;
    return {};
}

std::optional<std::string> t_document::exporter(const std::string& chemin) const
{
    // A free-form sector reuses its own bytes where unedited; any other sector is converted whole.
    if (source_libre_)
        return enregistrer_format_libre(secteur_, *source_libre_, chemin);
    return enregistrer_octets(exporter_format_libre(secteur_), chemin);
}

void t_document::ajouter_carte(const t_texte& carte)
{
    ajouter_lignes(carte, "ajout carte SIG");
}

void t_document::ajouter_lignes(const t_texte& lignes, std::string nom)
{
    // Prepared before `executer` because the first insertion point sets the start of the step's
    // scope, which runs to the end of the text.
    const t_ajout_carte ajout = preparer_ajout_carte(secteur_.texte_secteur, lignes);
    executer(
        {.portee = lignes_puis_relecture(ajout.premiere(), t_portee::tout),
         .nom = std::move(nom),
         .relire = true,
         .presentation = true},
        [&] {
            appliquer_ajout_carte(secteur_.texte_secteur, ajout);
            // A section the text lacked is listed at the end.
            const std::size_t gardees = sections_.size();
            for (std::string& section : noms_des_sections(lignes))
                if (std::ranges::none_of(sections_, [&](const std::string& a) { return egal_sans_casse(a, section); }))
                    sections_.push_back(std::move(section));
            if (sections_.size() != gardees)
                emit sections_changees(gardees);
            // With no insertion the command keeps no step and does not reread.
            return !ajout.insertions.empty();
        });
}

std::optional<std::string> t_document::exporter_carte(const std::string& chemin, std::string_view pilote,
                                                      const t_parametres& parametres)
{
    const t_source_carte source{secteur_, regions_.regions(secteur_), parametres,
                                [](std::int32_t ligne) { return ligne; }};
    return ecrire_carte(entites_du_secteur(source), chemin, pilote);
}

void t_document::modifier(const t_selection& etat, const t_modification& m)
{
    executer(
        {portee_modification(etat, m), nom_pas("modification", code_de(etat.section_courante)), m.relire, m.relire},
        [&] {
            appliquer_modification(secteur_, etat, m);
            // Emitted inside the change, before any reread, for the one line rewritten.
            emit lignes_changees(m.index_ligne, 1);
            return true;
        });
}

void t_document::modifier_et_renommer(const t_selection& etat, const t_modification& m, const t_renommage& r)
{
    // The lines naming the point may lie anywhere after it or before it.
    const std::size_t premiere = std::min(m.index_ligne, r.lignes.empty() ? m.index_ligne : r.lignes.front());
    executer({.portee = lignes_puis_relecture(premiere, t_portee::tout),
              .nom = nom_pas("modification", code_de(etat.section_courante)),
              .relire = true,
              .presentation = true},
             [&] {
                 secteur_.texte_secteur.remplacer(m.index_ligne, m.ligne);
                 renommer_lignes(secteur_, r);
                 return true;
             });
}

void t_document::ajouter(const t_ajout& a, int code)
{
    executer({.portee = portee_ajout(secteur_.texte_secteur, a),
              .nom = nom_pas("ajout", code),
              .relire = true,
              .presentation = true},
             [&] {
                 appliquer_ajout(secteur_.texte_secteur, a);
                 return true;
             });
}

void t_document::supprimer(const t_suppression& r, int code)
{
    executer(
        {.portee = portee_suppression(r), .nom = nom_pas("suppression", code), .relire = true, .presentation = true},
        [&] {
            appliquer_suppression(secteur_.texte_secteur, r);
            return true;
        });
}

std::optional<std::string> t_document::editer_sol(const t_edition_sol& e)
{
    const t_retouche_sol r = preparer_edition_sol(secteur_, regions_.regions(secteur_), e);
    if (r.refus)
        return r.refus;
    executer(
        {.portee = lignes_puis_relecture(r.premiere, r.nombre), .nom = r.nom, .relire = true, .presentation = true},
        [&] {
            appliquer_retouche_sol(secteur_.texte_secteur, r);
            return true;
        });
    return std::nullopt;
}

void t_document::ecrire_info(std::size_t k, std::string texte)
{
    // No reread and no captions kept; `fondre` joins successive keystrokes in one value into one
    // step.
    executer({.portee = portee_info(secteur_, k), .nom = "modification INFO", .fondre = true}, [&] {
        const auto i = ecrire_valeur_info(secteur_.texte_secteur, secteur_.info_lignes, k, texte);
        noter_info(k, texte, i.has_value());
        // A value without a line in the text signals no line and only updates the displayed text.
        if (i)
            emit lignes_changees(*i, 1);
        emit infos_changees();
        return true;
    });
}

void t_document::placer_controleur(const t_texte_coord& position)
{
    const auto ecrire = [this](std::size_t k, const std::string& texte) {
        const auto i = ecrire_valeur_info(secteur_.texte_secteur, secteur_.info_lignes, k, texte);
        noter_info(k, texte, i.has_value());
        if (i)
            emit lignes_changees(*i, 1);
    };
    // Both lines undo as one.
    executer({.portee = portee_controleur(secteur_), .nom = "position du contrôle"_cp1252}, [&] {
        // Values 3 and 4 take the latitude and the longitude, inside one command so they share one
        // step.
        ecrire(3, position.lat);
        ecrire(4, position.lon);
        emit infos_changees();
        return true;
    });
}

std::optional<std::size_t> t_document::changer_nature(std::string_view ancienne, const t_choix_nature& choix,
                                                      t_progression& progression)
{
    const t_occupation occupation = occuper();
    std::optional<std::size_t> changees;
    // The lines of one nature may lie all over the text.
    executer({.portee = t_portee{.premiere = 0, .nombre = t_portee::tout, .tables = true}, .nom = "nature GEO"}, [&] {
        changees = changer_nature_geo(secteur_, ancienne, choix, progression);
        // The whole text is signalled only when a line changed, yet a step is kept even when none
        // did.
        if (changees && *changees > 0)
            emit lignes_changees(0, secteur_.texte_secteur.size());
        return true;
    });
    return changees;
}

void t_document::colorer_detail(std::size_t k, std::string valeur)
{
    // An index beyond the details is ignored. Nothing is signalled: the colour shows at
    // `appliquer_details`.
    if (k >= secteur_.liste_detail.size())
        return;
    secteur_.liste_detail[k].valeur = std::move(valeur);
}

void t_document::regler_details(std::vector<t_define> details)
{
    secteur_.liste_detail = std::move(details);
}

void t_document::appliquer_details()
{
    rafraichir_couleurs_geo(secteur_);
    emit couleurs_changees();
}

void t_document::regler_distance_visu(std::int32_t distance)
{
    secteur_.controleur.distance_visu = distance;
    // The radar caption is recomputed from the sector, which now holds the new range.
    titres_.radar = titre_radar(secteur_);
    emit titres_changes();
}

void t_document::oublier_lignes_montrees()
{
    // The tables were read anew: the places the selection kept of its lines
    // may name others now. The window chooses them again.
    selection_.segment_choisi = false;
    selection_.lignes_geo_affichees.vider();
}

bool t_document::annuler()
{
    return montrer_pas(historique_.annuler(secteur_));
}

bool t_document::retablir()
{
    return montrer_pas(historique_.retablir(secteur_));
}

bool t_document::montrer_pas(t_pas* pas)
{
    // A null step means there was nothing to undo or redo.
    if (pas == nullptr)
        return false;
    compacter_texte();
    if (pas->presentation) {
        // The step's captions and sections swap with the current ones, so applying it the other
        // way later restores these.
        t_presentation ici{std::move(titres_), std::move(sections_)};
        titres_ = std::move(pas->presentation->titres);
        sections_ = std::move(pas->presentation->sections);
        pas->presentation = std::move(ici);
        emit titres_changes();
        emit sections_changees(0);
    }
    // The restored text may hold other [INFO] values, so they are read back from their lines.
    lire_infos_du_texte();
    emit texte_recharge();
    emit erreurs_changees();
    emit infos_changees();
    historique_modifie();
    emit pas_applique(pas->premiere_ligne());
    return true;
}

void t_document::lire_infos_du_texte()
{
    const t_secteur& s = secteur_;
    for (std::size_t k = 0; k < textes_info_.size(); ++k) {
        // Line numbers are 1-based: `info_lignes[k]` = 5 reads text line index 4; 0 or a number
        // past the end means the value has no line, and the sector's stored value is shown.
        const std::int32_t ligne = s.info_lignes[k];
        if (ligne > 0 && static_cast<std::size_t>(ligne) <= s.texte_secteur.size())
            noter_info(k, s.texte_secteur[static_cast<std::size_t>(ligne - 1)], true);
        else
            noter_info(k, s.info[k], false);
    }
}

void t_document::noter_info(std::size_t k, std::string_view texte, bool dans_le_texte)
{
    // After an undo most values are what they were: compared, not copied.
    const auto poser = [texte](std::string& valeur) {
        // Assigns only on a difference, so unchanged values keep their buffers.
        if (valeur != texte)
            valeur.assign(texte);
    };
    // `at` throws for an index past the [INFO] texts.
    poser(textes_info_.at(k));
    // The sector's values are those of its text, as the next read finds them.
    if (!dans_le_texte)
        return;
    poser(secteur_.info[k]);
    // The first entry of `liste_info`, when there is one, is kept in step with the sector's
    // values.
    if (!secteur_.liste_info.empty())
        poser(secteur_.liste_info.front()[k]);
}
