/*
 * Checks how choosing an element updates the sector editor TForm_secteur and the radar. The tests
 * cover the element list ListBox1, the segment list ListBox2, the sector text ListBox3 and the
 * jump lists ListBox4 and ListBox5. They also cover the edit boxes, the line labels, the highlight
 * state returned by env.montre() and the view centre. A choice is made by a click or key in a
 * list, by a line of the text, or by a left click on the radar picture. Most tests load
 * editeur.sct, whose line numbers the expected values use. pixel_sur_le_radar must come before
 * cliquer_radar: it recentres and redraws, so its projected pixel matches the picture that is
 * clicked.
 */
#include "acces_document.h"
#include "environnement.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"
#include "model/coord.h"
#include "radar/projection.h"
#include "reglages/texte_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

namespace {

QString courante(const QAbstractItemView* liste)
{
    // Returns an empty QString when there is no current index, so an emptied list compares equal
    // to an empty expected text.
    return liste->currentIndex().isValid() ? liste->currentIndex().data().toString() : QString();
}

bool boutons_actifs(const TForm_secteur& e)
{
    // True only when all three speed buttons are enabled.
    return bouton(e, "SpeedButton1")->isEnabled() && bouton(e, "SpeedButton2")->isEnabled() &&
           bouton(e, "SpeedButton3")->isEnabled();
}

// The radar picture centred on `centre`, then a left click at the pixel of
// `position`.
QPoint pixel_sur_le_radar(t_environnement& env, t_coord centre, t_coord position)
{
    env.programme.vue.centre_vue = centre;
    env.fenetres.form1->dessiner_radar();
    // Projected with the same view the redraw used, so the pixel lands on the drawn element.
    const t_pixel p = projeter(env.programme.vue, position);
    return {p.x, p.y};
}

// The click, then the frame it asks for.
void cliquer_radar(t_environnement& env, QPoint p)
{
    QTest::mouseClick(env.fenetres.form1->zone_radar(), Qt::LeftButton, {}, p);
    // Lets the repaint queued by the click run, so tampon_radar can be inspected afterwards.
    QCoreApplication::processEvents();
}

} // namespace

class t_selection_test : public QObject {
    Q_OBJECT
  private slots:
    void un_clic_dans_la_liste_montre_le_vor();
    void le_clavier_choisit_comme_un_clic();
    void la_carte_affichee_garde_le_centre();
    void une_ligne_du_texte_montre_son_element_data();
    void une_ligne_du_texte_montre_son_element();
    void la_route_puis_son_segment();
    void la_nature_geo_puis_une_de_ses_lignes();
    void un_define_illisible_est_signale();
    void sauts_de_section_et_d_erreur();
    void un_clic_sur_le_radar_montre_le_vor_en_surbrillance();
    void un_clic_sur_une_route_du_radar();
    void un_clic_sur_une_ligne_geo_du_radar();
    void un_clic_sans_secteur_ne_change_rien();
    void un_clic_sur_la_carte_sol_montre_sa_ligne_data();
    void un_clic_sur_la_carte_sol_montre_sa_ligne();
    void une_ligne_de_cinq_mega_octets();
};

void t_selection_test::un_clic_dans_la_liste_montre_le_vor()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // Section 1 is the VOR section, as the section_courante checks in other tests show.
    e.choisir_section(1);
    const t_secteur& s = env.programme.document.secteur();

    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("TOU ")));
    QCOMPARE(env.selection().element_courant, 0);
    QVERIFY(env.montre().surligne(t_section::vor, 0));
    QCOMPARE(etiquette(e, "Label_ligne")->text(), QStringLiteral("ligne secteur:14"));
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 13);
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne 14"));
    QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("TOU "));
    QCOMPARE(boite(e, "Edit_id2")->text(), QStringLiteral("117.700"));
    // The position as its line writes it.
    QCOMPARE(boite(e, "Edit_lat1")->text(), QStringLiteral("N045.10.00.000"));
    QCOMPARE(boite(e, "Edit_long1")->text(), QStringLiteral("E005.10.00.000"));
    QVERIFY(boutons_actifs(e));
    // With carte_affichee false, the view recentres on the chosen VOR;
    // la_carte_affichee_garde_le_centre checks the opposite case.
    QCOMPARE(env.programme.vue.centre_vue, s.liste_vor[0].position);

    // A second click on the same entry selects it again; another entry
    // takes the highlight.
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("TOU ")));
    QVERIFY(env.montre().surligne(t_section::vor, 0));
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("ABD ")));
    QVERIFY(!env.montre().surligne(t_section::vor, 0));
    QVERIFY(env.montre().surligne(t_section::vor, 3));
    // element_precedent keeps TOU's index after ABD, index 3, is chosen.
    QCOMPARE(env.selection().element_precedent, 0);
}

