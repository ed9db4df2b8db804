/*
 * Drives the radar window's menus, keys and map picture through Qt Test, with every modal dialog
 * answered by a scripted handler instead of a user. Each test builds a fresh t_environnement,
 * often loads a sector, queues file paths or colours in env.interactions and installs a dialog
 * handler with scripter before calling the menu method that consumes them. It then checks the
 * view, the parameters, the document or the pixels of the drawn buffer. Tests on persistence quit
 * the sector window so params.ini is written, then build a second environment from that text and
 * check it again.
 */
#include "acces_document.h"
#include "environnement.h"
#include "fenetres/communes/fenetre_couleur.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_centrer.h"
#include "fenetres/radar/fenetre_radar.h"
#include "fenetres/radar/fenetre_range.h"
#include "fenetres/radar/fenetre_rot.h"
#include "model/coord.h"
#include "radar/rotation.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QtTest>

namespace {

// A picture with no two neighbouring pixels alike, as a scanned chart.
QImage image_essai(int largeur, int hauteur)
{
    // RGB32 keeps every pixel opaque, so pixels read back compare as plain values; at (2, 3) the
    // formula gives rgb(14, 15, 5), and one step in x changes red by 7 and blue by 1.
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256));
    return image;
}

// QImage::save picks the format from the name's suffix (.bmp, .png); the path is returned even if
// saving failed.
QString enregistrer(const t_environnement& env, const QString& nom, const QImage& image)
{
    const QString chemin = env.chemin(nom);
    image.save(chemin);
    return chemin;
}

// Writes the bytes unchanged, so broken or truncated pictures can be put on disk; the path is
// returned whether or not the open succeeded.
QString fichier_brut(const t_environnement& env, const QString& nom, const QByteArray& octets)
{
    const QString chemin = env.chemin(nom);
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(octets);
    return chemin;
}

// The path must be queued before charger asks the chooser; with the queue empty the chooser would
// note "fichier" in imprevus and cancel.
void charger_image(t_environnement& env, const QString& chemin)
{
    env.interactions.fichiers.push_back(chemin);
    env.fenetres.form1->charger();
}

// The dialog opened next is handled by `f`, which returns its result.
template <typename D, typename F> void scripter(t_environnement& env, F f)
{
    // The handler stays installed for every later executer call until scripter is called again;
    // the lambda copies f, so whatever f captures by reference must outlive those calls.
    env.interactions.dialogue = [f](QDialog& d) {
        // Shown so that isVisible and the child widgets behave as on screen while f works; a
        // dialog of any type other than D makes the dynamic_cast throw std::bad_cast.
        d.show();
        const int r = f(dynamic_cast<D&>(d));
        d.hide();
        return r;
    };
}

QListWidgetItem* item_nomme(QListWidget* liste, const QString& texte)
{
    // Returns nullptr when nothing matches; with duplicate texts only the first match returned is
    // used.
    const auto trouves = liste->findItems(texte, Qt::MatchExactly);
    return trouves.isEmpty() ? nullptr : trouves.front();
}

QStringList textes(const QListWidget* liste)
{
    QStringList t;
    // Texts in row order, which is the order the dialog displays.
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}

template <typename T> T element(const char* nom, t_coord position)
{
    // Value-initialised so fields other than nom and position hold defaults; T needs fields named
    // nom and position that accept these values.
    T e{};
    e.nom = nom;
    e.position = position;
    return e;
}

} // namespace

// Each private slot is run by QtTest as a test; a slot ending in _data fills the rows that the
// slot of the same name fetches.
class t_menus_radar_test : public QObject {
    Q_OBJECT
  private slots:
    void visibilite_data();
    void visibilite();
    void centrer_sur_un_nom_donne_deux_fois();
    void centrer_sans_nom_choisi_ne_fait_rien();
    void centrer_sur_le_controleur();
    void rotation_tourne_depuis_l_image_chargee();
    void rotation_annulee_remet_l_image_chargee();
    void une_image_d_un_pixel();
    void une_image_illisible_garde_la_precedente_data();
    void une_image_illisible_garde_la_precedente();
    void les_touches_de_la_carte();
    void affichage_tailles_et_messages();
    void affichage_couleurs_listes_et_enregistrer();
    void affichage_annuler_garde_les_changements_sans_rafraichir();
    void affichage_cache_les_regions_et_les_garde_dans_params();
    void noms_sans_chevauchement_dans_visibilite_et_dans_params();
};

