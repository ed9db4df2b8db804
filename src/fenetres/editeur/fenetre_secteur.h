#pragma once

#include "editor/lignes_edition.h"
#include "editor/modification.h"
#include "editor/selection.h"
#include "editor/selection_courante.h"
#include "model/secteur.h"
#include "radar/pointage.h"
#include "radar/projection.h"

#include <QAbstractItemView>
#include <QMainWindow>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class TForm_choix;
class TForm_coord;
class TForm_differences;
class TForm_message;
class TForm_message2;
class TForm_recherche;
class TForm_verification;
class t_document;
class t_interactions;
class t_modele_texte;
class t_suivi_choix;
struct t_programme;
struct t_nom_trouve;
struct t_rapport_import;

// The dialogs the editor window opens.
struct t_dialogues_editeur {
    TForm_message& message;
    TForm_message2& message2;
    TForm_choix& choix;
    TForm_coord& coord;
};

// The editor window, the program's main window: the sector text, its
// sections and error lines, the [INFO] values, and one section's elements
// with the edit area of the selected one. It shows the document and follows
// its changes; the radar's clicks reach it through the slots below.
class TForm_secteur final : public QMainWindow {
    Q_OBJECT
  public:
    TForm_secteur(t_programme& programme, t_dialogues_editeur dialogues, t_interactions& interactions);
    ~TForm_secteur() override;

    // The height of the client area under the menu bar.
    int hauteur_client() const;

    // Lists the elements of section `code` and lays out the edit area.
    void remplir_liste(int code);
    // The "éléments" command of section `code`.
    void choisir_section(int code);

    // What the radar's left clicks hand over: the pixel clicked (the place
    // under it taken at once, for the position boxes), the element
    // hit in select mode (nothing when none was), the named point picked in
    // an edit mode, the segments captured for an addition.
    void noter_point_clic(t_pixel point);
    void choisir_touche(const std::optional<t_touche>& touche);
    void noter_nom_pointe(const std::string& nom);
    // Selects 0-based line `ligne` of the text list and scrolls to it.
    void montrer_ligne_touchee(std::size_t ligne);
    void noter_segments_saisis(const std::vector<t_segment>& segments);
    // The fix, VOR or NDB the last left click on the radar picked.
    const std::string& nom_pointe() const { return nom_pointe_; }

    void charger_secteur();
    // A sector file opened without the dialog (the recent files, the
    // command line): asks to save a modified sector first.
    void ouvrir_secteur(const std::string& chemin);
    // True once the text is written to the chosen file; a free-form sector
    // is written back into its own file, in its own form, without a dialog.
    bool enregistrer_secteur();
    void quitter();
    // "vérifier secteur": the window "vérification" with the sector's faults.
    void verifier_secteur();

    // The sector differs from the one last loaded or saved.
    bool secteur_modifie() const;
    // "édition › annuler" and "rétablir": the step before or after the
    // history's current place, its first line then shown.
    void annuler();
    void retablir();

  signals:
    // The menu items "radar" and "version".
    void radar_demande();
    void version_demandee();
    // "exit", or the window closed: the program ends.
    void fin_demandee();
    // In add mode in a route or GEO section, the radar's clicks capture the
    // lines; false ends the capture.
    void saisie_lignes_demandee(bool saisie);
    // What a click in a position box would take now; empty when nothing.
    void position_prise_annoncee(const QString& annonce);

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Shows the element that line `i` (0-based) of the sector text holds.
    void afficher_ligne(int i);
    // Shows the element a click on the radar hit, switching to its section
    // when the click hit another route or GEO nature than the current one;
    // the name the click picked (empty for a GEO line).
    std::string montrer_touche(const t_touche& touche);
    // "importer secteur": a free-form file imported, then loaded.
    void importer_secteur();
    void ajouter_secteur();
    // "enregistrer sous...": a file chosen, then the free form (a free-form
    // sector's own, by default) or Veltaro's columns.
    bool enregistrer_sous();
    // "comparer avec...": another file chosen and read, then the window
    // "différences" with what it changes in the sector.
    void comparer_avec();
    // "exporter au format libre": the sector written in the free form to a
    // file chosen in a save dialog; an export is no save, the sector stays
    // as modified as it was.
    void exporter_secteur_libre();
    // "importer une carte SIG...": a map file read through GDAL and added to
    // the sector as one step, or loaded as a sector when none is; the
    // import's report in the report window.
    void importer_carte_sig();
    // "exporter une carte SIG...": every element written as a map feature
    // to a file chosen in a save dialog, its format from its extension.
    void exporter_carte_sig();

    // VALIDER: the modification, then the addition, then the deletion, as
    // many of the three modes as are on.
    void valider();
    void valider_modification();
    void valider_ajout();
    void valider_suppression();

    // The coordinate dialog for one position's two boxes ("..." buttons).
    void ouvrir_coord(QLineEdit* latitude, QLineEdit* longitude);
    // A click in Edit_id1 in section GEO, in Edit_id3 in section DEFINE.
    void changer_nature();
    void choisir_couleur_define();
    // "Afficher tout" pressed down or released by the user.
    void basculer_tout_afficher(bool enfonce);
    // The nine [INFO] boxes in file order.
    std::array<QLineEdit*, 9> boites_info() const;

