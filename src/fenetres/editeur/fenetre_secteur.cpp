#include "fenetres/editeur/fenetre_secteur.h"

#include "editor/document.h"
#include "fenetres/communes/interactions.h"
#include "fenetres/communes/placement.h"
#include "fenetres/communes/programme.h"
#include "fenetres/editeur/liste_lignes.h"
#include "fenetres/editeur/modele_texte.h"
#include "reglages/texte_qt.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// The window's size at design time; the lists follow later sizes.
constexpr int largeur_conception = 561;
constexpr int hauteur_conception = 972;
constexpr int largeur_fenetre = 560;

template <typename T> T* controle(QWidget* parent, const char* nom, int x, int y, int l, int h)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(x, y, l, h);
    return c;
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, int x, int y, int l = 80)
{
    auto* e = controle<QLabel>(parent, nom, x, y, l, 16);
    e->setText(texte);
    return e;
}

QListWidget* liste(QWidget* parent, const char* nom, int x, int y, int l, int h)
{
    auto* lb = controle<QListWidget>(parent, nom, x, y, l, h);
    lb->setUniformItemSizes(true);
    return lb;
}

QToolButton* bouton_rapide(QWidget* parent, const char* nom, const QString& texte, int x, int y, int l)
{
    auto* b = controle<QToolButton>(parent, nom, x, y, l, 24);
    b->setText(texte);
    b->setCheckable(true);
    return b;
}

} // namespace

TForm_secteur::TForm_secteur(t_programme& programme, t_dialogues_editeur dialogues, t_interactions& interactions)
    : etat(programme.document.selection()), programme_(programme), document_(programme.document), dialogues_(dialogues),
      interactions_(interactions)
{
    setObjectName(QStringLiteral("TForm_secteur"));
    setWindowTitle(vers_qt(document_.titres().secteur));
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

    radar1 = menuBar()->addAction(QStringLiteral("radar"), this, &TForm_secteur::radar_demande);
    radar1->setObjectName(QStringLiteral("radar1"));
    version1 = menuBar()->addAction(QStringLiteral("version"), this, &TForm_secteur::version_demandee);
    version1->setObjectName(QStringLiteral("version1"));

    elements1 = menuBar()->addMenu(QStringLiteral("éléments"));
    elements1->setObjectName(QStringLiteral("elements1"));
    // The menu texts as the user reads them; "ARTCC  LOW" keeps its two blanks.
    static const char* const textes[] = {"VOR",        "NDB",        "FIXES",      "AIRPORT",     "RUNWAY",
                                         "SID",        "STAR",       "LOW AIRWAY", "HIGH AIRWAY", "ARTCC",
                                         "ARTCC  LOW", "ARTCC HIGH", "GEO",        "DEFINE"};
    for (int code = 1; code <= code_define; ++code) {
        QAction* a =
            elements1->addAction(QString::fromLatin1(textes[code - 1]), this, [this, code] { choisir_section(code); });
        a->setObjectName(QStringLiteral("elements_%1").arg(code));
        actions_elements[static_cast<std::size_t>(code)] = a;
    }
}

void TForm_secteur::construire_controles()
{
    construire_info();
    construire_zone_edition();
    construire_listes();
}

void TForm_secteur::construire_info()
{
    QWidget* c = centralWidget();
    Edit_NOM = controle<QLineEdit>(c, "Edit_NOM", 8, 4, 220, 22);
    Edit_callsign = controle<QLineEdit>(c, "Edit_callsign", 232, 4, 110, 22);
    Edit_ICAO = controle<QLineEdit>(c, "Edit_ICAO", 346, 4, 60, 22);
    Edit_latctrl = controle<QLineEdit>(c, "Edit_latctrl", 8, 46, 112, 22);
    Edit_longctrl = controle<QLineEdit>(c, "Edit_longctrl", 124, 46, 112, 22);
    Label_mnparlat = etiquette(c, "Label_mnparlat", QStringLiteral("mnparlat"), 244, 30, 70);
    Edit_mnparlat = controle<QLineEdit>(c, "Edit_mnparlat", 244, 46, 70, 22);
    Label_mnparlong = etiquette(c, "Label_mnparlong", QStringLiteral("mnparlong"), 318, 30, 70);
    Edit_mnparlong = controle<QLineEdit>(c, "Edit_mnparlong", 318, 46, 70, 22);
    Label_decline = etiquette(c, "Label_decline", QStringLiteral("déclinaison"), 392, 30, 80);
    Edit_decline = controle<QLineEdit>(c, "Edit_decline", 392, 46, 80, 22);
    Label_scale = etiquette(c, "Label_scale", QStringLiteral("scale"), 476, 30, 70);
    Edit_scale = controle<QLineEdit>(c, "Edit_scale", 476, 46, 70, 22);
}

