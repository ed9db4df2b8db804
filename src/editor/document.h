#pragma once

// The loaded sector and what the program keeps beside it, in one object
// that runs every command that changes them.

#include "editor/ajout.h"
#include "editor/carte_sol_edition.h"
#include "editor/historique.h"
#include "editor/lignes_signalees.h"
#include "editor/modification.h"
#include "editor/nature_geo.h"
#include "editor/renommage.h"
#include "editor/selection_courante.h"
#include "editor/suppression.h"
#include "model/coord.h"
#include "model/fichier.h"
#include "model/progression.h"
#include "model/secteur.h"
#include "radar/cache_regions.h"
#include "radar/index_geo.h"
#include "radar/index_routes.h"
#include "radar/vue.h"
#include "reglages/parametres.h"
#include "sctfile/chargement.h"
#include "sctfile/ecrivain.h"
#include "sctfile/fusion.h"
#include "sctfile/retour_libre.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The document owns the sector, its history of changes, the two captions,
// the list of the sections found, the nine [INFO] texts and the name
// proposed for the next save. Every command takes what it may change,
// applies the change, reads the text again where the command needs it,
// keeps its step in the history, then says through its signals what
// changed; whoever shows the document listens and shows it again.
class t_document final : public QObject {
    Q_OBJECT
  public:
    // `t_annulation::sans`: no step is kept, for a user that never undoes
    // (veltaro-cli), so that no command pays for a copy of what it changes.
    enum class t_annulation { avec, sans };
    // `t_index::pendant_la_lecture`: every read builds the [GEO] index on its
    // second thread and reads the ground maps while it waits for the index,
    // for a user that draws the sector frame after frame (the radar window);
    // otherwise the first frame builds them.
    enum class t_index { pendant_la_lecture, a_la_demande };
    // `vue` follows the sector: each read centres it on the controller.
    explicit t_document(t_vue& vue, t_annulation annulation = t_annulation::avec,
                        t_index index = t_index::pendant_la_lecture, QObject* parent = nullptr);

    // The text and the elements change through the commands below.
    const t_secteur& secteur() const { return secteur_; }
    const t_historique& historique() const { return historique_; }
    // What the editor has selected and shows; whoever changes it says so
    // with `annoncer_selection`.
    t_selection& selection() { return selection_; }
    const t_selection& selection() const { return selection_; }
    // The [GEO] lines near a view, for whoever draws or points the sector.
    t_index_geo& index_geo() { return index_geo_; }
    // The route segments near a view, for whoever draws the sector.
    t_index_routes& index_routes() { return index_routes_; }
    // The ground maps of the sector, for whoever draws or points it.
    t_cache_regions& regions() { return regions_; }
    const t_titres& titres() const { return titres_; }
    // The names of the sections found, as the section list shows them.
    const std::vector<std::string>& sections() const { return sections_; }
    // The nine [INFO] values as last loaded, typed or undone; a merge writes
    // these, not the values the last read found.
    const t_textes_info& textes_info() const { return textes_info_; }
    // Where the save dialog starts after an import (never the source
    // itself); empty otherwise.
    const std::string& nom_propose() const { return nom_propose_; }
    // The sector differs from the one last loaded or saved.
    bool modifie() const { return historique_.modifie(); }
    // Per line of the text, the 1-based line of the user's file it stands
    // on, 0 for none (`ligne_de_la_source` reads it): for a sector edited in
    // its free form, the line that saving writes it on; for an import not
    // saved yet, the source line it was written from; empty otherwise.
    std::vector<std::int32_t> lignes_du_fichier() const;
    // What "erreur lignes" lists, numbered as the user's file.
    std::vector<t_ligne_signalee> lignes_signalees() const
    {
        return ::lignes_signalees(secteur_.lignes_erreur, source_import_);
    }
    // A load, an import, a merge or a nature change runs: its progress
    // window turns the event loop, and the tables are not whole yet. Its
    // end is told by the signals as any change.
    bool occupe() const { return occupe_; }
    // The document busy while the object lives: a window's command that
    // shows its progress window before the document's work starts.
    class t_occupation {
      public:
        explicit t_occupation(t_document& document);
        ~t_occupation();
        t_occupation(const t_occupation&) = delete;
        t_occupation& operator=(const t_occupation&) = delete;

      private:
        t_document& document_;
        bool avant_;
    };
    [[nodiscard]] t_occupation occuper() { return t_occupation(*this); }