void t_selection_test::le_clavier_choisit_comme_un_clic()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.choisir_section(1);
    cliquer_rang(liste(e, "ListBox1"), 0); // "abc "
    // The list's order is not the sector's order: its first entry abc is liste_vor[1], and ABD
    // below it is index 3.
    QCOMPARE(env.selection().element_courant, 1);
    QTest::keyClick(liste(e, "ListBox1"), Qt::Key_Down); // "ABD "
    QCOMPARE(env.selection().element_courant, 3);
    QVERIFY(env.montre().surligne(t_section::vor, 3));
    QVERIFY(!env.montre().surligne(t_section::vor, 1));
    QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("ABD "));

    // In the sector text too.
    QTest::keyClick(vue(e, "ListBox3"), Qt::Key_Up); // line 16, the VOR BOR
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne 16"));
    QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("BOR "));
}

void t_selection_test::la_carte_affichee_garde_le_centre()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.choisir_section(1);
    env.programme.vue.carte_affichee = true;
    const t_coord centre = env.programme.vue.centre_vue;
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("TOU ")));
    QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("TOU "));
    // With carte_affichee true, the centre stays put while the boxes still fill.
    QCOMPARE(env.programme.vue.centre_vue, centre);
}

void t_selection_test::une_ligne_du_texte_montre_son_element_data()
{
    // ligne is a zero-based text row, section the code that code_de gives, element the expected
    // current entry of ListBox1, and id1 the text of Edit_id1. A section of 0 means the line
    // belongs to no element.
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("id1");
    // The second VOR "abc " is reached through its line.
    QTest::newRow("VOR") << 14 << 1 << "abc "
                         << "abc ";
    QTest::newRow("RUNWAY") << 21 << 5 << "04 -22 "
                            << "04 ";
    QTest::newRow("define") << 1 << 14 << "COTE"
                            << "COTE";
    // Row 22 is the [SID] header, row 5 a line of INFO and row 0 a comment; none of them selects
    // an element.
    QTest::newRow("en-tête") << 22 << 0 << ""
                             << "";
    QTest::newRow("INFO") << 5 << 0 << ""
                          << "";
    QTest::newRow("commentaire") << 0 << 0 << ""
                                 << "";
}

void t_selection_test::une_ligne_du_texte_montre_son_element()
{
    QFETCH(int, ligne);
    QFETCH(int, section);
    QFETCH(QString, element);
    QFETCH(QString, id1);
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    cliquer_rang(vue(e, "ListBox3"), ligne);
    // The label counts lines from 1, the row from 0.
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne %1").arg(ligne + 1));
    QCOMPARE(code_de(env.selection().section_courante), section);
    QCOMPARE(courante(liste(e, "ListBox1")), element);
    QCOMPARE(boite(e, "Edit_id1")->text(), id1);
    // The edit buttons follow whether the line led to a section; with none, ListBox1 is also
    // emptied.
    QCOMPARE(boutons_actifs(e), section != 0);
    if (section == 0)
        QCOMPARE(liste(e, "ListBox1")->count(), 0);
    // The text keeps the line the user chose.
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), ligne);
}

