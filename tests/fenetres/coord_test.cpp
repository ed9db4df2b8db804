/*
 * Exercises the coordinate dialog TForm_coord on its own. preparer fills the boxes from a latitude
 * and a longitude text such as N045.30.00.000. RadioGroup3 switches among three forms: degrees,
 * minutes, seconds and thousandths; degrees and decimal minutes; decimal degrees. Each switch
 * converts the values, and textes() gives the texts back after VALIDER. Tests on focus show the
 * dialog with montrer instead of running its modal loop, and they type keys so that the dialog's
 * checks on leaving a box run as they would for a user.
 */
#include "fenetres/communes/groupe_radio.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/editeur/fenetre_coord.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Expected latitude boxes; hemisphere is RadioGroup1's index, 0 for N and 1 for S, as the first
// test shows.
struct t_boites_attendues {
    int hemisphere;
    const char* degres;
    const char* minutes;
    const char* secondes;
    const char* milliemes;
};

// A failed QCOMPARE returns from this helper only.
void verifier_latitude(const TForm_coord& d, const t_boites_attendues& a)
{
    QCOMPARE(d.RadioGroup1->index_choisi(), a.hemisphere);
    QCOMPARE(d.MaskEdit_deglat->text(), QString::fromLatin1(a.degres));
    QCOMPARE(d.MaskEdit_minlat->text(), QString::fromLatin1(a.minutes));
    QCOMPARE(d.MaskEdit_seclat->text(), QString::fromLatin1(a.secondes));
    QCOMPARE(d.MaskEdit_millat->text(), QString::fromLatin1(a.milliemes));
}

// The dialog shown and active, as when the editor opens it, without waiting
// on its modal loop.
void montrer(TForm_coord& d)
{
    // show instead of exec keeps control in the test. The wait matters because focus checks need
    // an active window.
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
}

void choisir_forme(TForm_coord& d, int forme)
{
    // A real click on the radio element, so the dialog can refuse the switch while a box fails.
    QTest::mouseClick(d.RadioGroup3->element(forme), Qt::LeftButton);
}

// Types `texte` over the whole box, then presses Tab.
void taper_puis_tab(QLineEdit* boite, const QString& texte)
{
    // Clearing with a key instead of setText, then typing, sends each character through the box's
    // input mask. In a mask, "051000" shows as "05.1000"; Tab then leaves the box, which runs its
    // check.
    boite->setFocus();
    boite->selectAll();
    QTest::keyClick(boite, Qt::Key_Delete);
    QTest::keyClicks(boite, texte);
    QTest::keyClick(boite, Qt::Key_Tab);
}

} // namespace

class t_coord_test : public QObject {
    Q_OBJECT
  private slots:
    void ouvre_sur_le_texte_de_l_editeur_et_le_rend_inchange();
    void les_deux_formes_se_convertissent_en_tronquant();
    void une_boite_refusee_garde_le_focus_data();
    void une_boite_refusee_garde_le_focus();
    void valider_est_refuse_tant_qu_une_boite_echoue();
    void une_paire_collee_remplit_les_deux_degres_decimaux();
};

void t_coord_test::ouvre_sur_le_texte_de_l_editeur_et_le_rend_inchange()
{
    TForm_coord d;
    QCOMPARE(d.windowTitle(), QStringLiteral("saisie des coordonnées"));
    // At creation: the first form, N and E, zeros.
    QCOMPARE(d.RadioGroup3->index_choisi(), 0);
    QCOMPARE(d.RadioGroup2->index_choisi(), 0);
    // A new dialog starts on the first form with N, E and zeros everywhere.
    verifier_latitude(d, {0, "000", "00", "00", "000"});
    QCOMPARE(d.MaskEdit_mindeclat->text(), QStringLiteral("00.0000"));

    // S sets RadioGroup1 to 1 and W sets RadioGroup2 to 1.
    d.preparer("S045.30.00.000", "W005.30.00.000");
    verifier_latitude(d, {1, "045", "30", "00", "000"});
    QCOMPARE(d.RadioGroup2->index_choisi(), 1);
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    QCOMPARE(d.result(), resultat_ok);
    QCOMPARE(d.textes().lat, std::string("S045.30.00.000"));
    QCOMPARE(d.textes().lon, std::string("W005.30.00.000"));

    // Texts without "." leave the boxes of the last use.
    d.preparer("", "LMG");
    verifier_latitude(d, {1, "045", "30", "00", "000"});
    QCOMPARE(d.MaskEdit_deglong->text(), QStringLiteral("005"));
    QTest::mouseClick(d.Button2, Qt::LeftButton);
    QCOMPARE(d.result(), resultat_annuler);

    // Missing pieces leave empty boxes, which "valider" refuses; two degree
    // digits come back as three.
    d.preparer("N45.5", "E005.30.00.000");
    d.setResult(0);
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    QCOMPARE(d.result(), 0);
    d.MaskEdit_seclat->setText(QStringLiteral("00"));
    d.MaskEdit_millat->setText(QStringLiteral("000"));
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    QCOMPARE(d.result(), resultat_ok);
    QCOMPARE(d.textes().lat, std::string("N045.05.00.000"));
}