    void construire_menus();
    void ajouter_raccourcis();
    void construire_menu_recents();
    void montrer_recents();
    // `chemin` (a core path) first among the recent files.
    void noter_recent(const std::string& chemin);
    void construire_recherche();
    void construire_recherche_noms();
    void ouvrir_recherche_noms();
    // A name the search found, selected as a click on its entry in the
    // element list selects it.
    void choisir_nom_trouve(const t_nom_trouve& nom);
    void ouvrir_recherche();
    void fermer_recherche();
    // Escape pressed in the search box: the box closed; true when so.
    bool echap_recherche(QObject* objet, QEvent* event);
    void filtrer_elements();
    void ajouter_bulles();
    // The load itself, once the file is chosen.
    void charger_fichier(const std::string& chemin);
    void construire_menu_export();
    void construire_menu_sig();
    // The controls in their layouts: the [INFO] boxes; the element list
    // beside the fields of the edit area, with the edit modes' buttons; the
    // sector text beside the section and error lists.
    void construire_controles();
    QGridLayout* construire_info();
    QHBoxLayout* construire_zone_edition();
    QGridLayout* construire_champs();
    QHBoxLayout* construire_boutons_modes();
    QHBoxLayout* construire_listes();
    void cacher_zone_edition();
    void placer();
    // The window follows the document's signals.
    void suivre_document();

    void brancher_commandes();
    bool en_edition() const;
    void disposer_zone_edition(int code);
    void vider_zone_edition();
    void selectionner_section_listee(int code);
    void selectionner_ligne(std::ptrdiff_t index,
                            QAbstractItemView::ScrollHint defilement = QAbstractItemView::EnsureVisible);
    // A section's header line, shown at the top of the text list; no line
    // chosen when there is none.
    void selectionner_entete(std::optional<std::size_t> ligne);
    // The selection changed: the radar draws it again.
    void redessiner_radar();
    // `ligne` as the last check or comparison numbered it: the user's file's.
    void montrer_ligne_verifiee(int ligne);

    // The commands of the five lists, run by a click or a keyboard move.
    void suivre_listes();
    void choisir_element();
    void choisir_segment();
    void choisir_ligne_texte();
    void sauter_section();
    void sauter_erreur();

    void choisir_point(std::int32_t index);
    void choisir_route(std::int32_t index);
    void choisir_nature(const std::string& nature);
    bool montrer_define(std::int32_t index);
    void choisir_segment_de_route(std::int32_t segment);
    void choisir_ligne_geo(std::int32_t ligne);
    void montrer_ligne_texte(std::int32_t ligne);
    void choisir_entree_elements(const std::string& texte);
    void montrer_champs(const t_champs& champs);
    // The two positions of line `ligne` (1-based) as it writes them.
    void montrer_positions(std::int32_t ligne, t_coord point1, t_coord point2);
    void remplir_segments(const std::vector<std::string>& textes);
    void teinter_id3(std::int32_t couleur);
    void recentrer(t_coord position);
    void activer_boutons();
    // The edit modes, VALIDER, the position picks and the [INFO] boxes.
    void construire_edition();
    void mode_modifier(bool enfonce);
    void mode_ajouter(bool enfonce);
    void mode_supprimer(bool enfonce);
    // Ends a mode as its button's release does: the button up, the two
    // others enabled, VALIDER hidden.
    void fin_mode(QToolButton* bouton, bool& mode);
    // A mode and the radar's map-editing mode end each other.
    void quitter_carte_sol();
    void suivre_carte_sol();
    // The radar picks named points while a mode that takes positions is on.
    void noter_pointage();
    t_champs_edition champs_edition() const;
    void montrer_messages(const std::vector<std::string>& messages);
    // The modification made; when it renames a point other lines name, the
    // user says whether they follow. False when the user cancels.
    bool modifier_en_renommant(const t_modification& m);
    void pointer_position(int position);
    void annoncer_position_prise();
    void cliquer_info(std::size_t k);
    void pointer_controle(std::size_t k);

    // The first steps of loading and merging: the element list emptied, the
    // open dialog; the chosen file's native path, or nothing when cancelled.
    std::optional<std::string> choisir_secteur();
    // The open dialog alone.
    std::optional<std::string> choisir_fichier_sct();
    // The sector against the other file read last, shown in the window
    // "différences" and drawn on the radar.
    void comparer();
    void fin_comparaison();
    // The changes' colours, far from the sector's, for the radar and the
    // window's legend.
    void colorer_differences();
    void placer_sur_les_listes(QWidget& fenetre) const;
    void montrer_lignes_erreur();
    // A report shown, and kept for "dernier rapport".
    void montrer_rapport(const QString& titre, const QString& texte);
    void montrer_dernier_rapport();
    // The report of the import of the file at `chemin`.
    void rapporter_import(const std::string& chemin, const t_rapport_import& rapport);
    // The sector's caption, with a "*" while it is modified.
    void montrer_titre();
    // The read's report, once the progress window is gone.
    void montrer_erreurs_lecture();
    // The section list as the document lists it; the names a merge adds go
    // at its end, the entry chosen staying chosen.
    void montrer_sections(std::size_t gardees);
    // Asks whether a file that looks free-form should be imported; true when
    // the load is done or given up. OUI opens it for editing in its form.
    bool proposer_import(const std::string& chemin);
    void ouvrir_libre(const std::string& chemin);
    void importer(const std::string& chemin);
    // The [INFO] boxes as the document holds them, without writing them back.
    void montrer_infos();

