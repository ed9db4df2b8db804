// The ground map edited on the radar with the mouse: each gesture driven at
// the pixels the view gives the map's corners, checked on the sector's
// lines and on the history.
#include "controles.h"
#include "environnement.h"
#include "fenetres/communes/fenetre_choix.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_etiquette.h"
#include "fenetres/radar/fenetre_radar.h"

#include "editor/selection.h"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// One second of arc, in degrees.
constexpr float seconde = 1.0f / 3600.0f;

t_coord point(float lat_s, float lon_s)
{
    return {45.0f + lat_s * seconde, 5.0f + lon_s * seconde};
}

// The program with carte_sol.sct loaded, the radar 900 x 700 pixels around
// its map, 600 pixels to the nautical mile, and the [GEO] nature VERT shown.
class t_essai {
  public:
    // env is declared before radar, so it is built first and form1 exists when the reference is
    // bound.
    t_essai() : radar(*env.fenetres.form1)
    {
        env.charger(QStringLiteral("carte_sol.sct"));
        t_selection& sel = env.programme.document.selection();
        montrer_nature(env.programme.document.secteur(), sel, "VERT");
        // The selection is changed directly and then announced, so the views pick up the shown
        // nature.
        env.programme.document.annoncer_selection();
        radar.resize(900, 700);
        // The centre (10", 30") sits among the regions used by the tests.
        env.programme.vue.centre_vue = point(10, 30);
        env.programme.vue.echelle = 600.0f;
        dessiner();
    }

    void dessiner()
    {
        // Queued updates are handled before the radar draws, so the picture matches the document.
        QCoreApplication::processEvents();
        radar.dessiner_radar();
    }
    // Projects with the same view the radar uses, so gestures land where the map draws the point.
    QPoint pixel(t_coord c) const
    {
        const t_pixel p = projeter(env.programme.vue, c);
        return {p.x, p.y};
    }
    void souris(QEvent::Type type, QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches = Qt::NoModifier)
    {
        // Moves carry no button; presses, releases and double clicks carry the left button.
        // boutons is the state held after the event.
        const Qt::MouseButton bouton = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), radar.zone_radar()->mapToGlobal(QPointF(p)), bouton, boutons, touches);
        // sendEvent delivers the event at once, so the checks that follow see its effect.
        QCoreApplication::sendEvent(radar.zone_radar(), &e);
    }
    void presser(QPoint p, Qt::KeyboardModifiers touches = Qt::NoModifier)
    {
        souris(QEvent::MouseButtonPress, p, Qt::LeftButton, touches);
    }
    void deplacer(QPoint p, Qt::KeyboardModifiers touches = Qt::NoModifier)
    {
        souris(QEvent::MouseMove, p, Qt::LeftButton, touches);
    }
    // After a release no button is held.
    void relacher(QPoint p) { souris(QEvent::MouseButtonRelease, p, Qt::NoButton); }
    void cliquer(QPoint p)
    {
        presser(p);
        relacher(p);
        dessiner();
    }
    // Press, release, double click, release is the order Qt delivers a real double click in, so
    // the first click already selects.
    void double_cliquer(QPoint p)
    {
        cliquer(p);
        souris(QEvent::MouseButtonDblClick, p, Qt::LeftButton);
        relacher(p);
        dessiner();
    }
    // Press, a few moves, release: a drag as the hand makes it.
    void glisser(QPoint de, QPoint a, Qt::KeyboardModifiers touches = Qt::NoModifier)
    {
        presser(de, touches);
        for (int k = 1; k <= 4; ++k)
            deplacer(de + (a - de) * k / 4, touches);
        relacher(a);
        dessiner();
    }
    void touche(int t) { QTest::keyClick(radar.zone_radar(), static_cast<Qt::Key>(t)); }
    // E toggles the mode, so calling this while the mode is on turns it off.
    void mode_sol()
    {
        touche(Qt::Key_E);
        QVERIFY(radar.editersol1->isChecked());
        dessiner();
    }

    // Numbers are 1-based: ligne(1) is texte_secteur[0], and 0 is not a valid argument.
    std::string ligne(std::size_t numero) const
    {
        return std::string(env.programme.document.secteur().texte_secteur[numero - 1]);
    }
    std::size_t lignes() const { return env.programme.document.secteur().texte_secteur.size(); }
    // The number of undoable steps. The tests expect one step per gesture that changes the text.
    std::size_t pas() const { return env.programme.document.historique().nombre_annulables(); }
    std::vector<std::string> texte() const { return env.programme.document.secteur().texte_secteur.en_chaines(); }

    t_environnement env;
    TForm1& radar;
};