void t_coord_test::les_deux_formes_se_convertissent_en_tronquant()
{
    TForm_coord d;
    montrer(d);
    d.preparer("N045.30.15.000", "E005.05.30.000");
    choisir_forme(d, 1);
    QCOMPARE(d.RadioGroup3->index_choisi(), 1);
    // 30 minutes 15 seconds is 30.25 minutes; 05 minutes 30 seconds is 5.5.
    QCOMPARE(d.MaskEdit_mindeclat->text(), QStringLiteral("30.2500"));
    QCOMPARE(d.MaskEdit_mindeclong->text(), QStringLiteral("05.5000"));
    QVERIFY(d.MaskEdit_mindeclat->isVisible());
    QVERIFY(d.Label7->isVisible());
    QVERIFY(!d.MaskEdit_minlat->isVisible());
    QVERIFY(!d.Label_mili->isVisible());
    QVERIFY(d.MaskEdit_deglat->isVisible());
    QVERIFY(d.RadioGroup1->isEnabled());

    taper_puis_tab(d.MaskEdit_mindeclat, QStringLiteral("051000"));
    QCOMPARE(d.MaskEdit_mindeclat->text(), QStringLiteral("05.1000"));
    choisir_forme(d, 0);
    // 0.1 minute times 60 comes out just under 6 in floating point, and truncation keeps 05
    // seconds 999 thousandths.
    verifier_latitude(d, {0, "045", "05", "05", "999"});
    QVERIFY(d.MaskEdit_minlat->isVisible());
    QVERIFY(!d.MaskEdit_mindeclat->isVisible());
    QVERIFY(!d.Label7->isVisible());

    // "valider" from the second form converts first.
    choisir_forme(d, 1);
    taper_puis_tab(d.MaskEdit_mindeclong, QStringLiteral("302500"));
    // VALIDER converts the decimal minutes back first: 30.25 minutes becomes 30 minutes 15
    // seconds, and the form returns to the first one.
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    QCOMPARE(d.result(), resultat_ok);
    QCOMPARE(d.RadioGroup3->index_choisi(), 0);
    QCOMPARE(d.textes().lat, std::string("N045.05.05.999"));
    QCOMPARE(d.textes().lon, std::string("E005.30.15.000"));

    // The next use starts from the first form whatever the last one left;
    // there and back through decimal degrees, truncation costs a thousandth.
    montrer(d);
    choisir_forme(d, 2);
    // 45 + 5/60 + 5.999/3600 is 45.0849997… shown as 45.08499972. The hemisphere group is disabled
    // in this form.
    QCOMPARE(d.Edit_degdeclat->text(), QStringLiteral("45.08499972"));
    QVERIFY(!d.RadioGroup1->isEnabled());
    d.preparer("", "");
    QCOMPARE(d.RadioGroup3->index_choisi(), 0);
    QVERIFY(d.MaskEdit_deglat->isVisible());
    QVERIFY(!d.Edit_degdeclat->isVisible());
    QVERIFY(d.RadioGroup1->isEnabled());
    // Back from 45.08499972 degrees, truncation gives 05.998 instead of 05.999.
    QCOMPARE(d.textes().lat, std::string("N045.05.05.998"));
}

void t_coord_test::une_boite_refusee_garde_le_focus_data()
{
    // Each row names the form to choose, the box to type into and a text that box must refuse.
    QTest::addColumn<int>("forme");
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("texte");
    QTest::newRow("latitude de 91") << 0 << "MaskEdit_deglat"
                                    << "91";
    QTest::newRow("longitude de 181") << 0 << "MaskEdit_deglong"
                                      << "181";
    QTest::newRow("99 minutes") << 0 << "MaskEdit_minlat"
                                << "99";
    QTest::newRow("lettres") << 0 << "MaskEdit_seclat"
                             << "ab";
    QTest::newRow("vide") << 0 << "MaskEdit_millong"
                          << "";
    QTest::newRow("minutes decimales vides") << 1 << "MaskEdit_mindeclat"
                                             << "";
    QTest::newRow("99 minutes decimales") << 1 << "MaskEdit_mindeclong"
                                          << "990000";
    QTest::newRow("-91 degres") << 2 << "Edit_degdeclat"
                                << "-91";
    // 1e400 is beyond the range of a double.
    QTest::newRow("1e400") << 2 << "Edit_degdeclong"
                           << "1e400";
    QTest::newRow("nan") << 2 << "Edit_degdeclat"
                         << "nan";
    QTest::newRow("lettres decimales") << 2 << "Edit_degdeclong"
                                       << "est";
}