void t_menus_radar_test::visibilite_data()
{
    // distance and cercles are set on the two bars; confirme picks the confirming or the
    // cancelling button.
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("cercles");
    QTest::addColumn<bool>("confirme");
    // 100 and 5 are the values the dialog opens on, so the bars do not move.
    QTest::newRow("sans bouger") << 100 << 5 << true;
    QTest::newRow("200 nm") << 200 << 10 << true;
    QTest::newRow("annule") << 300 << 25 << false;
    // A value typed beyond the bar's end is held there.
    QTest::newRow("au-dela du maximum") << 5000 << 500 << true;
}

void t_menus_radar_test::visibilite()
{
    QFETCH(int, distance);
    QFETCH(int, cercles);
    QFETCH(bool, confirme);
    t_environnement env;
    env.charger(QStringLiteral("editeur.sct"));
    TForm1& radar = *env.fenetres.form1;
    t_vue& vue = env.programme.vue;
    // A scale other than 1 makes the rescaling of a confirmed range visible.
    vue.echelle = 2.0f;
    const QString titre = radar.windowTitle();
    QString labels_a_l_ouverture;
    QString label_apres;
    scripter<TForm_range>(env, [&](TForm_range& d) {
        labels_a_l_ouverture = d.Label1->text() + QLatin1Char('/') + d.Label4->text();
        d.TrackBar1->setValue(distance);
        d.TrackBar2->setValue(cercles);
        label_apres = d.Label1->text();
        (confirme ? d.Button1 : d.Button2)->click();
        return d.result();
    });
    radar.visibilite();
    QCOMPARE(labels_a_l_ouverture, QStringLiteral("100/5"));
    // The range bar stops at 1500, so the row typing 5000 expects 1500.
    const int attendue = std::min(distance, 1500);
    // A bar that did not move leaves its label bare.
    QCOMPARE(label_apres, QString::number(attendue) + (attendue == 100 ? QString() : QStringLiteral("nm")));
    // Cancelled: range, scale, circle spacing and title must all be as before.
    if (!confirme) {
        QCOMPARE(vue.echelle, 2.0f);
        QCOMPARE(env.programme.document.secteur().controleur.distance_visu, 100);
        QCOMPARE(vue.espacement_cercles, 5);
        QCOMPARE(radar.windowTitle(), titre);
        return;
    }
    // The range keeps its pixel length: twice the range, half the scale.
    QCOMPARE(env.programme.document.secteur().controleur.distance_visu, attendue);
    // For 200 nm, 2 × 100 / 200 = 1.0; for 1500, 2 × 100 / 1500 ≈ 0.133.
    QCOMPARE(vue.echelle, 2.0f * 100 / attendue);
    // The circle bar stops at 50, so the row asking 500 expects 50.
    QCOMPARE(vue.espacement_cercles, std::min(cercles, 50));
    QVERIFY2(radar.windowTitle().endsWith(QStringLiteral("visu: %1nm").arg(attendue)), qPrintable(radar.windowTitle()));
}

void t_menus_radar_test::centrer_sur_un_nom_donne_deux_fois()
{
    t_environnement env;
    t_secteur& s = t_acces_document::secteur(env.programme.document);
    s.liste_airport = {element<Airport>("LFPG", {49.0f, 2.5f}), element<Airport>("lfll", {45.7f, 5.1f}),
                       element<Airport>("LFPG", {49.1f, 2.6f}), element<Airport>("Bale", {47.6f, 7.5f})};
    s.liste_fixes = {element<FIXE>("CACHE", {1.0f, 2.0f})};
    QStringList aeroports;
    QStringList fixes;
    scripter<TForm_centrer>(env, [&](TForm_centrer& d) {
        aeroports = textes(d.ListBox1);
        // Button 3 switches the list to the fixes and button 0 back to the airports, which refills
        // ListBox1 each time.
        d.choix->button(3)->click();
        fixes = textes(d.ListBox1);
        d.choix->button(0)->click();
        d.ListBox1->setCurrentItem(item_nomme(d.ListBox1, QStringLiteral("LFPG")));
        d.Button2->click();
        return d.result();
    });
    env.fenetres.form1->centrer();
    // Sorted whatever the letter case, duplicates kept.
    QCOMPARE(aeroports, (QStringList{"Bale", "lfll", "LFPG", "LFPG"}));
    // A fix hidden on the radar is listed too.
    QCOMPARE(fixes, QStringList{"CACHE"});
    // Of the two LFPG entries, the centre lands on the one listed later in liste_airport.
    QCOMPARE(env.programme.vue.centre_vue, (t_coord{49.1f, 2.6f}));
}