// The centre of a corner's square, and a point inside the first region away
// from its corners and from the label.
const t_coord apron_coin1 = point(0, 20);
const t_coord apron_coin2 = point(20, 20);
const t_coord apron_dedans = point(5, 12);
// A corner of the second region, at (0", 40"), used as the snapping target.
const t_coord hangar_coin0 = point(0, 40);
// The corner shared by two [GEO] lines, at (10", 70").
const t_coord geo_milieu = point(10, 70);

} // namespace

class t_carte_sol_test : public QObject {
    Q_OBJECT
  private slots:
    void le_mode_et_les_modes_de_l_editeur_s_excluent();
    void un_clic_choisit_le_label_avant_la_region();
    void glisser_un_sommet_le_deplace_en_un_pas();
    void un_sommet_s_accroche_a_celui_d_une_autre_region_sauf_avec_shift();
    void echap_pendant_le_glisser_annule();
    void glisser_l_interieur_de_la_region_choisie_la_deplace();
    void glisser_un_label_le_deplace();
    void le_sommet_partage_d_une_ligne_geo_deplace_deux_lignes();
    void double_clic_sur_une_arete_insere_un_sommet();
    void suppr_supprime_le_sommet_puis_la_region();
    void nouvelle_region_clics_et_entree();
    void echap_abandonne_la_nouvelle_region();
    void nouvelle_etiquette_et_double_clic_sur_un_label();
    void nouvelle_ligne_de_la_nature_choisie();
    void le_dialogue_des_labels_refuse_ce_que_la_ligne_ne_peut_ecrire();
    void la_barre_d_etat_montre_position_et_longueurs();
    void mille_mouvements_un_pas_sans_relire();
};

void t_carte_sol_test::le_mode_et_les_modes_de_l_editeur_s_excluent()
{
    t_essai e;
    TForm_secteur& editeur = *e.env.fenetres.form_secteur;
    e.mode_sol();
    QVERIFY(e.env.programme.document.selection().mode_carte_sol);
    // As the selection of an element in the editor enables it.
    bouton(editeur, "SpeedButton1")->setEnabled(true);
    QTest::mouseClick(bouton(editeur, "SpeedButton1"), Qt::LeftButton);
    QVERIFY(e.env.selection().mode_modification);
    QVERIFY(!e.env.programme.document.selection().mode_carte_sol);
    QVERIFY(!e.radar.editersol1->isChecked());
    // The clicks pick points again, as the editor's mode asks.
    QVERIFY(e.env.programme.partage.pointage);
    // Turning the mode back on unchecks the editor's button and stops point picking.
    e.radar.editersol1->trigger();
    QVERIFY(e.env.programme.document.selection().mode_carte_sol);
    QVERIFY(!e.env.selection().mode_modification);
    QVERIFY(!bouton(editeur, "SpeedButton1")->isChecked());
    QVERIFY(!e.env.programme.partage.pointage);
    e.touche(Qt::Key_E);
    QVERIFY(!e.env.programme.document.selection().mode_carte_sol);
}

void t_carte_sol_test::un_clic_choisit_le_label_avant_la_region()
{
    t_essai e;
    e.mode_sol();
    // The label's text lies over the region, from its corner down right.
    e.cliquer(e.pixel(point(15, 3)) + QPoint(4, 4));
    QVERIFY(e.radar.etat_sol().choix);
    QCOMPARE(e.radar.etat_sol().choix->objet, (t_objet_sol{t_genre_sol::label, 28}));
    e.cliquer(e.pixel(apron_dedans));
    QCOMPARE(e.radar.etat_sol().choix->objet, (t_objet_sol{t_genre_sol::region, 18}));
    QVERIFY(!e.radar.etat_sol().choix->sommet);
    // A click on a corner of the region selected selects the corner.
    e.cliquer(e.pixel(apron_coin2) + QPoint(1, -1));
    QCOMPARE(e.radar.etat_sol().choix->sommet, std::optional<std::size_t>(2));
    // A click at (-30", -30") hits nothing and clears the choice. Choosing never adds a step.
    e.cliquer(e.pixel(point(-30, -30)));
    QVERIFY(!e.radar.etat_sol().choix);
    QCOMPARE(e.pas(), std::size_t{0});
}

