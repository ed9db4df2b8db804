/*
 * Runs the program for the window tests inside a temporary working folder. The constructor
 * optionally writes params.ini there, makes that folder current, starts the program and builds its
 * windows. The destructor puts the previous folder back. The free helpers find fixtures and drive
 * list widgets the way a user's click would.
 */
#include "environnement.h"

#include "app/demarrage.h"

#include "fenetres/editeur/fenetre_secteur.h"

#include <QAbstractItemView>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

t_environnement::t_environnement(const QByteArray& params) : dossier_precedent_(QDir::currentPath())
{
    // With an empty `params`, no params.ini is written, so the program starts without one.
    if (!params.isEmpty()) {
        QFile f(chemin(QStringLiteral("params.ini")));
        if (f.open(QIODevice::WriteOnly))
            f.write(params);
    }
    // This comes before demarrer, so every relative path the program uses resolves inside the
    // temporary folder.
    QDir::setCurrent(dossier_.path());
    demarrer(programme, interactions);
    // The windows are built after the start because they take the started programme and
    // interactions.
    creer_fenetres(fenetres, programme, interactions);
}

t_environnement::~t_environnement()
{
    QDir::setCurrent(dossier_precedent_);
}

QByteArray t_environnement::lire(const QString& nom) const
{
    QFile f(chemin(nom));
    // A file that is missing or can't be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fixture(const QString& nom)
{
    return QStringLiteral(VELTARO_FIXTURES) + QStringLiteral("/fenetres/") + nom;
}

void t_environnement::charger(const QString& nom)
{
    // The queued path is the answer to the file dialog that charger_secteur opens.
    interactions.fichiers.push_back(fixture(nom));
    fenetres.form_secteur->charger_secteur();
}

void cliquer_rang(QAbstractItemView* liste, int rang)
{
    const QModelIndex i = liste->model()->index(rang, 0);
    // The list is scrolled first so the row's rectangle is on screen and the click lands on it.
    liste->scrollTo(i);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
}

QStringList entrees(const QListWidget* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes.push_back(liste->item(i)->text());
    return textes;
}

int rang_de(const QListWidget* liste, const QString& texte)
{
    const auto trouves = liste->findItems(texte, Qt::MatchExactly);
    return trouves.isEmpty() ? -1 : liste->row(trouves.front());
}

void t_environnement::modifier_nom(const QString& nom)
{
    boite(*fenetres.form_secteur, "Edit_NOM")->setText(nom);
}
