#pragma once

#include "model/secteur.h"
#include "radar/carte.h"
#include "radar/etat_radar.h"
#include "radar/index_geo.h"
#include "radar/projection.h"

#include <QImage>
#include <QMainWindow>

#include <string>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class t_interactions;
class t_zone_radar;
struct t_fenetres;
struct t_programme;

// The radar window: the picture of the sector, and the mouse as the
// radar's tools (pan, wheel zoom, measuring line, cursor position).
class TForm1 final : public QMainWindow {
    Q_OBJECT
  public:
    TForm1(t_programme& programme, t_fenetres& fenetres, t_interactions& interactions);
    ~TForm1() override;

    // Renders the whole picture into `tampon_radar`, then shows it.
    void dessiner_radar();
    // Copies `tampon_radar` onto the window.
    void afficher_tampon();

    // The back buffer, always as large as the client area, status bar strip
    // included.
    QImage tampon_radar;

    QWidget* zone_radar() const;
    QStatusBar* StatusBar1;
    QLabel* panneau0; // `echelle`
    QLabel* panneau1; // cursor position

    QAction* visibilit1;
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
    // The fix, VOR or NDB the last left click picked in an edit mode.
    std::string nom_pointe;
    // The last captured segment still waits for its second end.
    bool segment_ouvert = false;
    // The map picture under the radar.
    t_carte carte;

    // The menu commands.
    void visibilite();
    void affichage();
    void centrer();
    void charger();
    void afficher();
    void fixer();
    void recentrer();
    void rotation();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class t_zone_radar;
    void construire_menus();
    void brancher_menus();
    void creation();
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
    void survoler(t_pixel curseur);
    void mesurer(t_pixel curseur);

    t_programme& programme_;
    t_fenetres& fenetres_;
    t_interactions& interactions_;
    t_zone_radar* zone_;
    // Every render of a small view searches it instead of the GEO table.
    t_index_geo index_geo_;
};
