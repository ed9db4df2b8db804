/*
 * Holds the coordinate-entry dialog and its input box. Each t_boite_saisie is one field of one
 * axis: its gabarit fixes the mask, starting text and width, and it keeps the focus while
 * verifier_boite refuses its text. TForm_coord shows one of three forms by hiding the other forms'
 * boxes, which share grid cells. passer_a converts both axes between forms and switches only if
 * both succeed. preparer loads two texts in the first form, valider converts back to it before
 * resultat_ok, and textes reads the result.
 */
#include "fenetres/editeur/fenetre_coord.h"

#include "fenetres/communes/controles.h"
#include "fenetres/communes/groupe_radio.h"
#include "fenetres/communes/interactions.h"
#include "reglages/texte_qt.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A null masque means no input mask. caracteres is the count of zero digits whose width sizes the
// box.
struct t_gabarit {
    const char* masque;
    const char* texte;
    int caracteres;
};

t_gabarit gabarit(t_boite_coord b)
{
    switch (b) {
    case t_boite_coord::degres:
    case t_boite_coord::milliemes: return {"000", "000", 3};
    case t_boite_coord::minutes:
    case t_boite_coord::secondes: return {"00", "00", 2};
    case t_boite_coord::minutes_decimales: return {"00.0000", "00.0000", 7};
    // The decimal-degrees box lands here: with no mask it takes free text up to
    // longueur_degres_decimaux characters.
    default: return {nullptr, "0", 12};
    }
}

// A decimal-degrees box takes a pasted pair of numbers before its check.
constexpr int longueur_degres_decimaux = 40;

} // namespace

t_boite_saisie::t_boite_saisie(t_boite_coord b, t_axe a, QWidget* parent) : QLineEdit(parent), boite(b), axe(a)
{
    const t_gabarit g = gabarit(b);
    if (g.masque)
        setInputMask(QString::fromLatin1(g.masque));
    else
        setMaxLength(longueur_degres_decimaux);
    setText(QString::fromLatin1(g.texte));
    const QMargins marges = textMargins() + contentsMargins();
    // The width is that of caracteres+2 zeros plus the side margins and 8 pixels. A minutes box,
    // for example, is measured on "0000".
    setFixedWidth(fontMetrics().horizontalAdvance(QString(g.caracteres + 2, QLatin1Char('0'))) + marges.left() +
                  marges.right() + 8);
}

bool t_boite_saisie::verifier()
{
    // verifier_boite gives the normalised text, or nothing when it refuses the text. A normalised
    // text that differs from the shown one replaces it, so an accepted box holds the checked form.
    const auto texte = verifier_boite(boite, axe, depuis_qt(text()));
    if (!texte)
        return false;
    if (vers_qt(*texte) != text())
        setText(vers_qt(*texte));
    return true;
}

bool t_boite_saisie::focusNextPrevChild(bool suivant)
{
    // Tab and Backtab: a refused text keeps the focus here.
    if (!verifier())
        return true;
    return QLineEdit::focusNextPrevChild(suivant);
}

void t_boite_saisie::focusOutEvent(QFocusEvent* event)
{
    // The base handler runs first, whatever the check then decides.
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason raison = event->reason();
    // Another window or a menu taking the focus is no leaving of the box.
    if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason || !isVisible())
        return;
    if (verifier())
        return;
    // The focus has already gone elsewhere (a click): it comes back once
    // the click is handled. A click that closes the dialog leaves it closed.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            setFocus(Qt::OtherFocusReason);
    });
}

