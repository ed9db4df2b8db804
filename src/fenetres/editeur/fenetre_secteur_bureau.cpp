// What a desktop editor is expected to have: keyboard shortcuts, the recent
// sector files, a search box over the element list and tooltips.

#include "fenetres/editeur/fenetre_secteur.h"

#include "fenetres/communes/programme.h"
#include "reglages/secteurs_recents.h"
#include "reglages/texte_qt.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

// Adds desktop conveniences to the sector editor window: keyboard shortcuts, a submenu of recent
// sector files, a search box that filters ListBox1, and tooltips. The recent submenu is rebuilt
// from `programme_.fichier_params` just before it opens, and again after `noter_recent` records a
// path; each entry calls `ouvrir_secteur` with its own path. The search box stays hidden until
// Ctrl+Shift+F. Typing in it hides the non-matching entries, and Escape, routed through
// `echap_recherche`, clears the box and hides it again.
void TForm_secteur::ajouter_raccourcis()
{
    // The keys go on the menu actions themselves, so a shortcut runs the same slot as its menu
    // entry.
    chargersecteur1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    enregistrersecteur1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TForm_secteur::construire_menu_recents()
{
    // Parented to `fichier1`, so the File menu owns the submenu and deletes it.
    recents1 = new QMenu(QStringLiteral("secteurs récents"), fichier1);
    recents1->setObjectName(QStringLiteral("recents1"));
    // Inserted before `importersecteur1`, so the submenu sits just above that entry.
    fichier1->insertMenu(importersecteur1, recents1);
    // Refilling on `aboutToShow` rereads the settings file each time the submenu opens, rather
    // than keeping a list read at startup.
    connect(recents1, &QMenu::aboutToShow, this, &TForm_secteur::montrer_recents);
    // Filled once now so that the enabled state is right before the first opening.
    montrer_recents();
}

void TForm_secteur::montrer_recents()
{
    // Clearing first removes the actions of the previous filling, so repeated calls do not pile up
    // duplicate entries.
    recents1->clear();
    const std::vector<std::string> chemins = lire_secteurs_recents(programme_.fichier_params);
    for (std::size_t i = 0; i < chemins.size(); ++i) {
        const QString chemin = vers_qt(chemins[i]);
        // The lambda captures the path as a QString by value, so each action keeps its own path
        // after `chemins` is gone. The label numbers from 1, for example "&1 path".
        QAction* a = recents1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(chemin), this,
                                         [this, chemin] { ouvrir_secteur(vers_chemin(chemin)); });
        a->setObjectName(QStringLiteral("recent_%1").arg(i + 1));
    }
    // A disabled submenu cannot open, so `aboutToShow` stops refreshing it once it is empty; the
    // call in `noter_recent` is then what enables it again.
    recents1->setEnabled(!chemins.empty());
}

void TForm_secteur::noter_recent(const std::string& chemin)
{
    // The path is written to the settings first, so the rebuilt menu already shows it.
    noter_secteur_recent(programme_.fichier_params, chemin);
    montrer_recents();
}

void TForm_secteur::construire_recherche()
{
    Edit_recherche->setPlaceholderText(QStringLiteral("rechercher"));
    Edit_recherche->setClearButtonEnabled(true);
    Edit_recherche->setToolTip(
        QStringLiteral("Ne garde dans la liste que les éléments dont le nom contient ce texte (Échap ferme)"));
    Edit_recherche->hide();
    // Filtering runs on every change, including the clear done in `fermer_recherche`.
    connect(Edit_recherche, &QLineEdit::textChanged, this, &TForm_secteur::filtrer_elements);
    // The shortcut belongs to the window, so it works whichever of its controls has focus.
    auto* chercher = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), this);
    chercher->setObjectName(QStringLiteral("raccourci_recherche"));
    connect(chercher, &QShortcut::activated, this, &TForm_secteur::ouvrir_recherche);
    // Escape in the box closes it: see `eventFilter`.
    Edit_recherche->installEventFilter(this);
}

