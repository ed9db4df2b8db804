#pragma once

#include "fenetres/communes/interactions.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>

// Answers prepared by a test, taken in order. A chooser or question that
// finds no answer left is noted in `imprevus` and cancelled.
class t_interactions_scriptees final : public t_interactions {
  public:
    // Every text told to the user, in a message box or a report.
    QStringList messages;
    // The titles of the reports among them.
    QStringList rapports;
    QStringList imprevus;
    QStringList questions;
    std::deque<QString> fichiers; // an empty path cancels the chooser
    std::deque<t_reponse> reponses;
    QStringList dossiers_proposes;    // the folder each file chooser started in
    std::deque<QColor> couleurs;      // an invalid colour cancels the chooser
    QList<QColor> couleurs_initiales; // the colour each chooser opened on
    std::function<int(QDialog&)> dialogue;
    // Run as a report shows, where a modal window would turn the event loop.
    std::function<void()> pendant_un_rapport;

    void informer(QWidget*, const QString& texte) override { messages.push_back(texte); }
    void rapporter(QWidget*, const QString& titre, const QString& texte) override
    {
        rapports.push_back(titre);
        messages.push_back(texte);
        if (pendant_un_rapport)
            pendant_un_rapport();
    }
    bool confirmer(QWidget*, const QString& texte) override { return repondre(texte) == t_reponse::oui; }
    t_reponse demander(QWidget*, const QString& texte) override { return repondre(texte); }

    std::optional<QString> fichier_a_ouvrir(QWidget*, const QString& dossier, const QString&) override
    {
        return fichier(dossier);
    }
    std::optional<QString> fichier_a_enregistrer(QWidget*, const QString& dossier, const QString&,
                                                 const QString&) override
    {
        return fichier(dossier);
    }
    std::optional<QString> image_a_ouvrir(QWidget*, const QString& dossier) override { return fichier(dossier); }
    std::optional<QColor> couleur(QWidget*, const QColor& initiale) override
    {
        couleurs_initiales.push_back(initiale);
        if (couleurs.empty()) {
            imprevus.push_back(QStringLiteral("couleur"));
            return std::nullopt;
        }
        const QColor c = couleurs.front();
        couleurs.pop_front();
        if (!c.isValid())
            return std::nullopt;
        return c;
    }
    int executer(QDialog& d) override
    {
        if (dialogue)
            return dialogue(d);
        imprevus.push_back(d.objectName());
        return resultat_annuler;
    }

  private:
    std::optional<QString> fichier(const QString& dossier)
    {
        dossiers_proposes.push_back(dossier);
        if (fichiers.empty()) {
            imprevus.push_back(QStringLiteral("fichier"));
            return std::nullopt;
        }
        const QString f = fichiers.front();
        fichiers.pop_front();
        if (f.isEmpty())
            return std::nullopt;
        return f;
    }
    t_reponse repondre(const QString& question)
    {
        questions.push_back(question);
        if (reponses.empty()) {
            imprevus.push_back(question);
            return t_reponse::annuler;
        }
        const t_reponse r = reponses.front();
        reponses.pop_front();
        return r;
    }
};