void t_menus_radar_test::centrer_sans_nom_choisi_ne_fait_rien()
{
    t_environnement env;
    t_acces_document::secteur(env.programme.document).liste_airport = {element<Airport>("LFPG", {49.0f, 2.5f})};
    env.programme.vue.centre_vue = {10.0f, 20.0f};
    bool reste_ouvert = false;
    scripter<TForm_centrer>(env, [&](TForm_centrer& d) {
        // With no row selected Button2 must leave the dialog open; Button1 then closes it without
        // moving the centre.
        d.Button2->click();
        reste_ouvert = d.isVisible();
        d.Button1->click();
        return d.result();
    });
    env.fenetres.form1->centrer();
    QVERIFY(reste_ouvert);
    QCOMPARE(env.programme.vue.centre_vue, (t_coord{10.0f, 20.0f}));
}

void t_menus_radar_test::centrer_sur_le_controleur()
{
    t_environnement env;
    env.charger(QStringLiteral("editeur.sct"));
    env.programme.vue.centre_vue = {10.0f, 20.0f};
    scripter<TForm_centrer>(env, [](TForm_centrer& d) {
        // Button3 needs no selection; the expected 45, 5 is the controller position read from
        // editeur.sct.
        d.Button3->click();
        return d.result();
    });
    env.fenetres.form1->centrer();
    QCOMPARE(env.programme.vue.centre_vue, (t_coord{45.0f, 5.0f}));
}

void t_menus_radar_test::rotation_tourne_depuis_l_image_chargee()
{
    t_environnement env;
    TForm1& radar = *env.fenetres.form1;
    // Rotation is disabled until a picture has been loaded.
    QVERIFY(!radar.rotation1->isEnabled());
    charger_image(env, enregistrer(env, QStringLiteral("carte.bmp"), image_essai(60, 40)));
    QVERIFY(radar.rotation1->isEnabled() && radar.afficher1->isEnabled() && radar.afficher1->isChecked());
    QVERIFY(env.programme.vue.carte_affichee);
    // The folder of the loaded picture is remembered in native separators.
    QCOMPARE(env.programme.dossier_carte, QDir::toNativeSeparators(env.dossier_.path()));

    // The expected result turns the untouched original, about the point {30, 40}, by the given
    // angle.
    const auto tourne_de = [&](double angle) {
        t_image attendu;
        tourner_image(radar.carte.carte_origine, attendu, {30, 40}, angle);
        return attendu.pixels;
    };
    QStringList angles;
    scripter<TForm_rot>(env, [&](TForm_rot& d) {
        angles << d.Label_deg->text();
        // Each Button2 click adds one degree; the label shows the angle with a leading space.
        for (int i = 0; i < 3; ++i) {
            d.Button2->click();
            angles << d.Label_deg->text();
        }
        d.Button3->click();
        return d.result();
    });
    radar.rotation1->trigger();
    QCOMPARE(angles, (QStringList{" 0", " 1", " 2", " 3"}));
    // Three steps of one degree give the original turned by 3, not a picture turned three times.
    QCOMPARE(radar.carte.carte.pixels, tourne_de(3));
    // The turned picture is what the radar shows.
    QCoreApplication::processEvents();
    // pixels is row-major with the picture's width of 60, so (5, 5) is index 5 × 60 + 5 = 305.
    QCOMPARE(radar.tampon_radar.pixel(5, 5), radar.carte.carte.pixels[5 * 60 + 5]);

    // Reopened: the angle starts at 0 and turns the picture as loaded.
    scripter<TForm_rot>(env, [&](TForm_rot& d) {
        // The reopened dialog starts from " 0" again, and Button1 steps down one degree.
        angles = {d.Label_deg->text()};
        d.Button1->click();
        angles << d.Label_deg->text();
        d.Button3->click();
        return d.result();
    });
    radar.rotation();
    QCOMPARE(angles, (QStringList{" 0", "-1"}));
    // -1 is applied to the loaded picture, not to the one already turned by 3.
    QCOMPARE(radar.carte.carte.pixels, tourne_de(-1));
}

