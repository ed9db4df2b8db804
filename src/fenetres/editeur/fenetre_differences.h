#pragma once

#include "radar/couleurs_differences.h"
#include "sctfile/comparaison.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

// The window "différences": what another file changes in the sector, one
// entry per difference (section, name, kind, distance, lines). Choosing one
// tells the element's line in the sector; the editor shows it as a click in
// its text list would.
class TForm_differences final : public QWidget {
    Q_OBJECT
  public:
    explicit TForm_differences(QWidget* parent = nullptr);

    // Replaces the list with `differences`, in one pass; the caption names
    // the other file.
    void montrer(const std::vector<t_difference>& differences, const QString& autre_fichier);

    // The colours the radar draws the changes in, each with what it marks.
    void montrer_legende(const t_couleurs_differences& couleurs);

    QListView* ListBox_differences;
    QPushButton* Button_comparer;
    QLabel* Label_ajouts;
    QLabel* Label_suppressions;

  signals:
    // The 1-based line of the chosen difference's element in the sector.
    void ligne_choisie(int ligne);
    // "comparer à nouveau".
    void comparaison_demandee();
    // The window is closed: its differences are no longer drawn.
    void fermee();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void choisir(int rang);
    QWidget* construire_legende();

    QStringListModel* modele_;
    std::vector<std::int32_t> lignes_;
};
