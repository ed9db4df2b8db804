#pragma once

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
class QLabel;
class QMenu;
class QStatusBar;
class TForm_centrer;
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
};

// The radar window: the picture of the sector, and the mouse as the
// radar's tools (pan, wheel zoom, measuring line, cursor position). It draws
// the document again as it changes; its left clicks go to whoever listens.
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

    t_programme& programme_;
    const t_secteur& secteur_;
    t_dialogues_radar dialogues_;
    t_interactions& interactions_;
    const QWidget* voisine_ = nullptr;
    t_zone_radar* zone_;
    // A frame is asked for and not drawn yet.
    bool image_demandee_ = false;
};