    // "charger secteur": the file's text read into the sector. A file that
    // cannot be read changes nothing but the name proposed.
    t_resultat_chargement charger(const std::string& chemin, t_progression& progression);
    // The same once the file's lines are at hand.
    t_resultat_chargement charger(const std::string& chemin, t_texte lignes, t_progression& progression);
    // "importer secteur": the lines converted from a free-form file at
    // `chemin`, loaded as a load does, captioned with the source, modified
    // until saved, and a name beside the source proposed for the save.
    // `source`: the lines the import did not understand, and where each
    // line of the text comes from, for "erreur lignes".
    t_resultat_chargement importer(const std::string& chemin, t_texte lignes, t_progression& progression,
                                   t_source_import source = {});
    // "charger secteur" of a free-form file whose import the user accepted:
    // read through the import in memory and edited in place, its bytes kept
    // for the save; captioned as a load is, followed by " (format libre)",
    // and unmodified.
    t_resultat_chargement ouvrir_libre(const std::string& chemin, t_progression& progression);
    // The sector came from a free-form file and is saved in its form.
    bool format_libre() const { return source_libre_.has_value(); }
    // "enregistrer secteur" of such a sector: the file written back in its
    // own form (encoding, line ends, every line nobody edited since it was
    // opened byte for byte) to `chemin`, which becomes its file; the
    // failure's French message otherwise.
    std::optional<std::string> enregistrer_libre(const std::string& chemin);
    // "ajouter secteur": the file at `chemin` merged into the sector, which
    // is written again; one step.
    t_resultat_fusion fusionner(const std::string& chemin, t_progression& progression);
    // "enregistrer secteur": the text written to `chemin`, which becomes the
    // sector's file, and the caption no longer names a file it was imported
    // from nor the free form; the failure's French message otherwise.
    std::optional<std::string> enregistrer(const std::string& chemin);
    // Whether `chemin` is the file last loaded or saved and another program
    // has changed its bytes since: saving over it would lose that change.
    bool change_sur_disque(const std::string& chemin);
    // "exporter au format libre": the sector written to `chemin` in the free
    // form (a free-form sector's own lines where nobody edited them). Only
    // reads the document: neither its file nor its modified
    // state changes. The failure's French message otherwise.
    std::optional<std::string> exporter(const std::string& chemin) const;
    // "importer une carte SIG": the sections of the sector a map was made
    // into added to the sector's; one step.
    void ajouter_carte(const t_texte& carte);
    // "exporter une carte SIG": every element written as a map feature to
    // `chemin` with the GDAL driver `pilote`, in the colours of
    // `parametres`. Only reads the document. The failure's French message
    // otherwise.
    std::optional<std::string> exporter_carte(const std::string& chemin, std::string_view pilote,
                                              const t_parametres& parametres);

    // VALIDER in the three edit modes, on the element `etat` designates.
    void modifier(const t_selection& etat, const t_modification& m);
    // The same modification, renaming a point, with the lines `r` lists
    // naming the new name: one step, and the text read again.
    void modifier_et_renommer(const t_selection& etat, const t_modification& m, const t_renommage& r);
    void ajouter(const t_ajout& a, int code);
    void supprimer(const t_suppression& r, int code);
    // A change of the ground map: one step, the text read again. Its
    // refusal's French message otherwise, and nothing changed.
    std::optional<std::string> editer_sol(const t_edition_sol& e);
    // The text of [INFO] value `k` (0 to 8) typed: written into its line;
    // the keys typed one after the other in the same value undo as one.
    void ecrire_info(std::size_t k, std::string texte);
    // The controller position's two [INFO] values written at once, one step.
    void placer_controleur(const t_texte_coord& position);
    // Every GEO line of colour name `ancienne` given the chosen name; one
    // step. The number of lines changed, as `changer_nature_geo` says.
    std::optional<std::size_t> changer_nature(std::string_view ancienne, const t_choix_nature& choix,
                                              t_progression& progression);
    // Detail `k` of the settings given the colour text `valeur`; the [GEO]
    // lines it colours take it at `appliquer_details`. The file does not
    // change: no step.
    void colorer_detail(std::size_t k, std::string valeur);
    // The details the settings file names, read at start-up before any
    // sector; the [GEO] lines take them at the next read.
    void regler_details(std::vector<t_define> details);
    // Every [GEO] line coloured by a detail takes that detail's colour again.
    void appliquer_details();
    // The radar view's range, which the radar's caption names.
    void regler_distance_visu(std::int32_t distance);