    void construire_menu_edition();
    // The items' texts name the steps they would apply; an item is off when
    // there is none.
    void montrer_menu_edition();
    // After an undo or a redo: the element of the step's first line shown
    // without moving the view.
    void montrer_pas(std::optional<std::size_t> premiere_ligne);
    // Asks whether to save a modified sector before it is left (exit, a
    // load over it); false when the user stays.
    bool peut_quitter();
    // Another program's change to the file read would be lost by a save
    // over it: true when nothing changed it or OUI writes over it.
    bool peut_ecraser(const std::string& chemin);

    t_programme& programme_;
    // The document's selection.
    t_selection& etat;
    t_document& document_;
    t_dialogues_editeur dialogues_;
    t_interactions& interactions_;
    t_modele_texte* modele_texte_;
    QButtonGroup* groupe_boutons_;
    t_suivi_choix* suivi_elements_ = nullptr;
    t_suivi_choix* suivi_segments_ = nullptr;
    t_suivi_choix* suivi_texte_ = nullptr;
    t_suivi_choix* suivi_sections_ = nullptr;
    t_suivi_choix* suivi_erreurs_ = nullptr;
    // An undo shows the element it changed without moving the view.
    bool garder_vue_ = false;
    // The place under the radar's last left click, until a box takes it.
    std::optional<t_coord> position_prise_;
    std::string nom_pointe_;
    std::vector<t_segment> segments_saisis_;
    // The last report shown.
    QString titre_rapport_;
    QString texte_rapport_;
    // The file "comparer avec..." read, as read, and its name.
    std::unique_ptr<t_secteur> autre_secteur_;
    QString autre_fichier_;

    // The controls and menu items, under the names the user knows them by,
    // which are their object names too.
    QListView* ListBox3;
    QLabel* Label_lignesecteur;
    QListWidget* ListBox4;
    QListWidget* ListBox5;
    QListWidget* ListBox1;
    QLabel* Label_element;
    QLabel* Label_ligne;
    QListWidget* ListBox2;
    QLabel* Label_ligne2;
    QLabel* Label_id1;
    QLabel* Label_id2;
    QLabel* Label_id3;
    QLabel* Label_id4;
    QLineEdit* Edit_id1;
    QLineEdit* Edit_id2;
    QLineEdit* Edit_id3;
    QLineEdit* Edit_id4;
    QLabel* Label_pos1;
    QLineEdit* Edit_lat1;
    QLineEdit* Edit_long1;
    QPushButton* Button1;
    QLabel* Label_pos2;
    QLineEdit* Edit_lat2;
    QLineEdit* Edit_long2;
    QPushButton* Button2;
    QLineEdit* Edit_comment;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QLabel* Label_avert;
    QPushButton* Button_valid;
    QLineEdit* Edit_NOM;
    QLineEdit* Edit_callsign;
    QLineEdit* Edit_ICAO;
    QLineEdit* Edit_latctrl;
    QLineEdit* Edit_longctrl;
    QLineEdit* Edit_mnparlat;
    QLineEdit* Edit_mnparlong;
    QLineEdit* Edit_decline;
    QLineEdit* Edit_scale;

    QMenu* fichier1;
    QAction* chargersecteur1;
    QAction* importersecteur1;
    QAction* ajoutersecteur1;
    QAction* enregistrersecteur1;
    QAction* enregistrersous1;
    QAction* exit1;
    QMenu* recents1;
    // Ctrl+Maj+F: the element list keeps the entries that contain its text.
    QLineEdit* Edit_recherche;
    // Ctrl+F: the names of every section.
    TForm_recherche* form_recherche = nullptr;
    QAction* verifiersecteur1;
    TForm_verification* form_verification = nullptr;
    QAction* comparer1;
    // "dernier rapport": the last report shown, shown again.
    QAction* dernierrapport1;
    QAction* exporterlibre1;
    QAction* importercartesig1;
    QAction* exportercartesig1;
    TForm_differences* form_differences = nullptr;
    QMenu* edition1;
    QAction* annuler1;
    QAction* retablir1;
    // Per line of the sector's text and of the other file's, the line of
    // the user's file, as the last check or comparison read them.
    std::vector<std::int32_t> lignes_du_fichier_;
    std::vector<std::int32_t> lignes_autre_fichier_;
};
