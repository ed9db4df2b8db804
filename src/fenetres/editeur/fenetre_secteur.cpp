/*
 * Builds the editor's main window. The constructor runs the build steps in a fixed order: menus,
 * controls, edit area, both searches, tooltips, commands, following the document, then the first
 * placement. Placement happens again on the first show the program requests, when the window frame
 * is known; that show also hides the edit area's fields. Closing the window is refused while
 * peut_quitter says the user stays; otherwise it emits fin_demandee. The radar is redrawn only
 * through the document's selection announcement.
 */
#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/placement.h"
#include "fenetres/communes/programme.h"
#include "reglages/texte_qt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {

// The window's size at design time; it starts at this width and the
// screen's height.
constexpr int largeur_conception = 561;
constexpr int hauteur_conception = 972;
constexpr int largeur_fenetre = 560;

} // namespace

// etat is declared before document_, so it is bound through programme.document; document_ is not
// yet bound when etat is initialised.
TForm_secteur::TForm_secteur(t_programme& programme, t_dialogues_editeur dialogues, t_interactions& interactions)
    : programme_(programme), etat(programme.document.selection()), document_(programme.document), dialogues_(dialogues),
      interactions_(interactions)
{
    setObjectName(QStringLiteral("TForm_secteur"));
    setWindowTitle(vers_qt(document_.titres().secteur));
    // The design size is only a start; placer then sets the width to 560 and the height to the
    // primary screen's height.
    resize(largeur_conception, hauteur_conception);
    setCentralWidget(new QWidget(this));
    construire_menus();
    construire_controles();
    construire_edition();
    construire_recherche();
    construire_recherche_noms();
    ajouter_bulles();
    brancher_commandes();
    suivre_document();
    placer();
}

TForm_secteur::~TForm_secteur() = default;

void TForm_secteur::construire_menus()
{
    fichier1 = menuBar()->addMenu(QStringLiteral("fichier"));
    fichier1->setObjectName(QStringLiteral("fichier1"));
    chargersecteur1 = fichier1->addAction(QStringLiteral("charger secteur"), this, &TForm_secteur::charger_secteur);
    importersecteur1 = fichier1->addAction(QStringLiteral("importer secteur"), this, &TForm_secteur::importer_secteur);
    importersecteur1->setObjectName(QStringLiteral("importersecteur1"));
    ajoutersecteur1 = fichier1->addAction(QStringLiteral("ajouter secteur"), this, &TForm_secteur::ajouter_secteur);
    enregistrersecteur1 =
        fichier1->addAction(QStringLiteral("enregistrer secteur"), this, [this] { enregistrer_secteur(); });
    enregistrersous1 = fichier1->addAction(QStringLiteral("enregistrer sous..."), this, [this] { enregistrer_sous(); });
    enregistrersous1->setObjectName(QStringLiteral("enregistrersous1"));
    verifiersecteur1 = fichier1->addAction(QStringLiteral("vérifier secteur"), this, &TForm_secteur::verifier_secteur);
    verifiersecteur1->setObjectName(QStringLiteral("verifiersecteur1"));
    comparer1 = fichier1->addAction(QStringLiteral("comparer avec..."), this, &TForm_secteur::comparer_avec);
    comparer1->setObjectName(QStringLiteral("comparer1"));
    dernierrapport1 =
        fichier1->addAction(QStringLiteral("dernier rapport"), this, &TForm_secteur::montrer_dernier_rapport);
    dernierrapport1->setObjectName(QStringLiteral("dernierrapport1"));
    // The item starts disabled because no report has been shown yet.
    dernierrapport1->setEnabled(false);
    construire_menu_export();
    construire_menu_sig();
    exit1 = fichier1->addAction(QStringLiteral("exit"), this, &TForm_secteur::quitter);
    chargersecteur1->setObjectName(QStringLiteral("chargersecteur1"));
    ajoutersecteur1->setObjectName(QStringLiteral("ajoutersecteur1"));
    enregistrersecteur1->setObjectName(QStringLiteral("enregistrersecteur1"));
    exit1->setObjectName(QStringLiteral("exit1"));
    ajouter_raccourcis();
    construire_menu_recents();

    construire_menu_edition();

    menuBar()
        ->addAction(QStringLiteral("radar"), this, &TForm_secteur::radar_demande)
        ->setObjectName(QStringLiteral("radar1"));
    menuBar()
        ->addAction(QStringLiteral("version"), this, &TForm_secteur::version_demandee)
        ->setObjectName(QStringLiteral("version1"));

    QMenu* elements1 = menuBar()->addMenu(QStringLiteral("éléments"));
    elements1->setObjectName(QStringLiteral("elements1"));
    // The menu texts as the user reads them; "ARTCC  LOW" keeps its two blanks.
    static const char* const textes[] = {"VOR",        "NDB",        "FIXES",      "AIRPORT",     "RUNWAY",
                                         "SID",        "STAR",       "LOW AIRWAY", "HIGH AIRWAY", "ARTCC",
                                         "ARTCC  LOW", "ARTCC HIGH", "GEO",        "DEFINE"};
    // Codes run from 1 to code_define and index textes at code - 1, so the array must hold
    // code_define texts: code 1 gives "VOR", code 11 "ARTCC  LOW". Capturing code by value gives
    // each action its own section.
    for (int code = 1; code <= code_define; ++code) {
        elements1->addAction(QString::fromLatin1(textes[code - 1]), this, [this, code] { choisir_section(code); })
            ->setObjectName(QStringLiteral("elements_%1").arg(code));
    }
}

int TForm_secteur::hauteur_client() const
{
    // The height of the menu bar's preferred size is subtracted: a 972-pixel window with a
    // 24-pixel bar gives 948.
    return height() - menuBar()->sizeHint().height();
}

void TForm_secteur::cacher_zone_edition()
{
    // All eighteen fields of the edit area are hidden, the position rows and their "..." buttons
    // included.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label_id1, Label_id2, Label_id3, Label_id4, Edit_id1, Edit_id2, Edit_id3, Edit_id4, Label_pos1, Edit_lat1,
             Edit_long1, Button1, Label_pos2, Edit_lat2, Edit_long2, Button2, Edit_comment, ListBox2})
        w->hide();
}

void TForm_secteur::placer()
{
    // Again once shown, when the frame is known.
    placer_cadre(*this, QRect(0, 0, largeur_fenetre, QGuiApplication::primaryScreen()->geometry().height()));
}

void TForm_secteur::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore from minimised; only a show
    // the program requests places the window again and hides the edit area.
    if (event->spontaneous())
        return;
    placer();
    cacher_zone_edition();
}

void TForm_secteur::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps the window open, and fin_demandee is not emitted.
    if (!peut_quitter()) {
        event->ignore();
        return;
    }
    event->accept();
    emit fin_demandee();
}

void TForm_secteur::redessiner_radar()
{
    // Announcing the selection goes through the document, not through the radar.
    document_.annoncer_selection();
}

std::array<QLineEdit*, 9> TForm_secteur::boites_info() const
{
    // The order is the [INFO] file order, Edit_NOM at index 0 through Edit_scale at index 8;
    // reordering the array changes which box each index means.
    return {Edit_NOM,      Edit_callsign,  Edit_ICAO,    Edit_latctrl, Edit_longctrl,
            Edit_mnparlat, Edit_mnparlong, Edit_decline, Edit_scale};
}
