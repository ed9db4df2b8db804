#pragma once

#include <QPushButton>
#include <QString>

// A control given the name of the layout, so that tests find it.
template <typename W> W* nomme(W* controle, const char* nom)
{
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

inline QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte)
{
    return nomme(new QPushButton(texte, parent), nom);
}