void t_coord_test::une_boite_refusee_garde_le_focus()
{
    QFETCH(int, forme);
    QFETCH(QString, boite);
    QFETCH(QString, texte);
    TForm_coord d;
    montrer(d);
    d.preparer("N045.30.00.000", "E005.30.00.000");
    choisir_forme(d, forme);
    auto* b = d.findChild<QLineEdit*>(boite);
    QVERIFY(b);
    taper_puis_tab(b, texte);
    QCOMPARE(QApplication::focusWidget(), b);
    // A click into the other coordinate's box: the focus comes back once
    // the click is handled.
    const QString autre = boite.endsWith(QStringLiteral("lat")) ? boite.chopped(3) + QStringLiteral("long")
                                                                : boite.chopped(4) + QStringLiteral("lat");
    QTest::mouseClick(d.findChild<QLineEdit*>(autre), Qt::LeftButton);
    // The focus returns only after the click has been handled, so the comparison is retried until
    // it holds.
    QTRY_COMPARE(QApplication::focusWidget(), b);
    QVERIFY(d.isVisible());

    // Corrected, the box lets the focus go.
    const QString bon = forme == 1 ? QStringLiteral("300000") : QStringLiteral("45");
    taper_puis_tab(b, bon);
    QVERIFY(QApplication::focusWidget() != b);
}

void t_coord_test::valider_est_refuse_tant_qu_une_boite_echoue()
{
    TForm_coord d;
    montrer(d);
    d.preparer("N045.30.00.000", "E005.30.00.000");
    // 61 seconds is out of range.
    d.MaskEdit_seclong->setText(QStringLiteral("61"));
    d.setResult(0);
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    QCOMPARE(d.result(), 0);
    QVERIFY(d.isVisible());
    QCOMPARE(QApplication::focusWidget(), d.MaskEdit_seclong);

    // A switch of form is refused the same way.
    choisir_forme(d, 1);
    // The switch is refused and the first form stays shown.
    QCOMPARE(d.RadioGroup3->index_choisi(), 0);
    QVERIFY(d.MaskEdit_seclong->isVisible());

    // "annuler" still closes.
    QTest::mouseClick(d.Button2, Qt::LeftButton);
    QCOMPARE(d.result(), resultat_annuler);
    QVERIFY(!d.isVisible());
}

void t_coord_test::une_paire_collee_remplit_les_deux_degres_decimaux()
{
    TForm_coord d;
    montrer(d);
    d.preparer("N045.30.00.000", "E005.30.00.000");
    choisir_forme(d, 2);
    // 45 degrees 30 minutes is 45.5 degrees.
    QCOMPARE(d.Edit_degdeclat->text(), QStringLiteral("45.5"));
    QCOMPARE(d.Edit_degdeclong->text(), QStringLiteral("5.5"));
    QVERIFY(d.Label_degdec->isVisible());
    QVERIFY(!d.MaskEdit_deglat->isVisible());
    QVERIFY(!d.MaskEdit_mindeclat->isVisible());

    // A comma followed by a space, or a single space, both split the pasted pair into latitude and
    // longitude.
    for (const QString& collee : {QStringLiteral("45.50833, -1.25"), QStringLiteral("45.50833 -1.25")}) {
        d.Edit_degdeclong->clear();
        QApplication::clipboard()->setText(collee);
        d.Edit_degdeclat->setFocus();
        d.Edit_degdeclat->selectAll();
        QTest::keySequence(d.Edit_degdeclat, QKeySequence::Paste);
        QCOMPARE(d.Edit_degdeclat->text(), QStringLiteral("45.50833"));
        QCOMPARE(d.Edit_degdeclong->text(), QStringLiteral("-1.25"));
    }
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    QCOMPARE(d.result(), resultat_ok);
    // 0.50833 degrees is 30.4998 minutes, and 0.4998 minute is 29.988 seconds. The minus sign of
    // -1.25 gives W, 1 degree 15 minutes.
    QCOMPARE(d.textes().lat, std::string("N045.30.29.988"));
    QCOMPARE(d.textes().lon, std::string("W001.15.00.000"));
    QCOMPARE(d.RadioGroup2->index_choisi(), 1);
}

QTEST_MAIN(t_coord_test)
#include "coord_test.moc"