void t_carte_sol_test::glisser_un_sommet_le_deplace_en_un_pas()
{
    t_essai e;
    e.mode_sol();
    const std::vector<std::string> avant = e.texte();
    e.cliquer(e.pixel(apron_dedans));
    const QPoint arrivee = e.pixel(point(25, 25));
    e.glisser(e.pixel(apron_coin2), arrivee);
    QCOMPARE(e.pas(), std::size_t{1});
    // The corner is written from the release pixel's inverse projection, not from point(25, 25),
    // because a pixel is coarser than the stored precision.
    const t_coord c = projeter_inverse(e.env.programme.vue, {arrivee.x(), arrivee.y()});
    const t_texte_coord t = ecrire_coord(c);
    QCOMPARE(e.ligne(21), t.lat + " " + t.lon);
    QCOMPARE(e.radar.etat_sol().choix->sommet, std::optional<std::size_t>(2));
    // The region's colour line stays the editor's line after the text is read again.
    QCOMPARE(vue(*e.env.fenetres.form_secteur, "ListBox3")->currentIndex().row(), 18);
    QVERIFY(e.env.programme.document.annuler());
    QCOMPARE(e.texte(), avant);
}

void t_carte_sol_test::un_sommet_s_accroche_a_celui_d_une_autre_region_sauf_avec_shift()
{
    for (const bool shift : {false, true}) {
        t_essai e;
        e.mode_sol();
        e.cliquer(e.pixel(apron_dedans));
        const QPoint pres = e.pixel(hangar_coin0) + QPoint(3, -3);
        e.glisser(e.pixel(apron_coin1), pres, shift ? Qt::ShiftModifier : Qt::NoModifier);
        if (!shift) {
            // Dropped 3 pixels from the hangar corner, the corner takes that corner's exact
            // position, point(0, 40).
            QCOMPARE(e.ligne(20), std::string("N045.00.00.000 E005.00.40.000"));
        } else {
            // With Shift there is no snapping: the line holds the drop pixel's position.
            const t_texte_coord t = ecrire_coord(projeter_inverse(e.env.programme.vue, {pres.x(), pres.y()}));
            QCOMPARE(e.ligne(20), t.lat + " " + t.lon);
        }
        // Shift does not measure in the mode.
        QVERIFY(!e.radar.etat.mesure_active);
    }
}

void t_carte_sol_test::echap_pendant_le_glisser_annule()
{
    t_essai e;
    e.mode_sol();
    const std::vector<std::string> avant = e.texte();
    e.cliquer(e.pixel(apron_dedans));
    const QPoint de = e.pixel(apron_coin2);
    e.presser(de);
    e.deplacer(de + QPoint(30, 20));
    e.dessiner();
    // panneau3 shows the edge lengths during the drag. Escape cancels, so the later moves and the
    // release change nothing.
    QVERIFY(e.radar.panneau3->isVisibleTo(&e.radar));
    e.touche(Qt::Key_Escape);
    e.deplacer(de + QPoint(40, 30));
    e.relacher(de + QPoint(40, 30));
    e.dessiner();
    QCOMPARE(e.texte(), avant);
    QCOMPARE(e.pas(), std::size_t{0});
    QVERIFY(!e.radar.panneau3->isVisibleTo(&e.radar));
    QVERIFY(e.env.programme.document.selection().mode_carte_sol);
}

void t_carte_sol_test::glisser_l_interieur_de_la_region_choisie_la_deplace()
{
    t_essai e;
    e.mode_sol();
    // A first press selects the region and moves nothing, even dragged.
    e.glisser(e.pixel(apron_dedans), e.pixel(apron_dedans) + QPoint(60, 0));
    QCOMPARE(e.pas(), std::size_t{0});
    const std::vector<std::string> avant = e.texte();
    e.glisser(e.pixel(apron_dedans), e.pixel(apron_dedans) + QPoint(60, 0));
    QCOMPARE(e.pas(), std::size_t{1});
    const std::vector<std::string> apres = e.texte();
    for (std::size_t i = 0; i < avant.size(); ++i)
        QCOMPARE(apres[i] != avant[i], i >= 18 && i <= 21);
    // Every corner moved east by 60 pixels; the latitudes kept within the
    // precision of a position (a few thousandths of a second).
    const t_vue& vue = e.env.programme.vue;
    // 60 pixels at 600 pixels per mile is 0.1 NM. Dividing by the miles per degree of longitude
    // and multiplying by 3600 gives seconds.
    const double est = 60.0 / vue.echelle / vue.nm_par_degre_lon * 3600.0;
    // Reads six characters, "SS.sss". After a six-character prefix such as "ROUGE ", the latitude
    // seconds start at 14 and the longitude seconds at 29. Without a prefix they start at 8 and
    // 23.
    const auto seconde_de = [](const std::string& l, std::size_t debut) { return std::stod(l.substr(debut, 6)); };
    QVERIFY2(std::abs(seconde_de(apres[18], 14) - 0.0) < 0.01, apres[18].c_str());
    QVERIFY2(std::abs(seconde_de(apres[18], 29) - est) < 0.01, apres[18].c_str());
    QVERIFY2(std::abs(seconde_de(apres[20], 8) - 20.0) < 0.01, apres[20].c_str());
    QVERIFY2(std::abs(seconde_de(apres[20], 23) - (20 + est)) < 0.01, apres[20].c_str());
}