void t_selection_test::la_route_puis_son_segment()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    const t_secteur& s = env.programme.document.secteur();

    // Through its line in the text: the route, its segment, both positions.
    cliquer_rang(vue(e, "ListBox3"), 24);
    QCOMPARE(env.selection().section_courante, t_section::sid);
    QCOMPARE(courante(liste(e, "ListBox1")), QStringLiteral("ALPHA1                   "));
    QCOMPARE(liste(e, "ListBox2")->count(), 1);
    QCOMPARE(liste(e, "ListBox2")->currentRow(), 0);
    QCOMPARE(etiquette(e, "Label_ligne2")->text(), QStringLiteral("ligne secteur:25"));
    QVERIFY(etiquette(e, "Label_ligne")->text().isEmpty());
    QCOMPARE(boite(e, "Edit_lat2")->text(), QStringLiteral("N045.20.00.000"));
    QVERIFY(env.montre().route_montree(t_section::sid, 1));
    QCOMPARE(env.montre().segment, 0);

    // Another route of the list: the first is hidden again, and no segment
    // of the second is highlighted yet.
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("ZULU1                    ")));
    QVERIFY(!env.montre().route_montree(t_section::sid, 1));
    QVERIFY(env.montre().route_montree(t_section::sid, 0));
    QCOMPARE(env.montre().segment, -1);
    QCOMPARE(etiquette(e, "Label_ligne")->text(), QStringLiteral("ligne secteur:24"));
    QVERIFY(boite(e, "Edit_lat1")->text().isEmpty());
    QCOMPARE(liste(e, "ListBox2")->currentRow(), -1);
    cliquer_rang(liste(e, "ListBox2"), 0);
    QCOMPARE(env.montre().element, 0);
    QCOMPARE(env.montre().segment, 0);
    QCOMPARE(etiquette(e, "Label_ligne2")->text(), QStringLiteral("ligne secteur:24"));
    // The box shows the first point's latitude as ecrire_coord writes it.
    QCOMPARE(boite(e, "Edit_lat1")->text(), vers_qt(ecrire_coord(s.liste_sid[0].points[0].point1).lat));
    QCOMPARE(env.selection().segment_courant, 0);
}

void t_selection_test::la_nature_geo_puis_une_de_ses_lignes()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.choisir_section(13);
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("COTE")));
    QCOMPARE(env.selection().nature_courante, std::string("COTE"));
    QCOMPARE(liste(e, "ListBox2")->count(), 2);
    QCOMPARE(env.selection().lignes_geo_affichees.lignes(), (std::vector<std::int32_t>{0, 1}));
    QVERIFY(std::ranges::equal(env.montre().lignes_geo, std::vector<std::int32_t>{0, 1}));
    // The nature's colour comes from the define clLime: Edit_id2 shows DEFINE, and Edit_id3 shows
    // the define's name painted in its colour.
    QCOMPARE(boite(e, "Edit_id2")->text(), QStringLiteral("DEFINE"));
    QCOMPARE(boite(e, "Edit_id3")->text(), QStringLiteral("clLime"));
    QCOMPARE(boite(e, "Edit_id3")->palette().color(QPalette::Base), QColor(0, 255, 0));

    cliquer_rang(liste(e, "ListBox2"), 1);
    QCOMPARE(env.selection().segment_courant, 1);
    QCOMPARE(env.montre().segment, 1);
    // With one line chosen, Edit_id2 shows -1 instead of DEFINE.
    QCOMPARE(boite(e, "Edit_id2")->text(), QStringLiteral("-1"));
    QCOMPARE(etiquette(e, "Label_ligne2")->text(), QStringLiteral("ligne secteur:28"));
    cliquer_rang(liste(e, "ListBox2"), 0);
    QCOMPARE(env.montre().segment, 0);

    // Through its line in the text, the GEO line label has a blank.
    cliquer_rang(vue(e, "ListBox3"), 27);
    QCOMPARE(env.selection().section_courante, t_section::geo);
    QCOMPARE(env.selection().segment_courant, 1);
    QCOMPARE(etiquette(e, "Label_ligne2")->text(), QStringLiteral("ligne secteur 28"));
    QCOMPARE(courante(liste(e, "ListBox1")), QStringLiteral("COTE"));
    QCOMPARE(liste(e, "ListBox2")->currentRow(), 1);
    QCOMPARE(env.montre().segment, 1);
    QVERIFY(std::ranges::equal(env.montre().lignes_geo, std::vector<std::int32_t>{0, 1}));

    // Leaving the section hides the nature.
    e.choisir_section(1);
    // Both the nature's lines and the segment highlight are cleared.
    QVERIFY(env.montre().lignes_geo.empty());
    QCOMPARE(env.montre().segment, -1);
}