void t_menus_radar_test::rotation_annulee_remet_l_image_chargee()
{
    t_environnement env;
    TForm1& radar = *env.fenetres.form1;
    // Before any picture, the turn has nothing to work on.
    radar.rotation();
    // No handler is installed yet, so any dialog opened here would have put its object name in
    // imprevus.
    QVERIFY(env.interactions.imprevus.isEmpty());
    charger_image(env, enregistrer(env, QStringLiteral("carte.png"), image_essai(30, 30)));
    scripter<TForm_rot>(env, [](TForm_rot& d) {
        d.Button2->click();
        d.Button2->click();
        // Two steps are previewed and then rejected; the picture must return to the original
        // pixels.
        d.reject(); // the window closed
        return d.result();
    });
    radar.rotation();
    QCOMPARE(radar.carte.carte.pixels, radar.carte.carte_origine.pixels);
}

void t_menus_radar_test::une_image_d_un_pixel()
{
    t_environnement env;
    TForm1& radar = *env.fenetres.form1;
    charger_image(env, enregistrer(env, QStringLiteral("point.bmp"), image_essai(1, 1)));
    QCOMPARE(radar.carte.carte.pixels.size(), std::size_t(1));
    scripter<TForm_rot>(env, [](TForm_rot& d) {
        // 45 clicks turn the single pixel by 45 degrees.
        for (int i = 0; i < 45; ++i)
            d.Button2->click();
        d.Button3->click();
        return d.result();
    });
    radar.rotation();
    // Turned about a point 20 pixels below it, the pixel comes from outside.
    QCOMPARE(radar.carte.carte.pixels, std::vector<std::uint32_t>{0xFF0000FFu});
    QCoreApplication::processEvents();
    QCOMPARE(radar.tampon_radar.pixel(0, 0), 0xFF0000FFu);
    // A picture smaller than the window gives the arrows no room, so the offset stays at zero.
    QTest::keyClick(radar.zone_radar(), Qt::Key_Right);
    QCOMPARE(radar.carte.decalage_carte, (t_pixel{0, 0}));
}

void t_menus_radar_test::une_image_illisible_garde_la_precedente_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("raison");
    QTest::addColumn<QString>("nom");
    // A valid 50 × 50 bitmap built in memory, cut below to make the damaged rows.
    QByteArray bmp;
    QBuffer tampon(&bmp);
    tampon.open(QIODevice::WriteOnly);
    image_essai(50, 50).save(&tampon, "BMP");
    const QString bmp_nom = QStringLiteral("mauvaise.bmp");
    QTest::newRow("vide") << QByteArray() << QStringLiteral("Impossible de lire") << bmp_nom;
    QTest::newRow("tronquee") << bmp.left(40) << QStringLiteral("Impossible de lire") << bmp_nom;
    // 54 bytes is the BMP file header plus its 40-byte info header, with no pixel data.
    QTest::newRow("en-tete seul") << bmp.left(54) << QStringLiteral("Impossible de lire") << bmp_nom;
    QTest::newRow("texte") << QByteArray("pas une image") << QStringLiteral("Impossible de lire") << bmp_nom;
    // Qt reads these as whole pictures, the missing rows black or grey.
    QTest::newRow("bmp sans son dernier octet")
        << bmp.chopped(1) << QStringLiteral("Impossible de lire l'image « mauvaise.bmp » : le fichier est tronqué")
        << bmp_nom;
    // Cut three quarters of the way through, well past the JPEG's tables.
    const auto trois_quarts = [](const char* format) {
        QByteArray octets;
        QBuffer t(&octets);
        t.open(QIODevice::WriteOnly);
        image_essai(200, 200).save(&t, format);
        return octets.left(octets.size() * 3 / 4);
    };
    QTest::newRow("jpeg aux trois quarts")
        << trois_quarts("JPEG") << QStringLiteral("le fichier est tronqué ou abîmé") << QStringLiteral("mauvaise.jpg");
    QTest::newRow("png aux trois quarts")
        << trois_quarts("PNG") << QStringLiteral("Impossible de lire l'image « mauvaise.png »")
        << QStringLiteral("mauvaise.png");
    // Headers announcing huge pictures, with no pixels behind them. Qt
    // itself refuses a bitmap side beyond 16384 pixels.
    const auto en_tete = [&](qint32 cote) {
        // Width sits at byte 18 and height at byte 22, little-endian; 16000 = 0x3E80 is written as
        // 0x80, 0x3E, 0, 0.
        QByteArray e = bmp.left(54);
        for (const int decalage : {18, 22})
            for (int i = 0; i < 4; ++i)
                e[decalage + i] = char(cote >> (8 * i) & 0xFF);
        return e;
    };
    // The two sizes expect different wording because Qt refuses the 20000 side itself.
    QTest::newRow("16000 x 16000") << en_tete(16000) << QStringLiteral("trop grande (16000 x 16000 pixels)") << bmp_nom;
    QTest::newRow("20000 x 20000") << en_tete(20000) << QStringLiteral("trop grand ") << bmp_nom;
}