bool TForm_secteur::echap_recherche(QObject* objet, QEvent* event)
{
    // Every other object, event type or key returns false, so Qt handles those events as usual.
    if (objet != Edit_recherche || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    fermer_recherche();
    // Returning true consumes the Escape, so the line edit never receives it.
    return true;
}

void TForm_secteur::ouvrir_recherche()
{
    // Under the element list, which gives it its room.
    Edit_recherche->show();
    Edit_recherche->setFocus();
    // Selecting the old text lets the next keystrokes replace it when the box is opened again.
    Edit_recherche->selectAll();
}

void TForm_secteur::fermer_recherche()
{
    // Clearing before hiding emits `textChanged`, which unhides every entry; hiding alone would
    // leave the list filtered with no box in sight.
    Edit_recherche->clear();
    Edit_recherche->hide();
    // Focus goes back to the list, since the hidden box can no longer hold it.
    ListBox1->setFocus();
}

void TForm_secteur::filtrer_elements()
{
    // Trimming means a box holding only spaces filters nothing.
    const QString texte = Edit_recherche->text().trimmed();
    for (int i = 0; i < ListBox1->count(); ++i) {
        QListWidgetItem* entree = ListBox1->item(i);
        // An empty text shows every entry. Otherwise the match ignores case: "lfl" keeps "LFLL"
        // and hides "EGLL".
        entree->setHidden(!texte.isEmpty() && !entree->text().contains(texte, Qt::CaseInsensitive));
    }
    // The entry chosen stays in sight when it still shows.
    if (const QListWidgetItem* choisie = ListBox1->currentItem(); choisie && !choisie->isHidden())
        ListBox1->scrollToItem(choisie);
}

void TForm_secteur::ajouter_bulles()
{
    // Every control named here must already exist, so this runs after the controls are built. The
    // texts are UTF-8 literals, which is why they go through `fromUtf8`.
    const std::pair<QWidget*, const char*> bulles[] = {
        {Edit_NOM, "Nom du secteur (1re valeur [INFO])"},
        {Edit_callsign, "Indicatif du contrôle (2e valeur [INFO])"},
        {Edit_ICAO, "Aéroport du contrôle, code OACI (3e valeur [INFO])"},
        {Edit_latctrl, "Latitude du contrôle ; un clic la remplace par le point cliqué sur le radar"},
        {Edit_longctrl, "Longitude du contrôle ; un clic la remplace par le point cliqué sur le radar"},
        {Edit_mnparlat, "Milles nautiques par degré de latitude"},
        {Edit_mnparlong, "Milles nautiques par degré de longitude"},
        {Edit_decline, "Déclinaison magnétique, en degrés"},
        {Edit_scale, "Échelle du secteur"},
        {Edit_id1, "Nom de l'élément ; pour les GEO, leur nature (un clic la change en mode MODIFIER)"},
        {Edit_id2, "Fréquence, seconde désignation de la piste ou type de GEO"},
        {Edit_id3, "Classe de l'aéroport, cap de la piste ou couleur (un clic la choisit pour un #define)"},
        {Edit_id4, "Cap de la seconde extrémité de la piste"},
        {ListBox1, "Les éléments de la section choisie (Ctrl+F pour chercher)"},
        {ListBox2, "Les segments de la route ou les lignes GEO de la nature choisie"},
        {ListBox3, "Le texte du secteur, ligne par ligne ; un clic montre l'élément de la ligne"},
        {ListBox4, "Les sections du fichier ; un clic montre leur en-tête"},
        {ListBox5, "Les lignes dont les coordonnées n'ont pas pu être lues ; un clic montre la ligne"},
        {Edit_lat1, "Latitude du premier point, N045.30.00.000"},
        {Edit_long1, "Longitude du premier point, E005.30.00.000"},
        {Edit_lat2, "Latitude du second point, N045.30.00.000"},
        {Edit_long2, "Longitude du second point, E005.30.00.000"},
        {Button1, "Saisir la première position en degrés, minutes, secondes"},
        {Button2, "Saisir la seconde position en degrés, minutes, secondes"},
        {Edit_comment, "Commentaire écrit après « ; » sur la ligne"},
        {SpeedButton1, "Modifier l'élément choisi, puis VALIDER"},
        {SpeedButton2, "Ajouter un élément à la section, puis VALIDER"},
        {SpeedButton3, "Supprimer l'élément choisi, puis VALIDER"},
        {SpeedButton4, "Afficher sur le radar toutes les routes et lignes GEO, ou la seule sélection"},
        {Button_valid, "Appliquer la modification, l'ajout ou la suppression"},
    };
    for (const auto& [controle, bulle] : bulles)
        controle->setToolTip(QString::fromUtf8(bulle));
}