    // "annuler" and "rétablir": false when there was no step to apply.
    bool annuler();
    bool retablir();

    // The selection, or what the view shows, changed.
    void annoncer_selection() { emit selection_changee(); }

  signals:
    // Lines rewritten in place, from `premiere` (0-based).
    void lignes_changees(std::size_t premiere, std::size_t nombre);
    // The whole text replaced, or lines added or removed.
    void texte_recharge();
    // The tables were built again from the whole text: a load, an import,
    // an edit that reads the text again.
    void secteur_relu();
    // The lines whose coordinates failed to convert changed.
    void erreurs_changees();
    // A read or a merge ended; its report is the sector's `message_erreurs`
    // when `erreur_lecture` is set. Told once the document is no longer busy.
    void lecture_terminee();
    void titres_changes();
    // The section list changed; its first `gardees` names are those it had
    // (a merge only adds names at its end).
    void sections_changees(std::size_t gardees);
    void infos_changees();
    // A step was kept, undone or redone, or the history emptied or saved.
    void historique_change();
    void etat_modifie(bool modifie);
    // A step was undone or redone; the first line it changed, if any.
    void pas_applique(std::optional<std::size_t> premiere_ligne);
    void selection_changee();
    // The document is no longer busy.
    void occupation_terminee();
    // The colours of [GEO] lines changed, the text did not.
    void couleurs_changees();

  private:
    friend struct t_acces_document; // the set-up of tests and benchmarks
    // What one command is, for the one path every command takes.
    struct t_commande {
        // Nothing when the command changes no line it could undo.
        std::optional<t_portee> portee;
        std::string nom;
        // The whole text is read again after the change.
        bool relire = false;
        // The step keeps the captions and the section list.
        bool presentation = false;
        // Typing: the step joins the previous one of the same keys.
        bool fondre = false;
    };
    // `appliquer()` makes the change and says whether it did; no step is
    // kept for a command that changed nothing.
    template <typename F> void executer(t_commande commande, F&& appliquer);
    void relire();
    void annoncer_fin_de_lecture();
    // "ajouter secteur" into a sector edited in its free form.
    t_resultat_fusion fusionner_en_place(const std::string& chemin, t_progression& progression);
    // Lines added at the end of their sections, or under a header added at
    // the end of the text; one step, none when nothing is added.
    void ajouter_lignes(const t_texte& lignes, std::string nom);
    // What a read does beside its work: the [GEO] index and the ground
    // maps, built as soon as their tables are read.
    t_taches_lecture taches_de_lecture();
    void compacter_texte();
    void noter(t_avant avant, std::string nom, std::optional<t_presentation> presentation, bool fondre);
    // After a load or an import: the sector as it was read, no step.
    void montrer_chargement(const t_resultat_chargement& r, t_titres titres, bool enregistre);
    void noter_fichier(const std::string& chemin);
    // The [INFO] texts from their lines, after an undo.
    void lire_infos_du_texte();
    // [INFO] value `k` as typed, in the sector's values too when its line
    // holds it.
    void noter_info(std::size_t k, std::string_view texte, bool dans_le_texte);
    bool montrer_pas(t_pas* pas);
    void oublier_lignes_montrees();
    void historique_modifie();

    t_vue& vue_;
    bool annulable_;
    bool index_pendant_la_lecture_;
    t_secteur secteur_;
    t_index_geo index_geo_;
    t_index_routes index_routes_;
    t_cache_regions regions_;
    t_historique historique_;
    // The file as last loaded or saved, to tell another program's change.
    std::optional<std::pair<std::string, t_empreinte_fichier>> fichier_lu_;
    t_selection selection_;
    t_titres titres_;
    std::vector<std::string> sections_;
    t_textes_info textes_info_{};
    std::string nom_propose_;
    // What an import adds to the editor's caption, until the sector is saved;
    // " (format libre)" for a free-form file edited in place.
    std::string suffixe_import_;
    // The free-form file the sector was opened from, as it was opened.
    std::optional<t_source_libre> source_libre_;
    // The import the sector was read from; empty for a sector loaded as it stands.
    t_source_import source_import_;
    bool modifie_ = false;
    bool occupe_ = false;
    bool lecture_a_annoncer_ = false;
};
