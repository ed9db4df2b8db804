/*
 * Runs the radar window. A client widget shows the image buffer tampon_radar and passes mouse,
 * wheel and key events to TForm1, which updates the view, hover, measurement and ground-map state,
 * then asks for a new image. Drawing is deferred: demander_image sets image_demandee_ and queues a
 * single call on the event loop, so many requests in one turn give one frame, and a request made
 * while the document is busy waits for occupation_terminee. dessiner_radar renders the sector, the
 * comparison differences and the ground-map overlay into tampon_radar, then asks the widget to
 * repaint. The document's signals feed the same request path.
 */
#include "fenetres/radar/fenetre_radar.h"

#include "dessin_qt/canevas_qt.h"
#include "editor/document.h"
#include "fenetres/communes/placement.h"
#include "fenetres/communes/programme.h"
#include "fenetres/radar/fenetre_etiquette.h"
#include "model/coord.h"
#include "radar/dessin_radar.h"
#include "radar/geometrie.h"
#include "radar/surimpression.h"
#include "radar/zoom.h"
#include "reglages/texte_qt.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

#include <cmath>
#include <optional>

// The client area: shows `tampon_radar` and hands the mouse to the window.
// The status bar lies over its bottom strip, as the picture runs under it.
class t_zone_radar final : public QWidget {
  public:
    // Mouse tracking delivers moves with no button held, for hovering and the coordinate panel;
    // strong focus lets the widget take the keys it passes on.
    explicit t_zone_radar(TForm1* fenetre) : QWidget(fenetre), fenetre_(fenetre)
    {
        setObjectName(QStringLiteral("zone_radar"));
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        // paintEvent covers the whole rect with the buffer, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        // zone_redimensionnee keeps the buffer at the widget's size, so after each resize the
        // image is drawn pixel for pixel.
        peintre.drawImage(rect(), fenetre_->tampon_radar);
    }
    void resizeEvent(QResizeEvent*) override { fenetre_->zone_redimensionnee(); }
    void mousePressEvent(QMouseEvent* e) override { fenetre_->bouton_enfonce(e); }
    void mouseMoveEvent(QMouseEvent* e) override { fenetre_->souris_deplacee(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { fenetre_->bouton_relache(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { fenetre_->double_clic(e); }
    void wheelEvent(QWheelEvent* e) override { fenetre_->molette(e); }
    // Keys go to the window's own handler, which accepts them and asks for a new image.
    void keyPressEvent(QKeyEvent* e) override { fenetre_->keyPressEvent(e); }

  private:
    TForm1* fenetre_;
};

namespace {

// An angle of an extended runway centre line that cannot be computed is
// kept in the [erreur] section of the settings, written at exit.
class t_diagnostic_params final : public t_diagnostic_angle {
  public:
    // Holds a reference only; dessiner_radar creates the object on its stack for the length of one
    // frame.
    explicit t_diagnostic_params(t_fichier_ini& ini) : ini_(ini) {}
    void angle_impossible(t_fonction_arc fonction, float module, float difference) override
    {
        noter_erreur_angle(ini_, fonction, module, difference);
    }

  private:
    t_fichier_ini& ini_;
};

t_pixel pixel_de(const QPointF& p)
{
    // The conversion truncates, so a fractional device position maps to the pixel it falls in.
    return {static_cast<std::int32_t>(p.x()), static_cast<std::int32_t>(p.y())};
}

} // namespace

TForm1::TForm1(t_programme& programme, t_dialogues_radar dialogues, t_interactions& interactions)
    : programme_(programme), secteur_(programme.document.secteur()), dialogues_(dialogues), interactions_(interactions),
      zone_(new t_zone_radar(this))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(vers_qt(programme.document.titres().radar));
    setCentralWidget(zone_);
    // Parented to zone_ rather than set as the main window's status bar, so it lies over the
    // picture; zone_redimensionnee places it along the bottom.
    StatusBar1 = new QStatusBar(zone_);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setAutoFillBackground(true);
    panneau0 = new QLabel(StatusBar1);
    panneau0->setObjectName(QStringLiteral("panneau0"));
    panneau0->setMinimumWidth(50);
    panneau1 = new QLabel(StatusBar1);
    panneau1->setObjectName(QStringLiteral("panneau1"));
    panneau1->setMinimumWidth(50);
    panneau2 = new QLabel(StatusBar1);
    panneau2->setObjectName(QStringLiteral("panneau2"));
    panneau3 = new QLabel(StatusBar1);
    panneau3->setObjectName(QStringLiteral("panneau3"));
    panneau3->hide();
    StatusBar1->addWidget(panneau0);
    // Stretch 1 gives the coordinate panel the spare width.
    StatusBar1->addWidget(panneau1, 1);
    StatusBar1->addWidget(panneau2);
    StatusBar1->addWidget(panneau3);
    Form_etiquette = new TForm_etiquette(this);
    construire_menus();
    construire_menu_sol();
    // The buffer starts black at the widget's size at this point; zone_redimensionnee brings it to
    // the real size later.
    tampon_radar = QImage(zone_->size(), QImage::Format_RGB32);
    tampon_radar.fill(Qt::black);
    brancher_menus();
    suivre_document();
}

TForm1::~TForm1() = default;

QWidget* TForm1::zone_radar() const
{
    return zone_;
}

void TForm1::construire_menus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    visibilite1 = menuBar()->addMenu(QStringLiteral("visibilité"));
    visibilite1->setObjectName(QStringLiteral("visibilite1"));
    visibilit1 = visibilite1->addAction(QStringLiteral("portée et cercles"));
    visibilit1->setObjectName(QStringLiteral("visibilit1"));
    sanschevauchement1 = visibilite1->addAction(QStringLiteral("noms sans chevauchement"));
    sanschevauchement1->setObjectName(QStringLiteral("sanschevauchement1"));
    sanschevauchement1->setCheckable(true);
    // The check mark starts from the saved setting, which dessiner_radar reads when it builds the
    // label measurer.
    sanschevauchement1->setChecked(programme_.parametres.noms_sans_chevauchement);
    affichage1 = menuBar()->addAction(QStringLiteral("affichage"));
    affichage1->setObjectName(QStringLiteral("affichage1"));
    centrer1 = menuBar()->addAction(QStringLiteral("centrer"));
    centrer1->setObjectName(QStringLiteral("centrer1"));
    carte1 = menuBar()->addMenu(QStringLiteral("carte"));
    carte1->setObjectName(QStringLiteral("carte1"));
    charger1 = carte1->addAction(QStringLiteral("charger"));
    charger1->setObjectName(QStringLiteral("charger1"));
    afficher1 = carte1->addAction(QStringLiteral("afficher (F1)"));
    afficher1->setObjectName(QStringLiteral("afficher1"));
    afficher1->setCheckable(true);
    fixer1 = carte1->addAction(QStringLiteral("fixer (F2)"));
    fixer1->setObjectName(QStringLiteral("fixer1"));
    recentrer1 = carte1->addAction(QStringLiteral("recentrer (F3)"));
    recentrer1->setObjectName(QStringLiteral("recentrer1"));
    rotation1 = carte1->addAction(QStringLiteral("rotation"));
    rotation1->setObjectName(QStringLiteral("rotation1"));
    // Enabled by the first picture loaded; a turn needs a picture to turn.
    for (QAction* a : {afficher1, fixer1, recentrer1, rotation1})
        a->setEnabled(false);
}

void TForm1::suivre_document()
{
    const t_document* d = &programme_.document;
    connect(d, &t_document::titres_changes, this,
            [this] { setWindowTitle(vers_qt(programme_.document.titres().radar)); });
    for (const auto signal :
         {&t_document::secteur_relu, &t_document::selection_changee, &t_document::couleurs_changees})
        connect(d, signal, this, &TForm1::demander_image);
    connect(d, &t_document::pas_applique, this, &TForm1::demander_image);
    connect(d, &t_document::selection_changee, this, &TForm1::suivre_mode_sol);
    // A frame asked for while the document was busy was skipped by its queued call, with
    // image_demandee_ left true, so demander_image queued nothing more; this handler is what draws
    // it.
    connect(d, &t_document::occupation_terminee, this, [this] {
        if (image_demandee_)
            dessiner_au_prochain_tour();
    });
    // A line rewritten in place may move, rename or colour what is drawn.
    connect(d, &t_document::lignes_changees, this, &TForm1::demander_image);
}

void TForm1::ranger_a_droite_de(const QWidget& fenetre)
{
    // Only a pointer is kept, and showEvent reads the neighbour's frame width, so the neighbour
    // must live as long as this window.
    voisine_ = &fenetre;
}

void TForm1::saisir_lignes(bool saisie)
{
    etat.saisie_lignes = saisie;
    segment_ouvert = saisie;
    if (saisie) {
        etat.segments_saisis.clear();
        // Emitted on entry so listeners start from an empty list.
        emit segments_saisis(etat.segments_saisis);
    }
    demander_image();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore; only a show asked
    // for by the program places the window, so later moves by the user are kept.
    if (event->spontaneous())
        return;
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    const int gauche = voisine_ ? voisine_->frameGeometry().width() : 0;
    // The window takes the full screen height and the width right of the neighbour: a neighbour
    // 400 px wide on a 1920 px screen gives x 400 and width 1520.
    placer_cadre(*this, QRect(gauche, 0, ecran.width() - gauche, ecran.height()));
}

void TForm1::zone_redimensionnee()
{
    // Height first, then width; the content waits for the next render.
    tampon_radar = tampon_radar.copy(0, 0, tampon_radar.width(), zone_->height());
    // QImage::copy fills the part outside the old image with zeros, so the overlapping corner
    // keeps the old picture and new space stays black until the next frame.
    tampon_radar = tampon_radar.copy(0, 0, zone_->width(), zone_->height());
    const int hauteur_barre = StatusBar1->sizeHint().height();
    // Placed by hand because it belongs to no layout: full width, the height it asks for, at the
    // bottom edge.
    StatusBar1->setGeometry(0, zone_->height() - hauteur_barre, zone_->width(), hauteur_barre);
}

void TForm1::afficher_tampon()
{
    zone_->update();
}

void TForm1::demander_image()
{
    // What changed may lie under a drag: its picture is drawn again.
    sol_.fond_valide = false;
    // Further requests in the same event turn fold into the draw already queued.
    if (image_demandee_)
        return;
    image_demandee_ = true;
    dessiner_au_prochain_tour();
}

void TForm1::dessiner_au_prochain_tour()
{
    // A read turns the event loop under its progress window: the frame
    // waits for its end.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // While the document is busy, image_demandee_ stays true and nothing is drawn; the
            // occupation_terminee handler queues the frame again.
            if (image_demandee_ && !programme_.document.occupe())
                dessiner_radar();
        },
        Qt::QueuedConnection);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Accepted in every case, so keys are not passed on to the parent.
    event->accept();
    // The ground-map handler sees the key first; touche_carte gets only the keys it does not take.
    if (!sol_touche(event->key()))
        touche_carte(event->key());
    demander_image();
}

