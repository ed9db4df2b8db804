// The reports of reads and imports, kept for "dernier rapport", and the
// lines they name listed under "erreur lignes".

#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/communes/interactions.h"
#include "reglages/texte_qt.h"
#include "sctfile/import_rapport.h"

#include <QAction>
#include <QListWidget>

// The report is kept before it is shown so "dernier rapport" can show it again; that menu entry is
// enabled from the first report on.
void TForm_secteur::montrer_rapport(const QString& titre, const QString& texte)
{
    titre_rapport_ = titre;
    texte_rapport_ = texte;
    dernierrapport1->setEnabled(true);
    interactions_.rapporter(this, titre, texte);
}

void TForm_secteur::montrer_dernier_rapport()
{
    // An empty title means no report was shown yet, so nothing is shown.
    if (!titre_rapport_.isEmpty())
        interactions_.rapporter(this, titre_rapport_, texte_rapport_);
}

void TForm_secteur::rapporter_import(const std::string& chemin, const t_rapport_import& rapport)
{
    // Carriage returns in the import report become line feeds before display.
    montrer_rapport(QStringLiteral("rapport d'import"),
                    QStringLiteral("Import de ") + QString::fromStdString(chemin) + QStringLiteral(" :\n") +
                        vers_qt(texte_rapport_import(rapport)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void TForm_secteur::montrer_lignes_erreur()
{
    // Rebuilt from the document's flagged lines at each call.
    ListBox5->clear();
    for (const t_ligne_signalee& l : document_.lignes_signalees()) {
        const QString texte = vers_qt(texte_ligne_signalee(l));
        auto* entree = new QListWidgetItem(texte, ListBox5);
        // The text line number is kept under Qt::UserRole, where sauter_erreur reads it back.
        entree->setData(Qt::UserRole, l.ligne_texte);
        // A tooltip is added only when a reason is given.
        if (!l.raison.empty())
            entree->setToolTip(texte);
    }
}
