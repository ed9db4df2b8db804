// The legend of the window "différences": the two colours the radar draws
// the changes in.

#include "fenetres/communes/couleur_qt.h"
#include "fenetres/editeur/fenetre_differences.h"
#include "reglages/texte_qt.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// A rich-text label, so the span that texte_entree builds is drawn with its background colour; the
// object name comes from the Latin-1 `nom`.
QLabel* entree_legende(QWidget* parent, const char* nom)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setTextFormat(Qt::RichText);
    return l;
}

// A square of the colour, then the text.
QString texte_entree(const t_entree_legende& e)
{
    // The four non-breaking spaces give the square its width, since plain spaces would collapse.
    // The entry's text is HTML-escaped, so a "<" or "&" in it shows as written and is not read as
    // markup.
    return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;%2")
        .arg(couleur_qt(e.couleur).name(), vers_qt(e.texte).toHtmlEscaped());
}

} // namespace

// Only the two labels are filled later, by montrer_legende; the trailing stretch keeps them at the
// left.
QWidget* TForm_differences::construire_legende()
{
    auto* legende = new QWidget(this);
    legende->setObjectName(QStringLiteral("legende"));
    Label_ajouts = entree_legende(legende, "Label_ajouts");
    Label_suppressions = entree_legende(legende, "Label_suppressions");
    auto* disposition = new QHBoxLayout(legende);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(Label_ajouts);
    disposition->addSpacing(16);
    disposition->addWidget(Label_suppressions);
    disposition->addStretch();
    return legende;
}

void TForm_differences::montrer_legende(const t_couleurs_differences& couleurs)
{
    // The first entry goes to Label_ajouts and the second to Label_suppressions; the labels exist
    // only once construire_legende has run, which the constructor does.
    const auto entrees = legende_differences(couleurs);
    Label_ajouts->setText(texte_entree(entrees[0]));
    Label_suppressions->setText(texte_entree(entrees[1]));
}