void TForm_secteur::construire_zone_edition()
{
    QWidget* c = centralWidget();
    Label_elements = etiquette(c, "Label_elements", QStringLiteral("ELEMENTS"), 8, 78);
    Label_element = etiquette(c, "Label_element", QString(), 90, 78, 100);
    ListBox1 = liste(c, "ListBox1", 8, 96, 150, 232);
    Label_ligne = etiquette(c, "Label_ligne", QString(), 166, 78, 200);
    Label_ligne2 = etiquette(c, "Label_ligne2", QString(), 384, 78, 170);
    ListBox2 = liste(c, "ListBox2", 384, 96, 170, 100);

    Label_id1 = etiquette(c, "Label_id1", QString(), 166, 100, 70);
    Edit_id1 = controle<QLineEdit>(c, "Edit_id1", 240, 96, 140, 22);
    Label_id2 = etiquette(c, "Label_id2", QString(), 166, 126, 70);
    Edit_id2 = controle<QLineEdit>(c, "Edit_id2", 240, 122, 140, 22);
    Label_id3 = etiquette(c, "Label_id3", QString(), 166, 152, 70);
    Edit_id3 = controle<QLineEdit>(c, "Edit_id3", 240, 148, 140, 22);
    Label_id4 = etiquette(c, "Label_id4", QString(), 166, 178, 70);
    Edit_id4 = controle<QLineEdit>(c, "Edit_id4", 240, 174, 140, 22);

    Label_pos1 = etiquette(c, "Label_pos1", QString(), 166, 206, 70);
    Edit_lat1 = controle<QLineEdit>(c, "Edit_lat1", 240, 202, 120, 22);
    Edit_long1 = controle<QLineEdit>(c, "Edit_long1", 364, 202, 120, 22);
    Button1 = controle<QPushButton>(c, "Button1", 488, 202, 28, 22);
    Button1->setText(QStringLiteral("..."));
    Label_pos2 = etiquette(c, "Label_pos2", QString(), 166, 232, 70);
    Edit_lat2 = controle<QLineEdit>(c, "Edit_lat2", 240, 228, 120, 22);
    Edit_long2 = controle<QLineEdit>(c, "Edit_long2", 364, 228, 120, 22);
    Button2 = controle<QPushButton>(c, "Button2", 488, 228, 28, 22);
    Button2->setText(QStringLiteral("..."));
    Edit_comment = controle<QLineEdit>(c, "Edit_comment", 166, 254, 350, 22);

    SpeedButton1 = bouton_rapide(c, "SpeedButton1", QStringLiteral("MODIFIER"), 166, 282, 84);
    SpeedButton2 = bouton_rapide(c, "SpeedButton2", QStringLiteral("AJOUTER"), 254, 282, 84);
    SpeedButton3 = bouton_rapide(c, "SpeedButton3", QStringLiteral("SUPPRIMER"), 342, 282, 84);
    SpeedButton4 = bouton_rapide(c, "SpeedButton4", QStringLiteral("Afficher tout"), 430, 282, 116);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        b->setEnabled(false);
    // One exclusive group in which all buttons may be up: pressing one raises
    // any other that is down, without running the raised button's command.
    groupe_boutons_ = new QButtonGroup(this);
    groupe_boutons_->setExclusive(false);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        groupe_boutons_->addButton(b);
    connect(groupe_boutons_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* presse) {
        if (!presse->isChecked())
            return;
        for (QAbstractButton* b : groupe_boutons_->buttons())
            if (b != presse && b->isChecked()) {
                const QSignalBlocker bloque(b);
                b->setChecked(false);
            }
    });

    Label_avert = etiquette(c, "Label_avert", QStringLiteral("..."), 166, 312, 130);
    QFont gras = Label_avert->font();
    gras.setBold(true);
    Label_avert->setFont(gras);
    Label_avert->setStyleSheet(QStringLiteral("color: red"));
    Button_valid = controle<QPushButton>(c, "Button_valid", 300, 308, 100, 24);
    Button_valid->setText(QStringLiteral("VALIDER"));
    Button_valid->hide();
}