void t_carte_sol_test::glisser_un_label_le_deplace()
{
    t_essai e;
    e.mode_sol();
    const QPoint de = e.pixel(point(15, 3)) + QPoint(4, 4);
    // 60 pixels down is 0.1 NM, or 6" of latitude south, taking the label from 15" to about 9".
    // Its longitude and colour stay the same.
    e.glisser(de, de + QPoint(0, 60));
    QCOMPARE(e.pas(), std::size_t{1});
    const std::string l = e.ligne(29);
    QVERIFY2(l.starts_with("\"TOUR\" N045.00.0") && l.ends_with(" E005.00.03.000 ROUGE"), l.c_str());
}

void t_carte_sol_test::le_sommet_partage_d_une_ligne_geo_deplace_deux_lignes()
{
    t_essai e;
    e.mode_sol();
    // On the first edge, between its two corners.
    e.cliquer(e.pixel(point(5, 65)));
    QCOMPARE(e.radar.etat_sol().choix->objet, (t_objet_sol{t_genre_sol::ligne_geo, 14}));
    e.glisser(e.pixel(geo_milieu), e.pixel(point(10, 80)));
    QCOMPARE(e.pas(), std::size_t{1});
    QCOMPARE(e.ligne(15).substr(0, 30), std::string("N045.00.00.000 E005.01.00.000 "));
    QCOMPARE(e.ligne(15).substr(30, 30), e.ligne(16).substr(0, 30));
    QVERIFY(e.ligne(16).substr(0, 29) != "N045.00.10.000 E005.01.10.000");
}

void t_carte_sol_test::double_clic_sur_une_arete_insere_un_sommet()
{
    t_essai e;
    e.mode_sol();
    e.cliquer(e.pixel(apron_dedans));
    const std::size_t avant = e.lignes();
    // The middle of the east edge, from corner 1 to corner 2.
    e.double_cliquer(e.pixel(point(10, 20)));
    QCOMPARE(e.lignes(), avant + 1);
    QCOMPARE(e.pas(), std::size_t{1});
    QCOMPARE(e.radar.etat_sol().choix->sommet, std::optional<std::size_t>(2));
    QVERIFY(e.ligne(21).starts_with("N045.00.1"));
}

void t_carte_sol_test::suppr_supprime_le_sommet_puis_la_region()
{
    t_essai e;
    e.mode_sol();
    e.cliquer(e.pixel(apron_dedans));
    e.double_cliquer(e.pixel(point(10, 20)));
    const std::size_t lignes = e.lignes();
    // After the insertion, the old corner 2 is now corner 3.
    e.cliquer(e.pixel(apron_coin2));
    QCOMPARE(e.radar.etat_sol().choix->sommet, std::optional<std::size_t>(3));
    e.touche(Qt::Key_Delete);
    QCOMPARE(e.lignes(), lignes - 1);
    QVERIFY(!e.radar.etat_sol().choix->sommet);
    // Without a selected corner, the region goes with its name.
    e.touche(Qt::Key_Delete);
    QCOMPARE(e.lignes(), lignes - 1 - 5);
    QCOMPARE(e.ligne(18), std::string("REGIONNAME HANGAR"));
    QVERIFY(!e.radar.etat_sol().choix);
    QCOMPARE(e.pas(), std::size_t{3});
    QVERIFY(e.env.interactions.messages.isEmpty());
}

