/*
 * Builds the label dialog and keeps its "valider" button in step with the input. ouvrir fills the
 * text, lists the colours and chooses the given one; verifier runs on each edit of either field
 * and enables "valider" only for accepted input. Once the dialog has closed, texte and couleur
 * read the result back. The colour comes from the editable box's text, so a typed colour counts as
 * well as a listed one.
 */
#include "fenetres/radar/fenetre_etiquette.h"

#include "fenetres/communes/controles.h"
#include "fenetres/communes/interactions.h"
#include "reglages/texte_qt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

TForm_etiquette::TForm_etiquette(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_etiquette"));
    Edit_texte = new QLineEdit(this);
    Edit_texte->setObjectName(QStringLiteral("Edit_texte"));
    Edit_texte->setMinimumWidth(220);
    ComboBox_couleur = new QComboBox(this);
    ComboBox_couleur->setObjectName(QStringLiteral("ComboBox_couleur"));
    // A colour the list lacks (a number, a colour of the settings) may be
    // typed; the sector refuses one it does not know.
    ComboBox_couleur->setEditable(true);
    Button_valider = bouton(this, "Button_valider", QStringLiteral("valider"));
    Button_annuler = bouton(this, "Button_annuler", QStringLiteral("annuler"));
    // Enter in the text field then presses "valider", which verifier keeps disabled while the
    // input is refused.
    Button_valider->setDefault(true);
    auto* formulaire = new QFormLayout(this);
    formulaire->addRow(QStringLiteral("texte"), Edit_texte);
    formulaire->addRow(QStringLiteral("couleur"), ComboBox_couleur);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Button_valider);
    boutons->addWidget(Button_annuler);
    formulaire->addRow(boutons);
    connect(Edit_texte, &QLineEdit::textChanged, this, &TForm_etiquette::verifier);
    connect(ComboBox_couleur, &QComboBox::currentTextChanged, this, &TForm_etiquette::verifier);
    connect(Button_valider, &QPushButton::clicked, this, [this] { done(resultat_ok); });
    connect(Button_annuler, &QPushButton::clicked, this, [this] { done(resultat_annuler); });
}

void TForm_etiquette::ouvrir(const QString& titre, const std::string& texte, const std::vector<std::string>& couleurs,
                             const std::string& couleur)
{
    setWindowTitle(titre);
    Edit_texte->setText(vers_qt(texte));
    ComboBox_couleur->clear();
    // The given colour is added first only when it is not empty and not among `couleurs`, so it is
    // never listed twice.
    if (!couleur.empty() && std::ranges::find(couleurs, couleur) == couleurs.end())
        ComboBox_couleur->addItem(vers_qt(couleur));
    for (const std::string& c : couleurs)
        ComboBox_couleur->addItem(vers_qt(c));
    // An empty colour that is not in the list gives -1 from findText; max then chooses the first
    // entry.
    ComboBox_couleur->setCurrentIndex(std::max(0, ComboBox_couleur->findText(vers_qt(couleur))));
    // Called directly because setting the same text and colour as before emits no change signal,
    // and the button state must still match the new input.
    verifier();
    Edit_texte->setFocus();
}

std::string TForm_etiquette::texte() const
{
    return depuis_qt(Edit_texte->text());
}

std::string TForm_etiquette::couleur() const
{
    // Spaces around a typed colour are dropped, just as verifier ignores them.
    return depuis_qt(ComboBox_couleur->currentText().trimmed());
}

void TForm_etiquette::verifier()
{
    const QString t = Edit_texte->text();
    // Only the text is searched for a double quote; a text made only of spaces counts as empty,
    // and so does a colour.
    Button_valider->setEnabled(!t.trimmed().isEmpty() && !t.contains(QLatin1Char('"')) &&
                               !ComboBox_couleur->currentText().trimmed().isEmpty());
}