void TForm1::bouton_enfonce(QMouseEvent* event)
{
    const t_pixel p = pixel_de(event->position());
    if (event->button() == Qt::RightButton) {
        // The anchor is kept in map coordinates; souris_deplacee pans the view from it while the
        // right button is held.
        point_ancre = projeter_inverse(programme_.vue, p);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    zone_->unsetCursor();
    etat.point_clic = p;
    emit clic_gauche(p);
    // In the map-editing mode Shift keeps a dragged corner from snapping,
    // and does not measure.
    if (mode_sol())
        sol_enfonce(p);
    else
        cliquer(p);
    // Measuring starts only when Shift is held at the press, and never in the ground-map mode;
    // bouton_relache ends it.
    etat.mesure_active = !mode_sol() && event->modifiers().testFlag(Qt::ShiftModifier);
    demander_image();
}

void TForm1::double_clic(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mode_sol()) {
        sol_double_clic(pixel_de(event->position()));
        demander_image();
        return;
    }
    // Any other double click counts as a second press, so the second click of a quick pair is not
    // lost.
    bouton_enfonce(event);
}

void TForm1::souris_deplacee(QMouseEvent* event)
{
    const t_pixel p = pixel_de(event->position());
    t_vue& vue = programme_.vue;
    // buttons() gives the buttons held during the move, whereas button() is empty for move events.
    if (event->buttons().testFlag(Qt::RightButton)) {
        zone_->setCursor(Qt::PointingHandCursor);
        vue.centre_vue = centre_panoramique(vue, point_ancre, p, tampon_radar.width(), tampon_radar.height());
        // A drag's corners to snap to lie elsewhere on the screen now.
        sol_.accroches.reset();
        demander_image();
        // The current buffer is repainted now, and the new frame follows from the queued draw.
        afficher_tampon();
        return;
    }
    survoler(p);
    // Hover still runs without a sector; the coordinate panel, ground editing and measuring need
    // one.
    if (!secteur_.secteur_charge)
        return;
    const t_texte_coord position = ecrire_coord(projeter_inverse(vue, p));
    panneau1->setText(vers_qt(position.lat + "  " + position.lon));
    if (mode_sol())
        sol_deplace(p, event->modifiers().testFlag(Qt::ShiftModifier));
    else if (event->modifiers().testFlag(Qt::ShiftModifier))
        mesurer(p);
}