void t_selection_test::un_define_illisible_est_signale()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // Messages from loading are cleared, so the count below holds only the define's message.
    env.interactions.messages.clear();
    t_acces_document::secteur(env.programme.document).liste_define[0].valeur = "vert";
    // Section 14 lists the defines; entry 0 is COTE, whose value was just replaced.
    e.choisir_section(14);
    cliquer_rang(liste(e, "ListBox1"), 0);
    QCOMPARE(env.interactions.messages.size(), 1);
    // Exactly one message is recorded, and it quotes the unreadable value.
    QVERIFY(env.interactions.messages.front().contains(QStringLiteral("vert")));
    // The boxes filled before the failure keep their text; nothing else is.
    QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("COTE"));
    QCOMPARE(boite(e, "Edit_id3")->text(), QStringLiteral("vert"));
    QVERIFY(etiquette(e, "Label_ligne")->text().isEmpty());

    t_acces_document::secteur(env.programme.document).liste_define[0].valeur = "65280";
    cliquer_rang(liste(e, "ListBox1"), 0);
    QCOMPARE(env.interactions.messages.size(), 1);
    QCOMPARE(etiquette(e, "Label_ligne")->text(), QStringLiteral("ligne secteur:2"));
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 1);
}

void t_selection_test::sauts_de_section_et_d_erreur()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    e.choisir_section(1);
    cliquer_rang(liste(e, "ListBox5"), 0); // line 16
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 15);
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne 16"));
    QCOMPARE(env.selection().section_courante, t_section::vor);

    cliquer_rang(liste(e, "ListBox4"), rang_de(liste(e, "ListBox4"), QStringLiteral("SID")));
    QCOMPARE(courante(vue(e, "ListBox3")), QStringLiteral("[SID]"));
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne 23"));
    QCOMPARE(env.selection().section_courante, t_section::aucune);
    QCOMPARE(liste(e, "ListBox1")->count(), 0);
}

void t_selection_test::un_clic_sur_le_radar_montre_le_vor_en_surbrillance()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    TForm1& radar = *env.fenetres.form1;
    env.charger(QStringLiteral("editeur.sct"));
    const t_secteur& s = env.programme.document.secteur();
    // The view is centred near TOU, so its pixel lies inside the picture.
    const QPoint p = pixel_sur_le_radar(env, {45.1f, 5.1f}, s.liste_vor[0].position);

    // A click 3 pixels away still hits it.
    cliquer_radar(env, p + QPoint(3, -3));
    // nom_pointe holds the name found under the last radar click.
    QCOMPARE(e.nom_pointe(), std::string("TOU "));
    QCOMPARE(env.selection().section_courante, t_section::vor);
    QCOMPARE(env.selection().element_courant, 0);
    QVERIFY(env.montre().surligne(t_section::vor, 0));
    QCOMPARE(courante(liste(e, "ListBox1")), QStringLiteral("TOU "));
    QCOMPARE(boite(e, "Edit_id2")->text(), QStringLiteral("117.700"));
    QCOMPARE(etiquette(e, "Label_ligne")->text(), QStringLiteral("ligne secteur:14"));
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), 13);
    QVERIFY(boutons_actifs(e));
    // The click does not move the view, and the VOR is drawn highlighted.
    QCOMPARE(env.programme.vue.centre_vue, (t_coord{45.1f, 5.1f}));
    // Colour 15 is the highlight; its low byte is red, then green, then blue, rebuilt here as a
    // QColor to compare with pixels.
    const std::int32_t surbrillance = env.programme.parametres.couleurs[15].couleur;
    const QColor attendue(surbrillance & 0xFF, (surbrillance >> 8) & 0xFF, (surbrillance >> 16) & 0xFF);
    bool vue = false;
    // A 9 × 9 block around the VOR's pixel is searched, so any highlighted pixel of its mark
    // counts.
    for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -4; dy <= 4; ++dy)
            vue = vue || radar.tampon_radar.pixelColor(p + QPoint(dx, dy)) == attendue;
    QVERIFY(vue);

    // A click on nothing changes nothing in the editor.
    cliquer_radar(env, p + QPoint(60, 60));
    QVERIFY(e.nom_pointe().empty());
    QCOMPARE(env.selection().element_courant, 0);
    QVERIFY(env.montre().surligne(t_section::vor, 0));
}

