/*
 * Builds the two-list choice dialog. `preparer` fills both lists with nothing selected and
 * disables "Valider". A user pick in either list, through `choisir`, clears the other list's
 * selection, stores the text and indexes in the public result fields and enables "Valider". The
 * buttons close the dialog with `resultat_ok` or `resultat_annuler`.
 */
#include "fenetres/communes/fenetre_choix.h"

#include "fenetres/communes/interactions.h"
#include "reglages/texte_qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

void remplir(QComboBox* liste, const std::vector<std::string>& entrees)
{
    liste->clear();
    for (const std::string& e : entrees)
        liste->addItem(vers_qt(e));
    // Index -1 shows no entry, so nothing counts as picked until the user activates one.
    liste->setCurrentIndex(-1);
}

} // namespace

TForm_choix::TForm_choix(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      Label1(new QLabel(this)), Label2(new QLabel(this)), ComboBox1(new QComboBox(this)),
      ComboBox2(new QComboBox(this)), Button1(new QPushButton(QStringLiteral("Valider"), this)),
      Button2(new QPushButton(QStringLiteral("Annuler"), this))
{
    setObjectName(QStringLiteral("TForm_choix"));
    setWindowTitle(QStringLiteral("choix"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    ComboBox1->setMinimumWidth(160);
    ComboBox2->setMinimumWidth(160);

    // `activated` is emitted only on user picks, so the `setCurrentIndex(-1)` in `choisir` on the
    // other list does not call back into `choisir`.
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) { choisir(ComboBox1, ComboBox2, i); });
    connect(ComboBox2, &QComboBox::activated, this, [this](int i) { choisir(ComboBox2, ComboBox1, i); });
    connect(Button1, &QPushButton::clicked, this, [this] { done(resultat_ok); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(resultat_annuler); });

    auto* grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(Label2, 0, 1);
    grille->addWidget(ComboBox1, 1, 0);
    grille->addWidget(ComboBox2, 1, 1);
    grille->addWidget(Button1, 2, 0);
    grille->addWidget(Button2, 2, 1);
}

void TForm_choix::preparer(const QString& titre, const QString& etiquette1, const std::vector<std::string>& liste1,
                           const QString& etiquette2, const std::vector<std::string>& liste2)
{
    setWindowTitle(titre);
    Label1->setText(etiquette1);
    Label2->setText(etiquette2);
    remplir(ComboBox1, liste1);
    remplir(ComboBox2, liste2);
    // "Valider" waits for a pick in this use: the result fields would
    // otherwise hand back the previous one.
    Button1->setEnabled(false);
}

void TForm_choix::choisir(QComboBox* liste, QComboBox* autre, int index)
{
    // Only one list shows a pick at a time, matching the single set of result fields.
    autre->setCurrentIndex(-1);
    choix = depuis_qt(liste->itemText(index));
    index_choix = index;
    // For example, picking the third entry of ComboBox2 gives `index_choix` 2 and `index_detail`
    // -1; the same pick in ComboBox1 gives 2 and 2.
    index_detail = liste == ComboBox1 ? index : -1;
    Button1->setEnabled(true);
}
