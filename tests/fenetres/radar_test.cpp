/*
 * Drives the radar window TForm1 through Qt Test with synthesized wheel, mouse and key events,
 * then checks the view in t_environnement and the window's etat and panels. Every test builds its
 * own t_environnement, so no view state carries from one test to the next. The helpers deliver
 * events with QCoreApplication::sendEvent, so the handler has run before the next check.
 * processEvents is called only where a repaint queued by the handler must happen first.
 * un_cran_de_molette_data supplies the rows that un_cran_de_molette fetches.
 */
#include "acces_document.h"
#include "environnement.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"

#include <QLabel>
#include <QtTest>

namespace {

// bouton is the button that changed and boutons those held after the event, as Qt expects: a move
// passes NoButton with the held button, and a release passes the released button with NoButton.
// The global position is mapped from the zone, so a handler reading either one gets the same
// point.
void envoyer_souris(QWidget* zone, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                    Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(p), zone->mapToGlobal(QPointF(p)), bouton, boutons, touches);
    QCoreApplication::sendEvent(zone, &e);
}

void envoyer_molette(QWidget* zone, int delta)
{
    const QPointF p(10, 10);
    // Only angleDelta carries the step, 120 being one standard notch in Qt's eighths of a degree;
    // the pixel delta is left empty and the position is fixed at (10, 10).
    QWheelEvent e(p, zone->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QCoreApplication::sendEvent(zone, &e);
}

// The radar window showing the map around 45 N 5 E.
TForm1& radar_sur_la_carte(t_environnement& env)
{
    env.programme.vue.centre_vue = {45.0f, 5.0f};
    env.fenetres.form1->dessiner_radar();
    return *env.fenetres.form1;
}

} // namespace

class t_radar_test : public QObject {
    Q_OBJECT
  private slots:
    void un_cran_de_molette_data();
    void un_cran_de_molette();
    void le_bouton_droit_deplace_la_carte_sous_le_curseur();
    void shift_et_bouton_gauche_mesurent_distance_et_cap();
    void le_survol_montre_les_balises_proches();
    void chaque_touche_redessine();
};

void t_radar_test::un_cran_de_molette_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<float>("distance_fois_echelle"); // pixels of the visible range before the notch
    QTest::addColumn<bool>("change");
    // Forward notches are expected to multiply echelle by 1.2 and backward ones to divide it: the
    // first row starts at echelle 10 and expects 12, while the second starts at 1000 and must stay
    // there.
    QTest::newRow("avant, libre") << 120 << 1000.0f << true;
    QTest::newRow("avant, limite de 100000 pixels") << 120 << 100000.0f << false;
    QTest::newRow("arriere, libre") << -120 << 4000.0f << true;
    // The visible range no longer exceeds the client height: no zoom out.
    QTest::newRow("arriere, limite de la hauteur") << -120 << -1.0f << false;
}

void t_radar_test::un_cran_de_molette()
{
    QFETCH(int, delta);
    QFETCH(float, distance_fois_echelle);
    QFETCH(bool, change);
    t_environnement env;
    TForm1& radar = *env.fenetres.form1;
    t_vue& vue = env.programme.vue;
    const float hauteur = static_cast<float>(radar.zone_radar()->height());
    // The -1 sentinel stands for the zone's height, which is only known once the window exists.
    // With a height of 400, echelle becomes 4, so echelle × 100 equals the height.
    vue.echelle = (distance_fois_echelle < 0 ? hauteur : distance_fois_echelle) / 100.0f;
    const float avant = vue.echelle;
    // A stale text, so the final check proves that the handler rewrote the panel.
    radar.panneau0->setText(QStringLiteral("ancien"));

    envoyer_molette(radar.zone_radar(), delta);
    if (!change)
        QCOMPARE(vue.echelle, avant);
    else
        QCOMPARE(vue.echelle, delta > 0 ? avant * 1.2f : avant / 1.2f);
    // The panel is refreshed even when a limit stopped the zoom.
    QCOMPARE(radar.panneau0->text(), QString::asprintf("%5.6f", double(vue.echelle)));
}