void t_menus_radar_test::une_image_illisible_garde_la_precedente()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, raison);
    QFETCH(QString, nom);
    t_environnement env;
    TForm1& radar = *env.fenetres.form1;
    // A good 7 × 5 picture first, so its 35 pixels can be checked after the failed load.
    charger_image(env, enregistrer(env, QStringLiteral("bonne.bmp"), image_essai(7, 5)));
    const std::vector<std::uint32_t> avant = radar.carte.carte.pixels;
    QCOMPARE(avant.size(), std::size_t(35));
    // afficher toggles the picture off, so a failed load must not switch it back on.
    radar.afficher(); // hidden by the user
    charger_image(env, fichier_brut(env, nom, octets));
    // Exactly one message, and it must name the file and give the row's reason.
    QCOMPARE(env.interactions.messages.size(), 1);
    QVERIFY2(env.interactions.messages[0].contains(nom) && env.interactions.messages[0].contains(raison),
             qPrintable(env.interactions.messages[0]));
    // Both the shown and the original pixels stay those of the earlier picture.
    QCOMPARE(radar.carte.carte.pixels, avant);
    QCOMPARE(radar.carte.carte_origine.pixels, avant);
    QVERIFY(!env.programme.vue.carte_affichee);
    QVERIFY(!radar.afficher1->isChecked());
}

void t_menus_radar_test::les_touches_de_la_carte()
{
    t_environnement env;
    TForm1& radar = *env.fenetres.form1;
    QWidget* zone = radar.zone_radar();
    t_vue& vue = env.programme.vue;
    // A green background makes the places with no picture easy to tell apart.
    env.programme.parametres.couleurs[couleur_fond].couleur = 0x00FF00;

    // F1 before any picture: the background fills the picture.
    QTest::keyClick(zone, Qt::Key_F1);
    QVERIFY(vue.carte_affichee);
    QCoreApplication::processEvents();
    QCOMPARE(radar.tampon_radar.pixelColor(3, 3), QColor(Qt::green));

    // The picture is 7 pixels wider than the buffer and as tall, so only horizontal moves have
    // room.
    const int w = radar.tampon_radar.width();
    const int h = radar.tampon_radar.height();
    const QImage image = image_essai(w + 7, h);
    charger_image(env, enregistrer(env, QStringLiteral("carte.bmp"), image));
    // Each arrow press moves the offset by 5 pixels.
    QTest::keyClick(zone, Qt::Key_Right);
    QCOMPARE(radar.carte.decalage_carte, (t_pixel{5, 0}));
    QCoreApplication::processEvents();
    QCOMPARE(radar.tampon_radar.pixel(0, 0), image.pixel(5, 0));
    // The picture ends 2 pixels inside the window: the background beyond.
    QTest::keyClick(zone, Qt::Key_Right);
    QCOMPARE(radar.carte.decalage_carte, (t_pixel{10, 0}));
    QCoreApplication::processEvents();
    // At offset 10 buffer column w - 4 shows picture column w + 6, the last one; further right
    // shows the background.
    QCOMPARE(radar.tampon_radar.pixel(w - 4, 0), image.pixel(w + 6, 0));
    QCOMPARE(radar.tampon_radar.pixelColor(w - 2, 0), QColor(Qt::green));
    // The offset stays at 10: further moves are refused once the picture's right edge is inside
    // the window.
    QTest::keyClick(zone, Qt::Key_Right);
    QCOMPARE(radar.carte.decalage_carte, (t_pixel{10, 0}));
    // The picture is as tall as the buffer, so Down does not move it.
    QTest::keyClick(zone, Qt::Key_Down);
    QCOMPARE(radar.carte.decalage_carte, (t_pixel{10, 0}));
    QTest::keyClick(zone, Qt::Key_Left);
    QCOMPARE(radar.carte.decalage_carte, (t_pixel{5, 0}));

    // F2 keeps the centre, F3 comes back to it while the picture is shown.
    vue.centre_vue = {45.0f, 5.0f};
    // F2 stores the current centre and reports it once in a message.
    QTest::keyClick(zone, Qt::Key_F2);
    QCOMPARE(env.interactions.messages, QStringList{QStringLiteral("F3 pour revenir à cette position")});
    vue.centre_vue = {46.0f, 6.0f};
    QTest::keyClick(zone, Qt::Key_F3);
    QCOMPARE(vue.centre_vue, (t_coord{45.0f, 5.0f}));
    vue.centre_vue = {46.0f, 6.0f};
    // F1 toggles the picture, here from shown to hidden, and unchecks the menu action with it.
    QTest::keyClick(zone, Qt::Key_F1);
    QVERIFY(!vue.carte_affichee);
    QVERIFY(!radar.afficher1->isChecked());
    // With the picture hidden F3 leaves the centre where it is.
    QTest::keyClick(zone, Qt::Key_F3);
    QCOMPARE(vue.centre_vue, (t_coord{46.0f, 6.0f}));
    // Hidden, the arrows leave the offset alone.
    QTest::keyClick(zone, Qt::Key_Left);
    QCOMPARE(radar.carte.decalage_carte, (t_pixel{5, 0}));
}

