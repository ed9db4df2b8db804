#pragma once

#include "app/fenetres.h"
#include "controles.h"
#include "fenetres/communes/programme.h"
#include "interactions_scriptees.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <string_view>

// The program started in a fresh working folder holding `params`, the
// whole text of its params.ini (none when empty).
class t_environnement {
  public:
    explicit t_environnement(const QByteArray& params = {});
    ~t_environnement();

    QString chemin(const QString& nom) const { return dossier_.filePath(nom); }
    QByteArray lire(const QString& nom) const;
    // "charger secteur" on a fixture of the window tests.
    void charger(const QString& nom);
    // The sector name typed anew in Edit_NOM: its [INFO] line rewritten, its
    // step kept in the history.
    void modifier_nom(const QString& nom);
    // The document's selection, which the editor window shows.
    t_selection& selection() { return programme.document.selection(); }
    // What the radar shows and highlights of the selection and the view.
    t_montre montre() const { return ::montre(programme.document.selection(), programme.vue); }

    QTemporaryDir dossier_;
    t_programme programme;
    t_interactions_scriptees interactions;
    t_fenetres fenetres;

  private:
    QString dossier_precedent_;
};

// A fixture of the window tests.
QString fixture(const QString& nom);

class QAbstractItemView;
class QListWidget;
// A left click on row `rang` of a list, as the user makes it.
void cliquer_rang(QAbstractItemView* liste, int rang);
// The texts of a list's entries, in order.
QStringList entrees(const QListWidget* liste);
// The row of the first entry showing exactly `texte`; -1 when none does.
int rang_de(const QListWidget* liste, const QString& texte);