void TForm_secteur::construire_listes()
{
    QWidget* c = centralWidget();
    Label_fichiersecteur = etiquette(c, "Label_fichiersecteur", QStringLiteral(" FICHIER SECTEUR"), 8, 340, 130);
    Label_lignesecteur = etiquette(c, "Label_lignesecteur", QString(), 150, 340, 150);

    ListBox3 = controle<QListView>(c, "ListBox3", 8, 358, 420, 560);
    preparer_liste_lignes(ListBox3);
    modele_texte_ = new t_modele_texte(document_.secteur().texte_secteur, this);
    ListBox3->setModel(modele_texte_);

    Label_sections = etiquette(c, "Label_sections", QStringLiteral("Sections"), 441, 340);
    ListBox4 = liste(c, "ListBox4", 431, 358, 120, 200);
    Label_erreurlignes = etiquette(c, "Label_erreurlignes", QStringLiteral("erreur lignes"), 431, 566, 100);
    ListBox5 = liste(c, "ListBox5", 431, 584, 120, 200);
    // The list is narrow: a line's reason wraps under its number.
    ListBox5->setUniformItemSizes(false);
    ListBox5->setWordWrap(true);
    ListBox5->setResizeMode(QListView::Adjust);
    ListBox5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    suivre_listes();
}

int TForm_secteur::hauteur_client() const
{
    return height() - menuBar()->sizeHint().height();
}

void TForm_secteur::cacher_zone_edition()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label_id1, Label_id2, Label_id3, Label_id4, Edit_id1, Edit_id2, Edit_id3, Edit_id4, Label_pos1, Edit_lat1,
             Edit_long1, Button1, Label_pos2, Edit_lat2, Edit_long2, Button2, Edit_comment, ListBox2})
        w->hide();
}

void TForm_secteur::appliquer_regles_taille()
{
    const QRect cadre = frameGeometry();
    const int w = cadre.width();
    const int h = cadre.height();
    ListBox4->move(w - ListBox4->width() - 10, ListBox4->y());
    ListBox5->move(w - ListBox5->width() - 10, ListBox5->y());
    ListBox3->resize(w - ListBox4->width() - 20, h - ListBox3->y() - 50);
}

void TForm_secteur::placer()
{
    // Again once shown, when the frame is known.
    placer_cadre(*this, QRect(0, 0, largeur_fenetre, QGuiApplication::primaryScreen()->geometry().height()));
}

void TForm_secteur::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    placer();
    cacher_zone_edition();
    appliquer_regles_taille();
}

void TForm_secteur::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    appliquer_regles_taille();
    Label_sections->move(ListBox4->x() + 10, Label_sections->y());
    Label_erreurlignes->move(ListBox4->x(), Label_erreurlignes->y());
}

void TForm_secteur::closeEvent(QCloseEvent* event)
{
    if (!peut_quitter()) {
        event->ignore();
        return;
    }
    event->accept();
    emit fin_demandee();
}

void TForm_secteur::redessiner_radar()
{
    document_.annoncer_selection();
}

std::array<QLineEdit*, 9> TForm_secteur::boites_info() const
{
    return {Edit_NOM,      Edit_callsign,  Edit_ICAO,    Edit_latctrl, Edit_longctrl,
            Edit_mnparlat, Edit_mnparlong, Edit_decline, Edit_scale};
}