void TForm1::bouton_relache(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        etat.mesure_active = false;
        sol_relache();
    } else if (event->button() == Qt::RightButton)
        zone_->unsetCursor();
}

void TForm1::molette(QWheelEvent* event)
{
    t_vue& vue = programme_.vue;
    const std::int32_t distance_visu = secteur_.controleur.distance_visu;
    // A positive vertical delta zooms in; zero or negative zooms out.
    if (event->angleDelta().y() > 0)
        zoomer_avant(vue, distance_visu);
    else
        zoomer_arriere(vue, distance_visu, zone_->height());
    sol_.accroches.reset();
    if (secteur_.secteur_charge)
        demander_image();
    afficher_tampon();
    panneau0->setText(QString::asprintf("%5.6f", static_cast<double>(vue.echelle)));
    // Not marked as handled: the wheel also reaches the windows behind.
    event->ignore();
}

void TForm1::survoler(t_pixel curseur)
{
    const t_projecteur projecteur(programme_.vue);
    // A beacon counts as hovered when its rounded screen point lies strictly within `rayon` pixels
    // on both axes, a square rather than a circle: with rayon 8, a VOR at (100,100) is hovered for
    // cursors from (93,93) to (107,107).
    const auto survoles = [&](const std::vector<VOR>& balises, long double rayon, std::vector<std::size_t>& sous) {
        sous.clear();
        for (std::size_t i = 0; i < balises.size(); ++i) {
            const t_point_ecran e = projecteur.arrondi(balises[i].position);
            if (std::abs(e.x - curseur.x) < rayon && std::abs(e.y - curseur.y) < rayon)
                sous.push_back(i);
        }
    };
    // NDBs get a 10-pixel half-width and VORs 8; both lists hold VOR records.
    survoles(secteur_.liste_ndb, 10, etat.ndb_survoles);
    survoles(secteur_.liste_vor, 8, etat.vor_survoles);
}