TForm_coord::TForm_coord(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TForm_coord"));
    setWindowTitle(QStringLiteral("saisie des coordonnées"));

    RadioGroup3 = new t_groupe_radio(
        QStringLiteral("format"),
        {QStringLiteral("deg min sec mili"), QStringLiteral("deg min(dec)"), QStringLiteral("degrés décimaux")},
        Qt::Horizontal, this);
    RadioGroup1 = new t_groupe_radio(QStringLiteral("Latitude"), {QStringLiteral("N"), QStringLiteral("S")},
                                     Qt::Horizontal, this);
    RadioGroup2 = new t_groupe_radio(QStringLiteral("Longitude"), {QStringLiteral("E"), QStringLiteral("W")},
                                     Qt::Horizontal, this);
    nomme(RadioGroup3, "RadioGroup3");
    nomme(RadioGroup1, "RadioGroup1");
    nomme(RadioGroup2, "RadioGroup2");

    auto etiquette = [this](const char* nom, const QString& texte) { return nomme(new QLabel(texte, this), nom); };
    Label_deg = etiquette("Label_deg", QStringLiteral("deg"));
    Label_min = etiquette("Label_min", QStringLiteral("min"));
    Label_sec = etiquette("Label_sec", QStringLiteral("sec"));
    Label_mili = etiquette("Label_mili", QStringLiteral("mili"));
    Label7 = etiquette("Label7", QStringLiteral("min(dec)"));
    Label_degdec = etiquette("Label_degdec", QStringLiteral("degrés décimaux (signés)"));

    auto nouvelle = [this](const char* nom, t_boite_coord b, t_axe axe) {
        return nomme(new t_boite_saisie(b, axe, this), nom);
    };
    using B = t_boite_coord;
    const t_axe lat = t_axe::latitude;
    const t_axe lon = t_axe::longitude;
    MaskEdit_deglat = nouvelle("MaskEdit_deglat", B::degres, lat);
    MaskEdit_minlat = nouvelle("MaskEdit_minlat", B::minutes, lat);
    MaskEdit_seclat = nouvelle("MaskEdit_seclat", B::secondes, lat);
    MaskEdit_millat = nouvelle("MaskEdit_millat", B::milliemes, lat);
    MaskEdit_mindeclat = nouvelle("MaskEdit_mindeclat", B::minutes_decimales, lat);
    Edit_degdeclat = nouvelle("Edit_degdeclat", B::degres_decimaux, lat);
    MaskEdit_deglong = nouvelle("MaskEdit_deglong", B::degres, lon);
    MaskEdit_minlong = nouvelle("MaskEdit_minlong", B::minutes, lon);
    MaskEdit_seclong = nouvelle("MaskEdit_seclong", B::secondes, lon);
    MaskEdit_millong = nouvelle("MaskEdit_millong", B::milliemes, lon);
    MaskEdit_mindeclong = nouvelle("MaskEdit_mindeclong", B::minutes_decimales, lon);
    Edit_degdeclong = nouvelle("Edit_degdeclong", B::degres_decimaux, lon);
    // The decimal-degrees boxes keep their computed width as a minimum but may widen across their
    // four columns. An edit in either one tries to split a pasted pair.
    for (t_boite_saisie* b : {Edit_degdeclat, Edit_degdeclong}) {
        b->setMinimumWidth(b->width());
        b->setMaximumWidth(QWIDGETSIZE_MAX);
        connect(b, &QLineEdit::textEdited, this, &TForm_coord::coller_paire);
    }

    Button1 = bouton(this, "Button1", QStringLiteral("valider"));
    Button2 = bouton(this, "Button2", QStringLiteral("annuler"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm_coord::valider);
    connect(Button2, &QPushButton::clicked, this, [this] { done(resultat_annuler); });
    // A refused switch leaves forme_ unchanged, so the group is set back to it. choisir does not
    // emit clique, so this cannot loop.
    connect(RadioGroup3, &t_groupe_radio::clique, this, [this](int index) {
        if (!passer_a(static_cast<t_forme_coord>(index)))
            RadioGroup3->choisir(static_cast<int>(forme_));
    });

    // One row per coordinate. The boxes of the other forms share the cells
    // of the minutes, seconds and thousandths, so that a switch of form does
    // not move the rest.
    auto* grille = new QGridLayout;
    grille->addWidget(Label_deg, 0, 1);
    grille->addWidget(Label_min, 0, 2);
    grille->addWidget(Label_sec, 0, 3);
    grille->addWidget(Label_mili, 0, 4);
    grille->addWidget(Label7, 0, 2, 1, 3);
    grille->addWidget(Label_degdec, 0, 1, 1, 4);
    const t_axe axes[] = {lat, lon};
    for (int rangee = 1; rangee <= 2; ++rangee) {
        const t_boites b = boites(axes[rangee - 1]);
        grille->addWidget(b.hemisphere, rangee, 0);
        grille->addWidget(b.degres, rangee, 1);
        grille->addWidget(b.minutes, rangee, 2);
        grille->addWidget(b.secondes, rangee, 3);
        grille->addWidget(b.milliemes, rangee, 4);
        grille->addWidget(b.minutes_decimales, rangee, 2, 1, 3, Qt::AlignLeft);
        grille->addWidget(b.degres_decimaux, rangee, 1, 1, 4);
    }
    // The empty column 5 takes all spare width, so the used columns keep their natural sizes.
    grille->setColumnStretch(5, 1);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Button1);
    boutons->addWidget(Button2);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(RadioGroup3);
    disposition->addLayout(grille);
    disposition->addLayout(boutons);
    // SetFixedSize refits the dialog to its layout at each switch of form, because the visible
    // boxes change width.
    disposition->setSizeConstraint(QLayout::SetFixedSize);

    montrer_forme(forme_);
}

