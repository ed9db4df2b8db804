/*
 * Declares the t_interactions implementation the running program uses. Each override opens a real
 * modal widget and blocks until it closes; other implementations can answer without any window.
 */
#pragma once

#include "fenetres/communes/interactions.h"

// The interactions of the running program: Qt's message boxes and choosers.
class t_interactions_qt final : public t_interactions {
  public:
    void informer(QWidget* parent, const QString& texte) override;
    void rapporter(QWidget* parent, const QString& titre, const QString& texte) override;
    bool confirmer(QWidget* parent, const QString& texte) override;
    t_reponse demander(QWidget* parent, const QString& texte) override;
    std::optional<QString> fichier_a_ouvrir(QWidget* parent, const QString& dossier, const QString& filtre) override;
    std::optional<QString> fichier_a_enregistrer(QWidget* parent, const QString& dossier, const QString& filtre,
                                                 const QString& extension) override;
    std::optional<QString> image_a_ouvrir(QWidget* parent, const QString& dossier) override;
    std::optional<QColor> couleur(QWidget* parent, const QColor& initiale) override;
    // Returns the dialog's own exec result, that is, whatever its done call passed, such as
    // resultat_ok or resultat_annuler.
    int executer(QDialog& dialogue) override;
};