void t_selection_test::un_clic_sur_une_route_du_radar()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    t_secteur& s = t_acces_document::secteur(env.programme.document);
    // ALPHA1 runs from 45 N 5 E to 45.33 N 5.33 E, ZULU1 from 45 N 5 E to
    // 45.17 N 5.17 E: their first halves lie one on the other.
    e.choisir_section(6);
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("ALPHA1                   ")));
    // 45.25 N 5.25 E lies on ALPHA1's second half, past ZULU1's end, so only ALPHA1 is under the
    // click.
    const t_coord milieu{45.25f, 5.25f};
    const QPoint p = pixel_sur_le_radar(env, {45.2f, 5.2f}, milieu);
    cliquer_radar(env, p);
    QCOMPARE(e.nom_pointe(), std::string("ALPHA1                   "));
    QCOMPARE(env.selection().segment_courant, 0);
    QCOMPARE(env.montre().element, 1);
    QCOMPARE(env.montre().segment, 0);
    QCOMPARE(liste(e, "ListBox2")->currentRow(), 0);
    QCOMPARE(etiquette(e, "Label_ligne2")->text(), QStringLiteral("ligne secteur:25"));
    QCOMPARE(boite(e, "Edit_lat2")->text(), QStringLiteral("N045.20.00.000"));

    // A route drawn beside the current one becomes the current one: ZULU1
    // chosen, ALPHA1 shown by the display settings, which the click hits
    // last.
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("ZULU1                    ")));
    env.programme.vue.sid_montrees = {1};
    // 45.1 N 5.1 E lies on the shared first half, under both routes.
    const QPoint q = pixel_sur_le_radar(env, {45.1f, 5.1f}, {45.1f, 5.1f});
    cliquer_radar(env, q);
    QCOMPARE(env.selection().element_courant, 1);
    QCOMPARE(courante(liste(e, "ListBox1")), QStringLiteral("ALPHA1                   "));
    QCOMPARE(env.montre().element, 1);
    QCOMPARE(env.montre().segment, 0);
    QCOMPARE(liste(e, "ListBox2")->count(), 1);
    QCOMPARE(liste(e, "ListBox2")->currentRow(), 0);

    // A route of another section: the editor switches to that section.
    ROUTE star = s.liste_sid[0];
    star.nom = "STAR1";
    s.liste_star = {star};
    env.programme.vue.star_montrees = {0};
    cliquer_radar(env, q);
    QCOMPARE(env.selection().section_courante, t_section::star);
    QCOMPARE(courante(liste(e, "ListBox1")), QStringLiteral("STAR1"));
    QVERIFY(env.montre().route_montree(t_section::star, 0));
    QCOMPARE(env.montre().segment, 0);
    QCOMPARE(e.nom_pointe(), std::string("STAR1"));
}

void t_selection_test::un_clic_sur_une_ligne_geo_du_radar()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("editeur.sct"));
    // A click on nothing picks no name; the GEO line hit after it neither.
    e.noter_nom_pointe("TOU ");
    e.choisir_section(13);
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("COTE")));
    // The second line runs from TOU to abc.
    const QPoint p = pixel_sur_le_radar(env, {45.2f, 5.2f}, {45.25f, 5.25f});
    cliquer_radar(env, p);
    QVERIFY(e.nom_pointe().empty());
    // The hit line becomes the current segment, as a click in ListBox2 would make it.
    QCOMPARE(env.selection().segment_courant, 1);
    QCOMPARE(env.montre().segment, 1);
    QCOMPARE(liste(e, "ListBox2")->currentRow(), 1);
    QCOMPARE(etiquette(e, "Label_ligne2")->text(), QStringLiteral("ligne secteur:28"));
    QVERIFY(boutons_actifs(e));

    // A GEO line that is not shown is not hit.
    e.choisir_section(1);
    // After section 1 is chosen, the GEO lines are no longer shown, so the same pixel hits nothing
    // and the VOR section stays.
    cliquer_radar(env, p);
    QCOMPARE(env.selection().section_courante, t_section::vor);
    QCOMPARE(env.montre().segment, -1);
}

