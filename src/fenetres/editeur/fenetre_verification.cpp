/*
 * A window of its own listing the findings of a sector check: a summary counted by gravity, the
 * findings constats_montres picks, and a label with the chosen finding in full. montrer keeps a
 * copy of the findings, refreshes the proposed rules and rebuilds the list. Choosing an entry, by
 * click or keyboard through t_suivi_choix, emits ligne_choisie with that finding's line. lignes_
 * stays parallel to the list rows so each row maps back to its line.
 */
#include "fenetres/editeur/fenetre_verification.h"

#include "fenetres/editeur/fenetre_suivi_choix.h"
#include "fenetres/editeur/liste_lignes.h"
#include "reglages/texte_qt.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QStringListModel>
#include <QVBoxLayout>

#include <array>

namespace {

QString texte_constat(const t_constat& c)
{
    return QStringLiteral("ligne %1  %2 [%3] : %4")
        .arg(c.ligne)
        .arg(QString::fromLatin1(texte_gravite(c.gravite)))
        .arg(QString::fromLatin1(c.regle))
        .arg(vers_qt(c.message));
}

} // namespace

// Qt::Window makes it a separate window though it has a parent.
TForm_verification::TForm_verification(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TForm_verification"));
    setWindowTitle(QStringLiteral("vérification"));
    resize(760, 420);

    Label_resume = new QLabel(this);
    Label_resume->setObjectName(QStringLiteral("Label_resume"));
    ListBox_constats = new QListView(this);
    ListBox_constats->setObjectName(QStringLiteral("ListBox_constats"));
    preparer_liste_lignes(ListBox_constats);
    modele_ = new QStringListModel(this);
    ListBox_constats->setModel(modele_);
    // A click, or a change of the selected entry with the keyboard.
    new t_suivi_choix(ListBox_constats, [this] { choisir(ListBox_constats->currentIndex().row()); });

    // The chosen finding in full, however long its message.
    Label_detail = new QLabel(this);
    Label_detail->setObjectName(QStringLiteral("Label_detail"));
    Label_detail->setWordWrap(true);
    Label_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long message breaks anywhere rather than running out of the window.
    Label_detail->setMinimumWidth(1);
    // The Ignored width lets the layout shrink the label below the width of its text.
    Label_detail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(construire_filtres());
    disposition->addWidget(Label_resume);
    disposition->addWidget(ListBox_constats);
    disposition->addWidget(Label_detail);
    construire_fermeture();
}

void TForm_verification::construire_fermeture()
{
    Button_fermer = new QPushButton(QStringLiteral("fermer"), this);
    Button_fermer->setObjectName(QStringLiteral("Button_fermer"));
    Button_fermer->setToolTip(QStringLiteral("Ferme la fenêtre de vérification (Échap)"));
    connect(Button_fermer, &QPushButton::clicked, this, &QWidget::close);
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes only while the focus is inside this window.
    echap->setContext(Qt::WidgetWithChildrenShortcut);
    connect(echap, &QShortcut::activated, this, &QWidget::close);
    // layout() is the QVBoxLayout made in the constructor, so this must run after it; the button
    // comes last, under the detail label.
    layout()->addWidget(Button_fermer);
    layout()->setAlignment(Button_fermer, Qt::AlignRight);
}

void TForm_verification::montrer(const std::vector<t_constat>& constats)
{
    constats_ = constats;
    proposer_regles();
    remplir_liste();
    // Indexed by gravity: 0 errors, 1 warnings, 2 infos. With 3 errors, 1 warning and no info the
    // summary reads "3 erreurs, 1 avertissements", the infos part appearing only when non-zero.
    std::array<std::size_t, 3> nombres{};
    for (const t_constat& c : constats)
        ++nombres[static_cast<std::size_t>(c.gravite)];
    QString resume = QStringLiteral("%1 erreurs, %2 avertissements").arg(nombres[0]).arg(nombres[1]);
    if (nombres[2] > 0)
        resume += QStringLiteral(", %1 infos").arg(nombres[2]);
    Label_resume->setText(constats.empty() ? QStringLiteral("aucune faute trouvée") : resume);
}

void TForm_verification::remplir_liste()
{
    const std::vector<std::size_t> rangs = constats_montres();
    QStringList textes;
    textes.reserve(static_cast<qsizetype>(rangs.size()));
    // Filled in the order of the texts, so row k of the list is line lignes_[k].
    lignes_.clear();
    lignes_.reserve(rangs.size());
    for (const std::size_t k : rangs) {
        textes.push_back(texte_constat(constats_[k]));
        lignes_.push_back(constats_[k].ligne);
    }
    {
        // Filling the list selects nothing and shows no line.
        const QSignalBlocker bloque(ListBox_constats->selectionModel());
        modele_->setStringList(textes);
    }
    // The previous detail no longer matches any selected entry.
    Label_detail->clear();
}

void TForm_verification::montrer_sans_secteur()
{
    // An empty set clears the list and counts; the summary is then replaced.
    montrer({});
    Label_resume->setText(QStringLiteral("aucun secteur chargé"));
}

void TForm_verification::choisir(int rang)
{
    // A row outside the list, such as -1 for none, does nothing.
    if (rang < 0 || static_cast<std::size_t>(rang) >= lignes_.size())
        return;
    Label_detail->setText(modele_->index(rang, 0).data().toString());
    emit ligne_choisie(lignes_[static_cast<std::size_t>(rang)]);
}
