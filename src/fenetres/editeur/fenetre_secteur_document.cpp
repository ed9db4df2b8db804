// The editor window shows the document again as it changes.

#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/communes/fenetre_message.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/editeur/modele_texte.h"
#include "reglages/texte_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>

namespace {

// The read's report separates its lines with a lone carriage return.
QString rapport_lecture(const std::string& message_erreurs)
{
    return vers_qt(message_erreurs).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

void TForm_secteur::suivre_document()
{
    const t_document* d = &document_;
    connect(d, &t_document::texte_recharge, modele_texte_, &t_modele_texte::recharger);
    // A text read anew has no line chosen until one is shown again.
    connect(d, &t_document::texte_recharge, this, [this] {
        if (!ListBox3->currentIndex().isValid())
            Label_lignesecteur->clear();
    });
    connect(d, &t_document::lignes_changees, modele_texte_, [this](std::size_t premiere, std::size_t nombre) {
        modele_texte_->lignes_changees(static_cast<int>(premiere), static_cast<int>(nombre));
    });
    connect(d, &t_document::erreurs_changees, this, &TForm_secteur::montrer_lignes_erreur);
    connect(d, &t_document::lecture_terminee, this, &TForm_secteur::montrer_erreurs_lecture);
    connect(d, &t_document::titres_changes, this, &TForm_secteur::montrer_titre);
    connect(d, &t_document::etat_modifie, this, &TForm_secteur::montrer_titre);
    connect(d, &t_document::sections_changees, this, &TForm_secteur::montrer_sections);
    connect(d, &t_document::infos_changees, this, &TForm_secteur::montrer_infos);
    connect(d, &t_document::historique_change, this, &TForm_secteur::montrer_menu_edition);
    connect(d, &t_document::pas_applique, this, &TForm_secteur::montrer_pas);
}

void TForm_secteur::montrer_titre()
{
    // A "*" before the caption while the sector differs from its file.
    const QString titre = vers_qt(document_.titres().secteur);
    setWindowTitle(document_.modifie() ? QLatin1Char('*') + titre : titre);
}

void TForm_secteur::montrer_erreurs_lecture()
{
    // The report shows once the progress window of a load or a merge is gone.
    dialogues_.message.fermer();
    const t_secteur& s = document_.secteur();
    if (s.erreur_lecture)
        montrer_rapport(QStringLiteral("erreurs de lecture"), rapport_lecture(s.message_erreurs));
}

void TForm_secteur::montrer_sections(std::size_t gardees)
{
    const std::vector<std::string>& sections = document_.sections();
    if (gardees != static_cast<std::size_t>(ListBox4->count()))
        ListBox4->clear();
    for (std::size_t i = static_cast<std::size_t>(ListBox4->count()); i < sections.size(); ++i)
        ListBox4->addItem(vers_qt(sections[i]));
}

void TForm_secteur::montrer_infos()
{
    const t_textes_info& textes = document_.textes_info();
    const auto boites = boites_info();
    for (std::size_t k = 0; k < std::size(boites); ++k) {
        const QString texte = vers_qt(textes[k]);
        // A box being typed in keeps its cursor.
        if (boites[k]->text() == texte)
            continue;
        const QSignalBlocker bloque(boites[k]);
        boites[k]->setText(texte);
    }
}