// Gathers one axis's hemisphere group and its six boxes, so callers treat latitude and longitude
// with the same code.
TForm_coord::t_boites TForm_coord::boites(t_axe axe) const
{
    if (axe == t_axe::latitude)
        return {RadioGroup1,     MaskEdit_deglat,    MaskEdit_minlat, MaskEdit_seclat,
                MaskEdit_millat, MaskEdit_mindeclat, Edit_degdeclat};
    return {RadioGroup2,      MaskEdit_deglong,    MaskEdit_minlong, MaskEdit_seclong,
            MaskEdit_millong, MaskEdit_mindeclong, Edit_degdeclong};
}

t_boite_saisie* TForm_coord::boite(t_axe axe, t_boite_coord b) const
{
    const t_boites t = boites(axe);
    switch (b) {
    case t_boite_coord::degres: return t.degres;
    case t_boite_coord::minutes: return t.minutes;
    case t_boite_coord::secondes: return t.secondes;
    case t_boite_coord::milliemes: return t.milliemes;
    case t_boite_coord::minutes_decimales: return t.minutes_decimales;
    // Any other value gives the decimal-degrees box, as in gabarit's default case.
    default: return t.degres_decimaux;
    }
}

t_saisie_coord TForm_coord::saisie(t_axe axe) const
{
    const t_boites b = boites(axe);
    t_saisie_coord s;
    // Item 1 is S for latitude and W for longitude, the negative hemispheres.
    s.negatif = b.hemisphere->index_choisi() == 1;
    s.degres = depuis_qt(b.degres->text());
    s.minutes = depuis_qt(b.minutes->text());
    s.secondes = depuis_qt(b.secondes->text());
    s.milliemes = depuis_qt(b.milliemes->text());
    s.minutes_decimales = depuis_qt(b.minutes_decimales->text());
    // All six boxes are read whatever form is shown, so changer_forme also receives the hidden
    // ones.
    s.degres_decimaux = depuis_qt(b.degres_decimaux->text());
    return s;
}

void TForm_coord::montrer_saisie(t_axe axe, const t_saisie_coord& s)
{
    const t_boites b = boites(axe);
    b.hemisphere->choisir(s.negatif ? 1 : 0);
    b.degres->setText(vers_qt(s.degres));
    b.minutes->setText(vers_qt(s.minutes));
    b.secondes->setText(vers_qt(s.secondes));
    b.milliemes->setText(vers_qt(s.milliemes));
    b.minutes_decimales->setText(vers_qt(s.minutes_decimales));
    b.degres_decimaux->setText(vers_qt(s.degres_decimaux));
}

