// After each command every window shows the sector as it now is: the
// element list, the radar's picture, the captions, the edit boxes.

#include "environnement.h"
#include "fenetres/editeur/fenetre_secteur.h"
#include "fenetres/radar/fenetre_radar.h"
#include "reglages/texte_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Row i of ListBox3 is sector line i+1, so row 13 is shown as "ligne 14".
QString ligne(const TForm_secteur& e, int i)
{
    return vue(e, "ListBox3")->model()->index(i, 0).data().toString();
}

TForm_secteur& editeur_charge(t_environnement& env, const QString& fixture)
{
    // The messages from the load, such as read reports, are cleared so later counts start at zero.
    env.charger(fixture);
    env.interactions.messages.clear();
    return *env.fenetres.form_secteur;
}

void choisir_element(TForm_secteur& e, int code, const QString& entree)
{
    // The entry text must match as the list shows it, padding included, e.g. "TOU " with its
    // trailing space.
    e.choisir_section(code);
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), entree));
}

// MODIFIER, the new name typed, VALIDER.
void renommer(TForm_secteur& e, const QString& nom)
{
    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    boite(e, "Edit_id1")->setText(nom);
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
}

// The radar shows what a render of the sector as it is now draws: nothing
// left over from before the command, once the event loop has turned.
bool radar_a_jour(TForm1& radar)
{
    // Turning the loop first lets any pending redraw run; a synchronous redraw that then gives the
    // same pixels shows nothing stale was on screen.
    QCoreApplication::processEvents();
    const QImage montree = radar.tampon_radar.copy();
    radar.dessiner_radar();
    return montree == radar.tampon_radar;
}

} // namespace

class t_vues_a_jour_test : public QObject {
    Q_OBJECT
  private slots:
    void renommer_montre_le_nouveau_nom_dans_la_liste_et_sur_le_radar();
    void afficher_tout_redessine_a_l_instant();
    void taper_une_valeur_info_change_la_valeur_du_secteur();
    void un_autre_secteur_charge_ne_montre_plus_l_ancienne_ligne();
    void les_boites_de_position_lisent_le_texte_de_la_ligne();
    void renommer_un_point_nomme_par_d_autres_lignes_data();
    void renommer_un_point_nomme_par_d_autres_lignes();
    void une_image_par_changement();
    void le_radar_montre_la_lecture_avant_son_rapport();
};

// Renaming through MODIFIER/VALIDER must update the text line, the element list, the edit box, the
// caption and the radar, and one undo must restore them all.
void t_vues_a_jour_test::renommer_montre_le_nouveau_nom_dans_la_liste_et_sur_le_radar()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env, QStringLiteral("editeur.sct"));
    TForm1& radar = *env.fenetres.form1;
    // The view is centred near the renamed point so that its label falls within the drawn image
    // and the picture changes.
    env.programme.vue.centre_vue = {45.1f, 5.1f};
    choisir_element(e, 1, QStringLiteral("TOU "));
    radar.dessiner_radar();
    const QImage avant = radar.tampon_radar.copy();

    renommer(e, QStringLiteral("TAU"));
    QCoreApplication::processEvents();

    // The name is padded to its column, so "TAU" is followed by two spaces before the frequency.
    QCOMPARE(ligne(e, 13), QStringLiteral("TAU  117.700 N045.10.00.000 E005.10.00.000"));
    // The record keeps the name as typed, cut to its column.
    QVERIFY(entrees(liste(e, "ListBox1")).contains(QStringLiteral("TAU")));
    QVERIFY(!entrees(liste(e, "ListBox1")).contains(QStringLiteral("TOU ")));
    QCOMPARE(liste(e, "ListBox1")->currentItem()->text(), QStringLiteral("TAU"));
    QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("TAU"));
    // A leading "*" in the caption marks the sector as modified.
    QCOMPARE(e.windowTitle(), QStringLiteral("*SECTEUR NORD"));
    QVERIFY(radar.tampon_radar != avant);
    QVERIFY(radar_a_jour(radar));

    // Undone: the old name everywhere again, the caption without its "*".
    action(e, "annuler1")->trigger();
    QCoreApplication::processEvents();
    QVERIFY(entrees(liste(e, "ListBox1")).contains(QStringLiteral("TOU ")));
    QCOMPARE(e.windowTitle(), QStringLiteral("SECTEUR NORD"));
    // After undo, the radar must match the first picture pixel for pixel.
    QCOMPARE(radar.tampon_radar, avant);
    QVERIFY(env.interactions.imprevus.isEmpty());
}