void t_menus_radar_test::affichage_tailles_et_messages()
{
    t_environnement env;
    t_parametres& p = env.programme.parametres;
    // 8 is the size that refused entries must leave in place.
    p.taille_ecran = 8;
    QStringList messages_par_saisie;
    int taille_apres_abc = 0;
    int taille_apres_moins_5 = 0;
    int sensibilite_apres_saisie = 0;
    scripter<Tform_couleur>(env, [&](Tform_couleur& d) {
        d.Edit1->selectAll();
        // keyClicks types one character at a time, so each of a, ab and abc is refused with its
        // own message, three in all.
        QTest::keyClicks(d.Edit1, QStringLiteral("abc"));
        taille_apres_abc = p.taille_ecran;
        messages_par_saisie << QString::number(env.interactions.messages.size());
        d.Edit1->selectAll();
        // "-" alone is refused as a non-integer and "-5" as out of range, giving the fourth and
        // fifth messages.
        QTest::keyClicks(d.Edit1, QStringLiteral("-5"));
        taille_apres_moins_5 = p.taille_ecran;
        d.Edit1->selectAll();
        QTest::keyClicks(d.Edit1, QStringLiteral("12"));
        d.Edit2->selectAll();
        // Emptying the second box is refused as a non-integer, the sixth message.
        QTest::keyClick(d.Edit2, Qt::Key_Backspace);
        // A number typed in the sensitivity box counts only once stepped.
        d.Edit_roulette->setValue(140);
        sensibilite_apres_saisie = env.programme.vue.sensibilite_zoom;
        // One step from 140 gives 141, while setValue alone left the earlier 120.
        d.Edit_roulette->stepBy(1);
        d.cercles->button(0)->click();
        // Changes are applied as they are made, so they remain once Button2 closes the dialog.
        d.Button2->click();
        return d.result();
    });
    env.fenetres.form1->affichage();
    QCOMPARE(taille_apres_abc, 8);
    QCOMPARE(messages_par_saisie, QStringList{"3"});
    QCOMPARE(taille_apres_moins_5, 8);
    QCOMPARE(p.taille_ecran, 12);
    QCOMPARE(p.taille_liste, 8);
    QCOMPARE(env.interactions.messages,
             (QStringList{"valeur non entière", "valeur non entière", "valeur non entière", "valeur non entière",
                          "taille hors limites : de 1 à 200", "valeur non entière"}));
    QCOMPARE(sensibilite_apres_saisie, 120);
    QCOMPARE(env.programme.vue.sensibilite_zoom, 141);
    QVERIFY(env.programme.vue.cercles_sur_ecran);
}