void TForm_coord::montrer_forme(t_forme_coord forme)
{
    // For decimal minutes, the degrees boxes and Label_deg stay, Label7 and the decimal-minutes
    // boxes show, and the three dms boxes and their labels hide.
    const bool dms = forme == t_forme_coord::minutes_secondes;
    const bool decimales = forme == t_forme_coord::minutes_decimales;
    const bool degres = forme == t_forme_coord::degres_decimaux;
    for (QWidget* w :
         {static_cast<QWidget*>(Label_min), static_cast<QWidget*>(Label_sec), static_cast<QWidget*>(Label_mili)})
        w->setVisible(dms);
    Label7->setVisible(decimales);
    Label_deg->setVisible(!degres);
    Label_degdec->setVisible(degres);
    for (const t_axe axe : {t_axe::latitude, t_axe::longitude}) {
        const t_boites b = boites(axe);
        for (QWidget* w : {b.minutes, b.secondes, b.milliemes})
            w->setVisible(dms);
        b.minutes_decimales->setVisible(decimales);
        b.degres->setVisible(!degres);
        b.degres_decimaux->setVisible(degres);
        // In decimal degrees the sign is the hemisphere.
        b.hemisphere->setEnabled(!degres);
    }
    RadioGroup3->choisir(static_cast<int>(forme));
}

bool TForm_coord::passer_a(t_forme_coord vers)
{
    // Both axes are converted into copies and written back only after both succeed, so a refusal
    // on longitude leaves the latitude boxes untouched.
    t_saisie_coord lat = saisie(t_axe::latitude);
    t_saisie_coord lon = saisie(t_axe::longitude);
    for (const auto& [s, axe] : {std::pair{&lat, t_axe::latitude}, std::pair{&lon, t_axe::longitude}}) {
        if (!changer_forme(*s, axe, forme_, vers)) {
            // boite_refusee names the box of the current form that blocked the conversion. It gets
            // the focus with its text selected, ready to be retyped.
            t_boite_saisie* refusee = boite(axe, *boite_refusee(*s, axe, forme_));
            refusee->setFocus(Qt::OtherFocusReason);
            refusee->selectAll();
            return false;
        }
    }
    montrer_saisie(t_axe::latitude, lat);
    montrer_saisie(t_axe::longitude, lon);
    // forme_ changes only after the new texts are in place. montrer_forme then hides the old
    // form's boxes.
    forme_ = vers;
    montrer_forme(vers);
    return true;
}

void TForm_coord::valider()
{
    // The editor always reads the first form: the others are converted first.
    if (passer_a(t_forme_coord::minutes_secondes))
        done(resultat_ok);
}

void TForm_coord::coller_paire(const QString& texte)
{
    // When paire_degres finds a pair in the edited text, the first value goes to latitude and the
    // second to longitude. Otherwise the text stays as typed.
    const auto paire = paire_degres(depuis_qt(texte));
    if (!paire)
        return;
    // setText does not emit textEdited, so filling the boxes does not call coller_paire again.
    Edit_degdeclat->setText(vers_qt(paire->first));
    Edit_degdeclong->setText(vers_qt(paire->second));
}

void TForm_coord::preparer(std::string_view latitude, std::string_view longitude)
{
    // Boxes a cancelled use left refused are not converted: the first form
    // is shown as it stands.
    if (!passer_a(t_forme_coord::minutes_secondes)) {
        // Forced back to the first form, so the texts read below land in the boxes that are shown.
        forme_ = t_forme_coord::minutes_secondes;
        montrer_forme(forme_);
    }
    for (const auto& [texte, axe] : {std::pair{latitude, t_axe::latitude}, std::pair{longitude, t_axe::longitude}}) {
        t_saisie_coord s = saisie(axe);
        // s starts from the boxes' current texts, so any field lire_texte_coord does not set keeps
        // its value.
        lire_texte_coord(s, axe, texte);
        montrer_saisie(axe, s);
    }
    // The latitude degrees box gets the focus with its text selected, so the first keystroke
    // replaces it.
    MaskEdit_deglat->setFocus(Qt::OtherFocusReason);
    MaskEdit_deglat->selectAll();
}

t_texte_coord TForm_coord::textes() const
{
    // Reads the boxes as shown; after valider these are in the first form.
    return {texte_coord(saisie(t_axe::latitude), t_axe::latitude),
            texte_coord(saisie(t_axe::longitude), t_axe::longitude)};
}