void t_carte_sol_test::nouvelle_region_clics_et_entree()
{
    t_essai e;
    QString titre;
    // The hook replaces the modal dialog: it records the title, types the name and accepts.
    e.env.interactions.dialogue = [&](QDialog& d) {
        auto& nom = dynamic_cast<QInputDialog&>(d);
        titre = nom.windowTitle();
        nom.setTextValue(QStringLiteral("PISTE"));
        return int(QDialog::Accepted);
    };
    e.radar.nouvelleregion1->trigger();
    QVERIFY(e.radar.editersol1->isChecked());
    // Three clicks trace three corners, and Return closes the region.
    for (const t_coord c : {point(-20, 0), point(-20, 10), point(-30, 10)})
        e.cliquer(e.pixel(c));
    QCOMPARE(e.radar.etat_sol().trace.size(), std::size_t{3});
    e.touche(Qt::Key_Return);
    QCOMPARE(titre, QStringLiteral("nouvelle région"));
    QCOMPARE(e.pas(), std::size_t{1});
    // After the last region, in the colour of the first.
    QCOMPARE(e.ligne(28), std::string("REGIONNAME PISTE"));
    QVERIFY(e.ligne(29).starts_with("ROUGE "));
    QVERIFY(e.ligne(32) == "[LABELS]");
    QVERIFY(e.radar.etat_sol().trace.empty());
    // A double click closes it too.
    e.radar.nouvelleregion1->trigger();
    for (const t_coord c : {point(-40, 0), point(-40, 10)})
        e.cliquer(e.pixel(c));
    // A double click adds the last corner and closes the region in the same gesture.
    e.double_cliquer(e.pixel(point(-50, 10)));
    QCOMPARE(e.pas(), std::size_t{2});
    QVERIFY(e.ligne(33).starts_with("ROUGE "));
}

void t_carte_sol_test::echap_abandonne_la_nouvelle_region()
{
    t_essai e;
    const std::vector<std::string> avant = e.texte();
    e.radar.nouvelleregion1->trigger();
    for (const t_coord c : {point(-20, 0), point(-20, 10), point(-30, 10)})
        e.cliquer(e.pixel(c));
    e.touche(Qt::Key_Escape);
    // Escape empties the trace, so the following Return has nothing to close and the text stays as
    // it was.
    QVERIFY(e.radar.etat_sol().trace.empty());
    e.touche(Qt::Key_Return);
    QCOMPARE(e.texte(), avant);
    QVERIFY(e.env.interactions.imprevus.isEmpty());
}

void t_carte_sol_test::nouvelle_etiquette_et_double_clic_sur_un_label()
{
    t_essai e;
    QString texte_ouvert;
    QStringList couleurs;
    // The hook records what the label dialog opened with, including its colour list, then answers
    // with a new text and VERT.
    e.env.interactions.dialogue = [&](QDialog& d) {
        auto& f = dynamic_cast<TForm_etiquette&>(d);
        texte_ouvert = f.Edit_texte->text();
        couleurs.clear();
        for (int i = 0; i < f.ComboBox_couleur->count(); ++i)
            couleurs.push_back(f.ComboBox_couleur->itemText(i));
        f.Edit_texte->setText(QStringLiteral("PARKING É"));
        f.ComboBox_couleur->setCurrentText(QStringLiteral("VERT"));
        return resultat_ok;
    };
    e.radar.nouvelleetiquette1->trigger();
    e.cliquer(e.pixel(point(-10, 5)));
    QCOMPARE(texte_ouvert, QString());
    QCOMPARE(couleurs, (QStringList{QStringLiteral("ROUGE"), QStringLiteral("VERT")}));
    QCOMPARE(e.lignes(), std::size_t{30});
    const std::string nouveau = e.ligne(30);
    // \xC9 is É in Latin-1. Ten seconds south of 45° is 44°59'50", hence "N044.59.5".
    QVERIFY2(nouveau.starts_with("\"PARKING \xC9\" N044.59.5") && nouveau.ends_with(" VERT"), nouveau.c_str());
    // The label's own dialog on a double click, on its text and colour; the
    // mode stayed on.
    QVERIFY(e.radar.editersol1->isChecked());
    e.double_cliquer(e.pixel(point(15, 3)) + QPoint(4, 4));
    QCOMPARE(texte_ouvert, QStringLiteral("TOUR"));
    // The double click edits label 29 in place: its position stays at (15", 3") and only its text
    // and colour change.
    QCOMPARE(e.ligne(29), std::string("\"PARKING \xC9\" N045.00.15.000 E005.00.03.000 VERT"));
    QCOMPARE(e.pas(), std::size_t{2});
}