void t_menus_radar_test::affichage_couleurs_listes_et_enregistrer()
{
    // The parameters text gives the detail RIVIERE the colour clRed before the sector loads.
    t_environnement env("[detail]\r\nRIVIERE=clRed\r\n");
    env.charger(QStringLiteral("editeur.sct"));
    const t_secteur& s = env.programme.document.secteur();
    t_parametres& p = env.programme.parametres;
    QCOMPARE(s.liste_detail.size(), std::size_t(1));
    const auto riviere =
        std::find_if(s.liste_geo.begin(), s.liste_geo.end(), [](const GEO& g) { return g.index_detail == 0; });
    QVERIFY(riviere != s.liste_geo.end());
    const auto cote =
        std::find_if(s.liste_geo.begin(), s.liste_geo.end(), [](const GEO& g) { return g.index_detail == -1; });
    // Kept so the coast line, which has no detail, can be shown untouched at the end.
    const std::int32_t couleur_cote = cote->couleur;
    // Showing colour row 6 makes the dialog fill its list of SIDs.
    p.couleurs[6].visible = true;
    // Three answers for three colour choosers; the invalid middle one cancels the chooser that
    // takes it.
    env.interactions.couleurs = {QColor(0, 0, 255), QColor(), QColor(255, 128, 0)};
    QStringList sid;
    bool fond_verrouille = false;
    bool vor_cochable = false;
    int sid_apres_decoche = -1;
    scripter<Tform_couleur>(env, [&](Tform_couleur& d) {
        sid = textes(d.CheckListBox2);
        // Rows 0 and 19 cannot be ticked, while row 1 can.
        fond_verrouille = !(d.CheckListBox1->item(0)->flags() & Qt::ItemIsUserCheckable) &&
                          !(d.CheckListBox1->item(19)->flags() & Qt::ItemIsUserCheckable);
        vor_cochable = d.CheckListBox1->item(1)->flags() & Qt::ItemIsUserCheckable;
        // Ticking the second SID makes sid_montrees hold index 1.
        d.CheckListBox2->item(1)->setCheckState(Qt::Checked);
        d.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
        // QColor(0, 0, 255) is stored as 0xFF0000, with red in the low byte and blue in the high
        // byte.
        emit d.StringGrid1->cellClicked(2, 1); // blue for NDB
        emit d.StringGrid1->cellClicked(3, 0); // the name column opens nothing
        // This chooser opens on the blue just confirmed and takes the invalid colour, so row 4
        // keeps its colour.
        emit d.StringGrid1->cellClicked(4, 1); // cancelled
        // Orange (255, 128, 0) becomes the detail text $000080FF and the line colour 0x0080FF, in
        // the same byte order.
        emit d.StringGrid2->cellClicked(0, 1); // orange for RIVIERE
        d.CheckListBox1->item(6)->setCheckState(Qt::Unchecked);
        // Read after row 6 is unticked, to show the SID list is emptied at once.
        sid_apres_decoche = d.CheckListBox2->count();
        d.Button1->click();
        return d.result();
    });
    env.fenetres.form1->affichage();
    QCOMPARE(sid.size(), 2);
    QCOMPARE(sid[0].trimmed() + QLatin1Char('/') + sid[1].trimmed(), QStringLiteral("ZULU1/ALPHA1"));
    QVERIFY(fond_verrouille);
    QVERIFY(vor_cochable);
    QCOMPARE(env.programme.vue.sid_montrees, std::vector<std::int32_t>{1});
    QVERIFY(!p.couleurs[1].visible);
    QCOMPARE(p.couleurs[2].couleur, 0xFF0000);
    // Unticking SID empties the dialog's list, not the SID switches.
    QCOMPARE(sid_apres_decoche, 0);
    QCOMPARE(env.programme.vue.sid_montrees, std::vector<std::int32_t>{1});
    // The chooser opens on the colour last confirmed in it.
    QCOMPARE(env.interactions.couleurs_initiales,
             (QList<QColor>{QColor(0, 0, 0), QColor(0, 0, 255), QColor(0, 0, 255)}));
    QCOMPARE(s.liste_detail[0].valeur, std::string("$000080FF"));
    QCOMPARE(riviere->couleur, 0x0080FF);
    QCOMPARE(cote->couleur, couleur_cote);
}

void t_menus_radar_test::affichage_annuler_garde_les_changements_sans_rafraichir()
{
    t_environnement env("[detail]\r\nRIVIERE=clRed\r\n");
    env.charger(QStringLiteral("editeur.sct"));
    const t_secteur& s = env.programme.document.secteur();
    const auto riviere =
        std::find_if(s.liste_geo.begin(), s.liste_geo.end(), [](const GEO& g) { return g.index_detail == 0; });
    QVERIFY(riviere != s.liste_geo.end());
    // The one queued answer is taken by the RIVIERE cell of StringGrid2.
    env.interactions.couleurs = {QColor(0, 255, 0)};
    scripter<Tform_couleur>(env, [&](Tform_couleur& d) {
        emit d.StringGrid2->cellClicked(0, 1);
        // Button2 closes without confirming; the chosen colour is already written to the detail.
        d.Button2->click();
        return d.result();
    });
    env.fenetres.form1->affichage();
    // The detail text keeps the new colour while the line keeps 0x0000FF, clRed in the same byte
    // order, because nothing redraws.
    QCOMPARE(s.liste_detail[0].valeur, std::string("clLime"));
    QCOMPARE(riviere->couleur, 0x0000FF);
}

