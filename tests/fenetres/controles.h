#pragma once

// A window's controls found by their object names, the names the user
// knows them by, wherever the window keeps them. A name no control has
// stops the tests at once, naming it.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QObject>

template <typename T> T* trouver(const QObject& fenetre, const char* nom)
{
    T* c = fenetre.findChild<T*>(QString::fromLatin1(nom));
    if (!c)
        qFatal("%s : aucun contrôle %s de ce type", qPrintable(fenetre.objectName()), nom);
    return c;
}

inline QListWidget* liste(const QObject& fenetre, const char* nom)
{
    return trouver<QListWidget>(fenetre, nom);
}

// A list of a model's rows, such as the sector text.
inline QListView* vue(const QObject& fenetre, const char* nom)
{
    return trouver<QListView>(fenetre, nom);
}

inline QLineEdit* boite(const QObject& fenetre, const char* nom)
{
    return trouver<QLineEdit>(fenetre, nom);
}

inline QLabel* etiquette(const QObject& fenetre, const char* nom)
{
    return trouver<QLabel>(fenetre, nom);
}

inline QAbstractButton* bouton(const QObject& fenetre, const char* nom)
{
    return trouver<QAbstractButton>(fenetre, nom);
}

inline QAction* action(const QObject& fenetre, const char* nom)
{
    return trouver<QAction>(fenetre, nom);
}

inline QMenu* menu(const QObject& fenetre, const char* nom)
{
    return trouver<QMenu>(fenetre, nom);
}