void t_selection_test::un_clic_sur_la_carte_sol_montre_sa_ligne_data()
{
    // latitude and longitude are written as in a sector file and read with lire_coord; decalage
    // nudges the click off the projected pixel; ligne is the expected text row.
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QPoint>("decalage");
    QTest::addColumn<int>("ligne");
    // The polygon's colour line, the line a user would edit.
    QTest::newRow("dans la region") << "N044.47.30.000"
                                    << "E004.47.30.000" << QPoint(0, 0) << 31;
    // The label lies over the region and wins.
    QTest::newRow("sur le label") << "N044.52.00.000"
                                  << "E004.42.00.000" << QPoint(2, 2) << 36;
}

void t_selection_test::un_clic_sur_la_carte_sol_montre_sa_ligne()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QPoint, decalage);
    QFETCH(int, ligne);
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    env.charger(QStringLiteral("regions.sct"));
    const auto position = lire_coord(depuis_qt(latitude), depuis_qt(longitude));
    QVERIFY(position);
    const QPoint p = pixel_sur_le_radar(env, {44.79f, 4.79f}, *position);
    // The nudged point must lie inside the zone for the click to land on the picture.
    QVERIFY(env.fenetres.form1->zone_radar()->rect().contains(p + decalage));

    cliquer_radar(env, p + decalage);
    QCOMPARE(vue(e, "ListBox3")->currentIndex().row(), ligne);
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne %1").arg(ligne + 1));
    // A click on a region or its label picks no name.
    QCOMPARE(e.nom_pointe(), std::string());
}

void t_selection_test::un_clic_sans_secteur_ne_change_rien()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    TForm1& radar = *env.fenetres.form1;
    // Drawn with no sector loaded.
    radar.dessiner_radar();
    cliquer_radar(env, QPoint(100, 100));
    QVERIFY(e.nom_pointe().empty());
    QCOMPARE(env.selection().section_courante, t_section::aucune);
    // An empty section: a click on the text lists nothing.
    e.choisir_section(7);
    QTest::keyClick(vue(e, "ListBox3"), Qt::Key_Down);
    // Section 7 is STAR; moving in the text keeps it chosen.
    QCOMPARE(env.selection().section_courante, t_section::star);
}

void t_selection_test::une_ligne_de_cinq_mega_octets()
{
    t_environnement env;
    TForm_secteur& e = *env.fenetres.form_secteur;
    // A minimal sector with CRLF line ends: [INFO] and its nine lines are rows 0 to 9 and [GEO] is
    // row 10, so the 5 000 000-byte line is row 11.
    QByteArray contenu = "[INFO]\r\nA\r\nB\r\nC\r\nN045.00.00.000\r\nE005.00.00.000\r\n60\r\n42\r\n2\r\n1\r\n[GEO]\r\n";
    contenu += QByteArray(5'000'000, 'x') + "\r\n";
    const QString chemin = env.chemin(QStringLiteral("abime.sct"));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    // Supplies the path that charger_secteur opens.
    env.interactions.fichiers.push_back(chemin);
    e.charger_secteur();
    const QString ligne = vue(e, "ListBox3")->model()->index(11, 0).data().toString();
    // The display is cut to 4000 characters plus an ellipsis, 4001 in all.
    QCOMPARE(ligne.size(), 4001);
    QCOMPARE(ligne.back(), QChar(0x2026));
    cliquer_rang(vue(e, "ListBox3"), 11);
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne 12"));

    // The text keeps the whole line.
    env.interactions.fichiers.push_back(env.chemin(QStringLiteral("copie.sct")));
    QVERIFY(e.enregistrer_secteur());
    // The file is saved byte for byte, CRLF and all 5 000 000 characters included.
    QCOMPARE(env.lire(QStringLiteral("copie.sct")), contenu);
}

QTEST_MAIN(t_selection_test)
#include "selection_test.moc"