void t_vues_a_jour_test::afficher_tout_redessine_a_l_instant()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env, QStringLiteral("editeur.sct"));
    TForm1& radar = *env.fenetres.form1;
    env.programme.vue.centre_vue = {45.1f, 5.1f};
    // Section 13 is chosen before the first draw so the toggle below is compared against a known
    // picture.
    e.choisir_section(13);
    radar.dessiner_radar();
    const QImage avant = radar.tampon_radar.copy();

    // SpeedButton4 toggles vue.tout_afficher, and a second click brings back the earlier picture.
    QTest::mouseClick(bouton(e, "SpeedButton4"), Qt::LeftButton);
    QVERIFY(env.programme.vue.tout_afficher);
    QCoreApplication::processEvents();
    QVERIFY(radar.tampon_radar != avant);
    QVERIFY(radar_a_jour(radar));

    QTest::mouseClick(bouton(e, "SpeedButton4"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(radar.tampon_radar, avant);
}

void t_vues_a_jour_test::taper_une_valeur_info_change_la_valeur_du_secteur()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env, QStringLiteral("editeur.sct"));
    QTest::keyClicks(boite(e, "Edit_decline"), QStringLiteral("5"));
    const t_secteur& s = env.programme.document.secteur();
    QCOMPARE(s.info[7], std::string("25"));
    QCOMPARE(s.texte_secteur[10], "25");
    // The undo restores both the record and the box text.
    action(e, "annuler1")->trigger();
    QCOMPARE(s.info[7], std::string("2"));
    QCOMPARE(boite(e, "Edit_decline")->text(), QStringLiteral("2"));
}

void t_vues_a_jour_test::un_autre_secteur_charge_ne_montre_plus_l_ancienne_ligne()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env, QStringLiteral("editeur.sct"));
    cliquer_rang(vue(e, "ListBox3"), 13);
    QCOMPARE(etiquette(e, "Label_lignesecteur")->text(), QStringLiteral("ligne 14"));
    // Loading another sector must clear the selected row and the line caption left from the old
    // one.
    env.charger(QStringLiteral("voisin.sct"));
    QVERIFY(!vue(e, "ListBox3")->currentIndex().isValid());
    QVERIFY(etiquette(e, "Label_lignesecteur")->text().isEmpty());
}

// The boxes read N045.39.46.800 as the line does, not the text of the
// 32-bit value stored; after a move, the text the line now holds.
void t_vues_a_jour_test::les_boites_de_position_lisent_le_texte_de_la_ligne()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env, QStringLiteral("renommage.sct"));
    choisir_element(e, 3, QStringLiteral("ILEMU"));
    QCOMPARE(boite(e, "Edit_lat1")->text(), QStringLiteral("N045.39.46.800"));
    QCOMPARE(boite(e, "Edit_long1")->text(), QStringLiteral("W077.36.08.600"));

    QTest::mouseClick(bouton(e, "SpeedButton1"), Qt::LeftButton);
    boite(e, "Edit_lat1")->setText(QStringLiteral("N45.40.01.5"));
    QTest::mouseClick(bouton(e, "Button_valid"), Qt::LeftButton);
    QCOMPARE(ligne(e, 15), QStringLiteral("ILEMU N45.40.01.5    W077.36.08.600"));
    QCOMPARE(boite(e, "Edit_lat1")->text(), QStringLiteral("N45.40.01.5"));
    QCOMPARE(boite(e, "Edit_long1")->text(), QStringLiteral("W077.36.08.600"));

    // A segment shows the coordinates its line writes.
    e.choisir_section(6);
    cliquer_rang(liste(e, "ListBox1"), rang_de(liste(e, "ListBox1"), QStringLiteral("DEPART2").leftJustified(25)));
    cliquer_rang(liste(e, "ListBox2"), 0);
    QCOMPARE(boite(e, "Edit_lat1")->text(), QStringLiteral("N045.39.46.800"));
    QCOMPARE(boite(e, "Edit_long1")->text(), QStringLiteral("W077.36.08.600"));
    QVERIFY(env.interactions.messages.isEmpty());
}

// Each row gives the answer to the rename question, the expected lines at indices 15, 18, 20 and
// 22, and whether the sector ends modified. With OUI every line takes ILEMO, with NON only the
// point's own line does, and with Annuler nothing changes.
void t_vues_a_jour_test::renommer_un_point_nomme_par_d_autres_lignes_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QStringList>("lignes_attendues"); // lines 16, 19, 21, 23 (0-based 15, 18, 20, 22)
    QTest::addColumn<bool>("modifie");
    const QString route1 = QStringLiteral("DEPART1                   %1 %1 BAGOT          BAGOT         ");
    const QString route2 = QStringLiteral("DEPART2                   N045.39.46.800 W077.36.08.600 %1");
    const QString geo = QStringLiteral("OTT            OTT            %1 %1 COTE");
    const auto lignes = [&](const QString& fixe, const QString& nom) {
        // The name is padded to 14 characters to fit the route and GEO columns, e.g. "ILEMO"
        // followed by nine spaces.
        const QString n = nom.leftJustified(14);
        // The route2 line is trimmed here as ligne(e, 20) is trimmed below, so trailing blanks do
        // not count.
        return QStringList{fixe, route1.arg(n), route2.arg(nom.leftJustified(29)).trimmed(), geo.arg(n)};
    };
    const QString ancien = QStringLiteral("ILEMU N045.39.46.800 W077.36.08.600");
    const QString nouveau = QStringLiteral("ILEMO N045.39.46.800 W077.36.08.600");
    QTest::newRow("OUI") << int(t_reponse::oui) << lignes(nouveau, QStringLiteral("ILEMO")) << true;
    QTest::newRow("NON") << int(t_reponse::non) << lignes(nouveau, QStringLiteral("ILEMU")) << true;
    QTest::newRow("Annuler") << int(t_reponse::annuler) << lignes(ancien, QStringLiteral("ILEMU")) << false;
}