void t_menus_radar_test::affichage_cache_les_regions_et_les_garde_dans_params()
{
    t_environnement env;
    env.charger(QStringLiteral("regions.sct"));
    TForm1& radar = *env.fenetres.form1;
    // Drawn with regions shown, so the apron square paints the point below red.
    radar.dessiner_radar();
    // The middle of the apron's square, away from every other element.
    const t_pixel milieu = projeter(env.programme.vue, *lire_coord("N044.47.30.000", "E004.47.30.000"));
    QVERIFY(radar.tampon_radar.rect().contains(milieu.x, milieu.y));
    QCOMPARE(radar.tampon_radar.pixelColor(milieu.x, milieu.y), QColor(255, 0, 0));
    bool regions_cochees = false;
    bool labels_coches = false;
    scripter<Tform_couleur>(env, [&](Tform_couleur& d) {
        regions_cochees = d.CheckBox_regions->isChecked();
        labels_coches = d.CheckBox_labels->isChecked();
        // The click unticks the regions box; the labels box stays ticked.
        d.CheckBox_regions->click();
        d.Button1->click();
        return d.result();
    });
    radar.affichage();
    QVERIFY(regions_cochees);
    QVERIFY(labels_coches);
    QVERIFY(!env.programme.parametres.regions_visibles);
    QVERIFY(env.programme.parametres.labels_visibles);
    QCoreApplication::processEvents();
    // With regions hidden the same point shows black.
    QCOMPARE(radar.tampon_radar.pixelColor(milieu.x, milieu.y), QColor(Qt::black));

    // Quitting writes params.ini; the second environment is built from that text.
    env.fenetres.form_secteur->quitter();
    t_environnement relu(env.lire(QStringLiteral("params.ini")));
    QVERIFY(!relu.programme.parametres.regions_visibles);
    QVERIFY(relu.programme.parametres.labels_visibles);
    scripter<Tform_couleur>(relu, [&](Tform_couleur& d) {
        regions_cochees = d.CheckBox_regions->isChecked();
        // Cancelled at once; only the box's state as the dialog opens matters.
        return int(resultat_annuler);
    });
    relu.fenetres.form1->affichage();
    QVERIFY(!regions_cochees);
}

// Off by default; the switch of the "visibilité" menu draws again and is
// kept in params.ini.
void t_menus_radar_test::noms_sans_chevauchement_dans_visibilite_et_dans_params()
{
    t_environnement env;
    env.charger(QStringLiteral("editeur.sct"));
    TForm1& radar = *env.fenetres.form1;
    QCOMPARE(radar.visibilite1->title(), QStringLiteral("visibilité"));
    // The menu holds exactly these two actions, in this order.
    QCOMPARE(radar.visibilite1->actions(), (QList<QAction*>{radar.visibilit1, radar.sanschevauchement1}));
    QCOMPARE(radar.sanschevauchement1->text(), QStringLiteral("noms sans chevauchement"));
    QVERIFY(radar.sanschevauchement1->isCheckable());
    QVERIFY(!radar.sanschevauchement1->isChecked());
    QVERIFY(!env.programme.parametres.noms_sans_chevauchement);
    // Far out, the sector's names fall on one another.
    env.programme.vue.echelle = 0.05f;
    radar.dessiner_radar();
    // A deep copy, so the comparison below does not see the redrawn buffer.
    const QImage avant = radar.tampon_radar.copy();

    radar.sanschevauchement1->trigger();
    QVERIFY(env.programme.parametres.noms_sans_chevauchement);
    // Drawn again at once: the names that met others are gone.
    QVERIFY(radar.tampon_radar != avant);

    // Quitting saves the switch; a new environment must read it back and check the action.
    env.fenetres.form_secteur->quitter();
    t_environnement relu(env.lire(QStringLiteral("params.ini")));
    QVERIFY(relu.programme.parametres.noms_sans_chevauchement);
    QVERIFY(relu.fenetres.form1->sanschevauchement1->isChecked());
}

QTEST_MAIN(t_menus_radar_test)
#include "menus_radar_test.moc"
