#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QDialog;
class QWidget;

// Results of the program's own modal dialogs: confirm and cancel.
constexpr int resultat_ok = 1;
constexpr int resultat_annuler = 2;

enum class t_reponse { oui, non, annuler };

// Every modal step the windows take goes through here: message boxes,
// questions, file, picture and colour choosers, and the program's own modal
// dialogs. The program uses the Qt one; the tests script the answers, so no
// test ever waits on a modal window.
class t_interactions {
  public:
    virtual ~t_interactions() = default;

    // A message box with a single OK button.
    virtual void informer(QWidget* parent, const QString& texte) = 0;
    // A report of many lines, in a window that scrolls and fits the screen.
    virtual void rapporter(QWidget* parent, const QString& titre, const QString& texte) = 0;
    // An information box with OK and Annuler; true for OK.
    virtual bool confirmer(QWidget* parent, const QString& texte) = 0;
    // A question answered by OUI, NON or Annuler.
    virtual t_reponse demander(QWidget* parent, const QString& texte) = 0;

    // `filtre` in Qt's form, "FICHIER SCT (*.SCT)". Nothing when cancelled.
    virtual std::optional<QString> fichier_a_ouvrir(QWidget* parent, const QString& dossier, const QString& filtre) = 0;
    // `extension` is added to a name typed without one.
    virtual std::optional<QString> fichier_a_enregistrer(QWidget* parent, const QString& dossier, const QString& filtre,
                                                         const QString& extension) = 0;
    virtual std::optional<QString> image_a_ouvrir(QWidget* parent, const QString& dossier) = 0;
    virtual std::optional<QColor> couleur(QWidget* parent, const QColor& initiale) = 0;

    // Shows one of the program's dialogs modally and returns its result.
    virtual int executer(QDialog& dialogue) = 0;
};
