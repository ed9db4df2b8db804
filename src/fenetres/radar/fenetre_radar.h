#pragma once

#include "fenetres/radar/fenetre_radar_sol.h"
#include "model/secteur.h"
#include "radar/carte.h"
#include "radar/etat_radar.h"
#include "radar/pointage.h"
#include "radar/projection.h"

#include <QImage>
#include <QMainWindow>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QAction;
class canevas;
class QLabel;
class QMenu;
class QStatusBar;
class TForm_centrer;
class TForm_choix;
class TForm_etiquette;
class TForm_range;
class TForm_rot;
class Tform_couleur;
class t_interactions;
class t_zone_radar;
struct t_programme;

// The dialogs the radar window opens.
struct t_dialogues_radar {
    TForm_range& range;
    Tform_couleur& couleur;
    TForm_centrer& centrer;
    TForm_rot& rot;
    // The colour of a new region or [GEO] line when none is at hand.
    TForm_choix& choix;
};

// The radar window: the picture of the sector, and the mouse as the
// radar's tools (pan, wheel zoom, measuring line, cursor position, the
// ground map edited). It draws the document again as it changes; its left
// clicks go to whoever listens.
class TForm1 final : public QMainWindow {
    Q_OBJECT
  public:
    TForm1(t_programme& programme, t_dialogues_radar dialogues, t_interactions& interactions);
    ~TForm1() override;

    // When shown, the window takes the screen's width right of `fenetre`.
    void ranger_a_droite_de(const QWidget& fenetre);
    // The left clicks capture the segments of an addition, or stop to.
    void saisir_lignes(bool saisie);

    // The picture drawn again at the next turn of the event loop: once,
    // however many changes ask for it before.
    void demander_image();
    // Renders the whole picture into `tampon_radar` now, then shows it.
    void dessiner_radar();
    // Asks for `tampon_radar` to be copied onto the window.
    void afficher_tampon();

    // The back buffer, always as large as the client area, status bar strip
    // included.
    QImage tampon_radar;

    QWidget* zone_radar() const;
    QStatusBar* StatusBar1;
    QLabel* panneau0; // `echelle`
    QLabel* panneau1; // cursor position
    // What a click in a position box of the editor takes; the mouse moves
    // leave it.
    QLabel* panneau2;
    void montrer_position_prise(const QString& annonce);
    // The lengths of the edges a drag moves, while it lasts.
    QLabel* panneau3;

    // "visibilité": the range dialog and the names' switch.
    QMenu* visibilite1;
    QAction* visibilit1;
    QAction* sanschevauchement1;
    QAction* affichage1;
    QAction* centrer1;
    QMenu* carte1;
    QAction* charger1;
    QAction* afficher1;
    QAction* fixer1;
    QAction* recentrer1;
    QAction* rotation1;
    // "sol": the ground map edited with the mouse.
    QMenu* sol1;
    QAction* editersol1;
    QAction* nouvelleregion1;
    QAction* nouvelleetiquette1;
    QAction* nouvelleligne1;
    QAction* supprimersol1;
    TForm_etiquette* Form_etiquette;

    // The measuring line and the captured segments, which the picture shows.
    t_etat_radar etat;
    // The coordinate grabbed when the right button went down.
    t_coord point_ancre;
    // The last captured segment still waits for its second end.
    bool segment_ouvert = false;
    // The map picture under the radar.
    t_carte carte;

    // The menu commands.
    void visibilite();
    void noms_sans_chevauchement(bool coche);
    void affichage();
    void centrer();
    void charger();
    void afficher();
    void fixer();
    void recentrer();
    void rotation();
    // "éditer la carte au sol" checked or not.
    void editer_carte_sol(bool coche);
    void nouvelle_region();
    void nouvelle_etiquette();
    void nouvelle_ligne();
    void supprimer_sol();

    // What the ground map's editing holds now.
    const t_etat_sol& etat_sol() const { return sol_; }

  signals:
    // A left click at `point`, before it is acted on.
    void clic_gauche(t_pixel point);
    // The element under a left click in select mode; nothing when there is
    // none.
    void touche_trouvee(const std::optional<t_touche>& touche);
    // The 0-based text line of the label or region shown under a left click
    // in select mode that hits no element.
    void ligne_touchee(std::size_t ligne);
    // The fix, VOR or NDB a left click picked in an edit mode (empty when
    // none).
    void nom_pointe(const std::string& nom);
    // The segments captured so far.
    void segments_saisis(const std::vector<t_segment>& segments);
    // A frame of the picture was rendered.
    void image_dessinee();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class t_zone_radar;
    void construire_menus();
    void brancher_menus();
    void suivre_document();
    // The map picture keys F1, F2, F3 and the arrows; other keys do nothing.
    void touche_carte(int touche);

    void bouton_enfonce(QMouseEvent* event);
    void souris_deplacee(QMouseEvent* event);
    void bouton_relache(QMouseEvent* event);
    void double_clic(QMouseEvent* event);
    void molette(QWheelEvent* event);
    void zone_redimensionnee();

    // A left click: in an edit mode it picks a named point, otherwise it
    // selects the element under the cursor in the editor.
    void cliquer(t_pixel clic);
    // The label, or else the region, shown under a click: its 0-based line.
    std::optional<std::size_t> ligne_de_carte_sol(const t_clic_radar& c);
    void survoler(t_pixel curseur);
    // The frame asked for drawn at the next turn of the event loop.
    void dessiner_au_prochain_tour();
    void mesurer(t_pixel curseur);

    // The ground map's editing (fenetre_radar_sol.cpp).
    void construire_menu_sol();
    bool mode_sol() const;
    // The check item follows the mode, which the editor may end.
    void suivre_mode_sol();
    void choisir_outil_sol(t_outil_sol outil);
    t_clic_radar clic_radar(t_pixel p) const;
    void sol_enfonce(t_pixel p);
    void sol_deplace(t_pixel p, bool sans_accroche);
    void sol_relache();
    void sol_double_clic(t_pixel p);
    // A key of the mode; false when the mode does not take it.
    bool sol_touche(int touche);
    void abandonner_glisser();
    void terminer_trace();
    void editer_label(std::size_t ligne);
    // The change made, or its refusal told; the selection follows it.
    bool editer_sol(const t_edition_sol& e);
    // The colour of a new region or line picked in the choice window.
    std::optional<std::string> choisir_couleur(const QString& titre);
    void montrer_longueurs();
    void peindre_sol(canevas& c);
    // The frame of a drag: the moved element over the picture under it.
    void dessiner_apercu();

    t_programme& programme_;
    const t_secteur& secteur_;
    t_dialogues_radar dialogues_;
    t_interactions& interactions_;
    const QWidget* voisine_ = nullptr;
    t_zone_radar* zone_;
    // A frame is asked for and not drawn yet.
    bool image_demandee_ = false;
    t_etat_sol sol_;
};