void t_carte_sol_test::nouvelle_ligne_de_la_nature_choisie()
{
    t_essai e;
    e.radar.nouvelleligne1->trigger();
    for (const t_coord c : {point(-20, 60), point(-20, 70)})
        e.cliquer(e.pixel(c));
    e.double_cliquer(e.pixel(point(-30, 80)));
    QCOMPARE(e.pas(), std::size_t{1});
    // Two records chained, after the last line of [GEO].
    QVERIFY(e.ligne(17).ends_with(" VERT") && e.ligne(18).ends_with(" VERT"));
    QCOMPARE(e.ligne(17).substr(30, 30), e.ligne(18).substr(0, 30));
    QCOMPARE(e.ligne(19), std::string("[REGIONS]"));
}

void t_carte_sol_test::le_dialogue_des_labels_refuse_ce_que_la_ligne_ne_peut_ecrire()
{
    TForm_etiquette f;
    // A colour written as a number is listed first.
    f.ouvrir(QStringLiteral("étiquette"), "TOUR", {"ROUGE", "VERT"}, "255");
    QCOMPARE(f.ComboBox_couleur->itemText(0), QStringLiteral("255"));
    QCOMPARE(f.couleur(), std::string("255"));
    const struct {
        QString texte;
        QString couleur;
        bool permis;
    } cas[] = {
        {QStringLiteral("TOUR"), QStringLiteral("VERT"), true},
        {QStringLiteral("  "), QStringLiteral("VERT"), false},
        {QStringLiteral("LA \"TOUR\""), QStringLiteral("VERT"), false},
        {QStringLiteral("TOUR"), QStringLiteral(" "), false},
    };
    for (const auto& c : cas) {
        f.Edit_texte->setText(c.texte);
        f.ComboBox_couleur->setEditText(c.couleur);
        QCOMPARE(f.Button_valider->isEnabled(), c.permis);
    }
}

void t_carte_sol_test::la_barre_d_etat_montre_position_et_longueurs()
{
    t_essai e;
    e.mode_sol();
    e.cliquer(e.pixel(apron_dedans));
    const QPoint de = e.pixel(apron_coin2);
    e.presser(de);
    e.deplacer(e.pixel(point(20, 40)));
    const t_texte_coord curseur = ecrire_coord(point(20, 40));
    // Within a pixel of the cursor: the same degrees and minutes.
    QVERIFY(e.radar.panneau1->text().startsWith(QString::fromStdString(curseur.lat.substr(0, 8))));
    // The two edges of the corner, the first from corner 1 at (0", 20") to
    // the cursor at (20", 40"): 617 m north and 436 m east, 756 m.
    const QStringList longueurs = e.radar.panneau3->text().split(QStringLiteral("  "));
    QCOMPARE(longueurs.size(), 2);
    for (const QString& l : longueurs)
        QVERIFY2(l.endsWith(QStringLiteral(" m")), qPrintable(l));
    const double premiere = longueurs[0].chopped(2).toDouble();
    QVERIFY2(premiere > 700 && premiere < 800, qPrintable(longueurs[0]));
    e.relacher(e.pixel(point(20, 40)));
    // Releasing the drag hides the lengths panel.
    QVERIFY(!e.radar.panneau3->isVisibleTo(&e.radar));
}

void t_carte_sol_test::mille_mouvements_un_pas_sans_relire()
{
    t_essai e;
    e.mode_sol();
    e.cliquer(e.pixel(apron_dedans));
    // The spies count rereads, line changes and images drawn during the drag.
    QSignalSpy relu(&e.env.programme.document, &t_document::secteur_relu);
    QSignalSpy lignes(&e.env.programme.document, &t_document::lignes_changees);
    QSignalSpy images(&e.radar, &TForm1::image_dessinee);
    const QPoint de = e.pixel(apron_coin2);
    e.presser(de);
    for (int k = 0; k < 1000; ++k) {
        e.deplacer(de + QPoint(k % 50, k % 37));
        // Events are processed every tenth move so the radar gets the chance to draw.
        if (k % 10 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    // 1000 moves cause no reread, no line change and no step, yet at least 100 images are drawn.
    QCOMPARE(relu.count(), 0);
    QCOMPARE(lignes.count(), 0);
    QCOMPARE(e.pas(), std::size_t{0});
    QVERIFY(images.count() >= 100);
    e.relacher(de + QPoint(20, 20));
    QCOMPARE(e.pas(), std::size_t{1});
    // The release writes the drag as a single step with one reread.
    QCOMPARE(relu.count(), 1);
}

QTEST_MAIN(t_carte_sol_test)
#include "carte_sol_test.moc"