void t_vues_a_jour_test::renommer_un_point_nomme_par_d_autres_lignes()
{
    QFETCH(int, reponse);
    QFETCH(QStringList, lignes_attendues);
    QFETCH(bool, modifie);
    t_environnement env;
    TForm_secteur& e = editeur_charge(env, QStringLiteral("renommage.sct"));
    const t_texte avant = env.programme.document.secteur().texte_secteur;
    choisir_element(e, 3, QStringLiteral("ILEMU"));
    // The answer is queued before VALIDER because the question is asked during it.
    env.interactions.reponses.push_back(static_cast<t_reponse>(reponse));
    renommer(e, QStringLiteral("ILEMO"));

    // Exactly one question is asked, and it counts the three other lines that use the old name.
    QCOMPARE(env.interactions.questions, QStringList{QStringLiteral("3 lignes nomment ILEMU : les renommer aussi ?")});
    const QStringList lignes{ligne(e, 15), ligne(e, 18), ligne(e, 20).trimmed(), ligne(e, 22)};
    QCOMPARE(lignes, lignes_attendues);
    QCOMPARE(e.secteur_modifie(), modifie);
    if (!modifie) {
        // Nothing changed and the mode stays on, the name still typed.
        QVERIFY(env.selection().mode_modification);
        QCOMPARE(boite(e, "Edit_id1")->text(), QStringLiteral("ILEMO"));
        return;
    }
    QVERIFY(entrees(liste(e, "ListBox1")).contains(QStringLiteral("ILEMO")));
    // One step undoes the whole rename.
    action(e, "annuler1")->trigger();
    // One undo restores the whole text, the point and the three dependent lines together.
    QVERIFY(env.programme.document.secteur().texte_secteur == avant);
    QVERIFY(!e.secteur_modifie());
    QVERIFY(env.interactions.imprevus.isEmpty());
}

QTEST_MAIN(t_vues_a_jour_test)
// However many signals a command sends, the radar draws one frame for it,
// at the next turn of the event loop: a VALIDER that reads the text again,
// its undo, a load.
void t_vues_a_jour_test::une_image_par_changement()
{
    t_environnement env;
    TForm_secteur& e = editeur_charge(env, QStringLiteral("editeur.sct"));
    TForm1& radar = *env.fenetres.form1;
    // The load's own frame is drawn before the spy is created, so it is not counted.
    QCoreApplication::processEvents();
    QSignalSpy images(&radar, &TForm1::image_dessinee);
    // images_apres clears the spy, runs the command, turns the event loop once and counts the
    // frames drawn.
    const auto images_apres = [&](const auto& commande) {
        images.clear();
        commande();
        QCoreApplication::processEvents();
        return images.count();
    };

    QCOMPARE(images_apres([&] { choisir_element(e, 1, QStringLiteral("TOU ")); }), 1);
    QCOMPARE(images_apres([&] { renommer(e, QStringLiteral("TAU")); }), 1);
    QCOMPARE(ligne(e, 13), QStringLiteral("TAU  117.700 N045.10.00.000 E005.10.00.000"));
    QCOMPARE(images_apres([&] { action(e, "annuler1")->trigger(); }), 1);
    QCOMPARE(images_apres([&] { env.charger(QStringLiteral("editeur.sct")); }), 1);
    // Nothing changed, nothing drawn.
    QCOMPARE(images_apres([] {}), 0);
}

// The report of a read holds the user in a modal window, whose event loop
// draws what is pending: the radar shows the sector just read behind it.
void t_vues_a_jour_test::le_radar_montre_la_lecture_avant_son_rapport()
{
    t_environnement env;
    TForm1& radar = *env.fenetres.form1;
    QCoreApplication::processEvents();
    QSignalSpy images(&radar, &TForm1::image_dessinee);
    // The -1 value shows that the hook never ran.
    qsizetype images_au_rapport = -1;
    // The hook runs while the report is shown; turning the loop there and counting shows whether
    // the read sector was drawn first.
    env.interactions.pendant_un_rapport = [&] {
        QCoreApplication::processEvents();
        images_au_rapport = images.count();
    };
    env.charger(QStringLiteral("editeur.sct"));
    // The editeur.sct fixture produces exactly one report, "erreurs de lecture", on load.
    QCOMPARE(env.interactions.rapports, QStringList{QStringLiteral("erreurs de lecture")});
    QCOMPARE(images_au_rapport, 1);
}

#include "vues_a_jour_test.moc"
