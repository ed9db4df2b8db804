/*
 * Runs the "rechercher" window: each edit of the box asks the name index for matches, at most 500
 * entries, in the document's current sector. The tree's rows are built from trouves_ in the same
 * order, so a row's rank is its name's index there, and choosing a row emits that t_nom_trouve.
 * Before each search the index follows the sector, and it is forgotten when lines are rewritten in
 * place. An event filter on the box sends Entrée, the arrow and page keys and Escape to the list
 * or the window, so the focus stays in the box.
 */
#include "fenetres/editeur/fenetre_recherche.h"

#include "editor/document.h"
#include "reglages/texte_qt.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// More entries than a user reads; the count says how many match.
constexpr std::size_t entrees_maximum = 500;

} // namespace

TForm_recherche::TForm_recherche(t_document& document, QWidget* parent) : QWidget(parent, Qt::Tool), document_(document)
{
    setObjectName(QStringLiteral("TForm_recherche"));
    setWindowTitle(QStringLiteral("rechercher"));
    resize(420, 360);

    Edit_cherche = new QLineEdit(this);
    Edit_cherche->setObjectName(QStringLiteral("Edit_cherche"));
    Edit_cherche->setPlaceholderText(QStringLiteral("nom ou partie du nom"));
    Edit_cherche->setClearButtonEnabled(true);
    Edit_cherche->setToolTip(QStringLiteral("Les noms de toutes les sections qui contiennent ce texte ; "
                                            "Entrée choisit l'élément en tête, les flèches changent de ligne"));
    // The filter lets eventFilter see the box's keys before the line edit handles them.
    Edit_cherche->installEventFilter(this);
    // Every edit runs the search again, so the list follows the typing.
    connect(Edit_cherche, &QLineEdit::textChanged, this, &TForm_recherche::chercher);

    ListBox_trouves = new QTreeWidget(this);
    ListBox_trouves->setObjectName(QStringLiteral("ListBox_trouves"));
    ListBox_trouves->setHeaderLabels({QStringLiteral("section"), QStringLiteral("nom"), QStringLiteral("ligne")});
    ListBox_trouves->setRootIsDecorated(false);
    ListBox_trouves->setUniformRowHeights(true);
    ListBox_trouves->setAllColumnsShowFocus(true);
    ListBox_trouves->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListBox_trouves->header()->setStretchLastSection(false);
    ListBox_trouves->setToolTip(QStringLiteral("Un clic choisit l'élément dans sa liste"));
    // A mouse click and an activation (Entrée in the list, a double click) both choose the current
    // row.
    connect(ListBox_trouves, &QTreeWidget::itemClicked, this, [this] { choisir_courant(); });
    connect(ListBox_trouves, &QTreeWidget::itemActivated, this, [this] { choisir_courant(); });

    Label_total = new QLabel(this);
    Label_total->setObjectName(QStringLiteral("Label_total"));

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Edit_cherche);
    disposition->addWidget(ListBox_trouves);
    disposition->addWidget(Label_total);
    // A name rewritten in place moves no generation of the tables.
    connect(&document_, &t_document::lignes_changees, this, [this] { index_.oublier(); });
}

void TForm_recherche::ouvrir()
{
    // raise and activateWindow bring an already open window to the front; selectAll makes new
    // typing replace the last search.
    show();
    raise();
    activateWindow();
    Edit_cherche->setFocus();
    Edit_cherche->selectAll();
    // Searching on each opening updates the list for a sector that changed while the window was
    // hidden.
    chercher();
}

void TForm_recherche::chercher()
{
    // suivre first, so the index matches the sector as it is now before it is queried.
    index_.suivre(document_.secteur());
    const t_resultat_recherche r = index_.chercher(depuis_qt(Edit_cherche->text()), entrees_maximum);
    // r.total counts every match; r.noms holds only the entries listed, which trouves_ keeps for
    // choisir_courant.
    trouves_ = r.noms;
    ListBox_trouves->clear();
    QList<QTreeWidgetItem*> entrees;
    entrees.reserve(static_cast<qsizetype>(trouves_.size()));
    for (const t_nom_trouve& t : trouves_)
        entrees.push_back(new QTreeWidgetItem(
            {vers_qt(std::string(section_trouvee(t.code))), vers_qt(t.nom), QString::number(t.ligne)}));
    ListBox_trouves->addTopLevelItems(entrees);
    // The first entry is made current, so Entrée in the box chooses the entry at the top, as the
    // tooltip says.
    if (!entrees.isEmpty())
        ListBox_trouves->setCurrentItem(entrees.front());
    // If the index lists 500 names out of 1200, the label reads "1200 noms trouvés, les 500
    // premiers listés"; with 3 matches, "3 nom(s) trouvé(s)".
    Label_total->setText(
        r.total > trouves_.size()
            ? QStringLiteral("%1 noms trouvés, les %2 premiers listés").arg(r.total).arg(trouves_.size())
            : QStringLiteral("%1 nom(s) trouvé(s)").arg(r.total));
}

void TForm_recherche::choisir_courant()
{
    // With no current item, the rank is -1 and the guard below emits nothing; this covers an empty
    // list.
    const int rang = ListBox_trouves->indexOfTopLevelItem(ListBox_trouves->currentItem());
    if (rang >= 0 && static_cast<std::size_t>(rang) < trouves_.size())
        emit nom_choisi(trouves_[static_cast<std::size_t>(rang)]);
}

bool TForm_recherche::eventFilter(QObject* objet, QEvent* event)
{
    // Events of other objects, and events of the box other than key presses, go through the base
    // class untouched.
    if (objet != Edit_cherche || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objet, event);
    // The box keeps the focus: Entrée chooses, the arrows move in the list.
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: choisir_courant(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    // The same key event is sent to the tree, which moves its current row; returning true keeps
    // the box from handling the key as well.
    case Qt::Key_PageDown: QCoreApplication::sendEvent(ListBox_trouves, event); return true;
    case Qt::Key_Escape: close(); return true;
    // Any other key, typing included, goes to the box as usual.
    default: return QWidget::eventFilter(objet, event);
    }
}
