#pragma once

#include "editor/saisie_coord.h"
#include "model/coord.h"

#include <QDialog>
#include <QLineEdit>

#include <string_view>

class QLabel;
class QPushButton;
class t_groupe_radio;

// A box of the coordinate dialog. Leaving it checks its text: a refused text
// keeps the focus in the box, without a message; an accepted one is shown
// in full (padded with zeros).
class t_boite_saisie final : public QLineEdit {
  public:
    t_boite_saisie(t_boite_coord boite, t_axe axe, QWidget* parent);

    // The check of leaving the box, without moving the focus.
    bool verifier();

    const t_boite_coord boite;
    const t_axe axe;

  protected:
    bool focusNextPrevChild(bool suivant) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The coordinate entry dialog: one latitude and one longitude typed in
// degrees, minutes, seconds and thousandths, in degrees and decimal
// minutes, or in signed decimal degrees; "valider" always hands back the
// first form, written as coordinate texts. It keeps its boxes between uses.
class TForm_coord final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_coord(QWidget* parent = nullptr);

    // The editor's use: the first form is chosen (converting what the boxes
    // hold), then each text that holds a "." fills its coordinate's boxes.
    void preparer(std::string_view latitude, std::string_view longitude);
    // The boxes as coordinate texts, N045.30.00.000 and E005.30.00.000.
    t_texte_coord textes() const;

    t_groupe_radio* RadioGroup3;
    t_groupe_radio* RadioGroup1;
    t_groupe_radio* RadioGroup2;
    QLabel* Label_deg;
    QLabel* Label_min;
    QLabel* Label_sec;
    QLabel* Label_mili;
    QLabel* Label7;
    QLabel* Label_degdec;
    t_boite_saisie* MaskEdit_deglat;
    t_boite_saisie* MaskEdit_minlat;
    t_boite_saisie* MaskEdit_seclat;
    t_boite_saisie* MaskEdit_millat;
    t_boite_saisie* MaskEdit_mindeclat;
    t_boite_saisie* Edit_degdeclat;
    t_boite_saisie* MaskEdit_deglong;
    t_boite_saisie* MaskEdit_minlong;
    t_boite_saisie* MaskEdit_seclong;
    t_boite_saisie* MaskEdit_millong;
    t_boite_saisie* MaskEdit_mindeclong;
    t_boite_saisie* Edit_degdeclong;
    QPushButton* Button1;
    QPushButton* Button2;

  private:
    struct t_boites {
        t_groupe_radio* hemisphere;
        t_boite_saisie* degres;
        t_boite_saisie* minutes;
        t_boite_saisie* secondes;
        t_boite_saisie* milliemes;
        t_boite_saisie* minutes_decimales;
        t_boite_saisie* degres_decimaux;
    };
    t_boites boites(t_axe axe) const;
    t_boite_saisie* boite(t_axe axe, t_boite_coord b) const;
    t_saisie_coord saisie(t_axe axe) const;
    void montrer_saisie(t_axe axe, const t_saisie_coord& s);
    void montrer_forme(t_forme_coord forme);

    // Converts both coordinates to `vers`; refused, the focus going to the
    // first box that fails its check, when a box of the current form does.
    bool passer_a(t_forme_coord vers);
    void valider();
    // A latitude and a longitude pasted together into one box fill both.
    void coller_paire(const QString& texte);

    t_forme_coord forme_ = t_forme_coord::minutes_secondes;
};