void TForm1::mesurer(t_pixel curseur)
{
    const t_vue& vue = programme_.vue;
    etat.point_mesure = curseur;
    const t_coord depart = projeter_inverse(vue, etat.point_clic);
    // The distance is great-circle, between the map points under the press and under the cursor;
    // the heading is taken on screen from the press point.
    etat.texte_distance = texte_distance(distance_orthodromique(depart, projeter_inverse(vue, curseur)));
    etat.texte_cap = texte_cap(cap_ecran(vue, depart, curseur));
    demander_image();
}

void TForm1::dessiner_radar()
{
    // Cleared first, so a request made while this frame draws queues another one.
    image_demandee_ = false;
    // During a drag with a saved background, only the preview is drawn over it, not the whole
    // sector.
    if (sol_.glisser_commence && sol_.fond_valide) {
        dessiner_apercu();
        return;
    }
    t_diagnostic_params diagnostic(programme_.fichier_params);
    const t_parametres& p = programme_.parametres;
    std::optional<mesure_texte_qt> mesure;
    // Avoiding label overlap needs text measured in the screen font; without the setting, no
    // measurer is passed.
    if (p.noms_sans_chevauchement)
        mesure.emplace(p.police_ecran, p.taille_ecran);
    const t_contexte_radar contexte{.secteur = secteur_,
                                    .vue = programme_.vue,
                                    .parametres = programme_.parametres,
                                    .etat = etat,
                                    .montre = montre(programme_.document.selection(), programme_.vue),
                                    .carte = &carte.carte,
                                    .decalage_carte = carte.decalage_carte,
                                    .diagnostic = &diagnostic,
                                    .index_geo = &programme_.document.index_geo(),
                                    .index_routes = &programme_.document.index_routes(),
                                    .regions = &programme_.document.regions(),
                                    .mesure = mesure ? &*mesure : nullptr};
    {
        // The braces end the canvas's life before the buffer is saved or shown.
        canevas_qt canevas(tampon_radar);
        ::dessiner_radar(canevas, contexte);
        // What another file changes, over the sector, while the editor compares.
        peindre_differences(canevas, programme_.vue, programme_.partage.differences,
                            programme_.partage.couleurs_differences);
    }
    if (sol_.glisser_commence) {
        // The first full frame of a drag is kept as background; later frames draw only the preview
        // over it until demander_image clears fond_valide.
        sol_.fond = tampon_radar;
        sol_.fond_valide = true;
        dessiner_apercu();
        return;
    }
    // The ground-map overlay goes over the sector on its own canvas, after the background was
    // saved, so it is not part of sol_.fond.
    if (mode_sol()) {
        canevas_qt dessus(tampon_radar);
        peindre_sol(dessus);
    }
    afficher_tampon();
    // Emitted only for full frames shown here, not for preview-only frames.
    emit image_dessinee();
}