void t_radar_test::le_bouton_droit_deplace_la_carte_sous_le_curseur()
{
    t_environnement env;
    // 42 is close to 60 × cos 45° ≈ 42.4 nautical miles, the length of a degree of longitude at
    // the 45 N centre.
    env.programme.vue.nm_par_degre_lon = 42.0f;
    TForm1& radar = radar_sur_la_carte(env);
    QWidget* zone = radar.zone_radar();
    t_vue& vue = env.programme.vue;

    envoyer_souris(zone, QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    // The map point under the press, as remembered by the window; the drag is judged by where this
    // point ends up.
    const t_coord saisi = radar.point_ancre;
    envoyer_souris(zone, QEvent::MouseMove, {160, 130}, Qt::NoButton, Qt::RightButton);
    QCOMPARE(zone->cursor().shape(), Qt::PointingHandCursor);
    // Dragging 60 pixels right and 30 down pulls the map along, so the centre moves west and
    // north.
    QVERIFY(vue.centre_vue.lat > 45.0f && vue.centre_vue.lon < 5.0f);
    // The grabbed point stays under the cursor in the new picture.
    QCoreApplication::processEvents();
    const t_pixel sous_le_curseur = projeter(vue, saisi);
    QVERIFY(std::abs(sous_le_curseur.x - 160) <= 1 && std::abs(sous_le_curseur.y - 130) <= 1);

    envoyer_souris(zone, QEvent::MouseButtonRelease, {160, 130}, Qt::RightButton, Qt::NoButton);
    QCOMPARE(zone->cursor().shape(), Qt::ArrowCursor);
}

void t_radar_test::shift_et_bouton_gauche_mesurent_distance_et_cap()
{
    t_environnement env;
    env.programme.vue.echelle = 2.0f;
    TForm1& radar = radar_sur_la_carte(env);
    QWidget* zone = radar.zone_radar();
    t_vue& vue = env.programme.vue;

    // Before any sector is read the measuring tool does nothing.
    envoyer_souris(zone, QEvent::MouseButtonPress, {100, 200}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    envoyer_souris(zone, QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(radar.etat.texte_distance.empty());
    QVERIFY(radar.panneau1->text().isEmpty());

    // t_acces_document gives write access to the sector, so the flag can be raised without reading
    // a file.
    t_acces_document::secteur(env.programme.document).secteur_charge = true;
    envoyer_souris(zone, QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(radar.etat.mesure_active);
    // point_clic still holds the press made before the flag was raised; only the move needed the
    // loaded sector.
    QCOMPARE(radar.etat.point_clic, (t_pixel{100, 200}));
    QCOMPARE(radar.etat.point_mesure, (t_pixel{100, 100}));
    // 100 pixels straight up at 2 pixels per nautical mile: 50 / 60 of a
    // degree of latitude, on an earth of 3443.844 nautical miles radius.
    QCOMPARE(radar.etat.texte_distance, std::string("50.09"));
    // Worked: 0.8333 degree × 60.107 nautical miles per degree (3443.844 × π / 180) ≈ 50.09.
    // Moving straight up, the panel text begins with N.
    QVERIFY(radar.panneau1->text().startsWith(QLatin1Char('N')));
    // Up and to the right at 45 degrees on the screen, plus the variation.
    vue.declinaison = 2.0f;
    envoyer_souris(zone, QEvent::MouseMove, {200, 100}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    // From (100, 200) to (200, 100) is 100 right and 100 up, which is 45 degrees; with declinaison
    // at 2 the heading is 47.
    QCOMPARE(radar.etat.texte_cap, std::string("47"));

    envoyer_souris(zone, QEvent::MouseButtonRelease, {100, 100}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    QVERIFY(!radar.etat.mesure_active);
    // A click without Shift starts no measure.
    envoyer_souris(zone, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!radar.etat.mesure_active);
    QCOMPARE(radar.etat.point_clic, (t_pixel{10, 10}));
}

void t_radar_test::le_survol_montre_les_balises_proches()
{
    t_environnement env;
    TForm1& radar = radar_sur_la_carte(env);
    const t_vue& vue = env.programme.vue;
    t_secteur& s = t_acces_document::secteur(env.programme.document);
    s.liste_vor.resize(1);
    s.liste_ndb.resize(1);
    s.liste_vor[0].position = s.liste_ndb[0].position = vue.centre_vue;
    const t_pixel centre = projeter(vue, vue.centre_vue);

    // 9 pixels away: near enough for an NDB (10), not for a VOR (8).
    envoyer_souris(radar.zone_radar(), QEvent::MouseMove, {centre.x + 9, centre.y}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(radar.etat.ndb_survoles, std::vector<std::size_t>{0});
    QVERIFY(radar.etat.vor_survoles.empty());
    // (7, -7) lies about 9.9 pixels away in a straight line, more than the VOR's 8, yet the VOR is
    // expected because each axis offset stays within 8.
    envoyer_souris(radar.zone_radar(), QEvent::MouseMove, {centre.x + 7, centre.y - 7}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(radar.etat.vor_survoles, std::vector<std::size_t>{0});
}

void t_radar_test::chaque_touche_redessine()
{
    t_environnement env;
    TForm1& radar = *env.fenetres.form1;
    // Magenta marks the old buffer, so pixel (0, 0) still being magenta would mean no redraw
    // reached tampon_radar.
    radar.tampon_radar.fill(Qt::magenta);
    QTest::keyClick(radar.zone_radar(), Qt::Key_A);
    QCoreApplication::processEvents();
    QVERIFY(radar.tampon_radar.pixelColor(0, 0) != QColor(Qt::magenta));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(t_radar_test)
#include "radar_test.moc"
