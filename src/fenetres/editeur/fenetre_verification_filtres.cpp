// The filters and the order of the window "vérification".

#include "fenetres/editeur/fenetre_verification.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <set>

namespace {

// The entries of ComboBox_gravite, in order, and the levels each lets
// through.
struct t_choix_gravite {
    const char* texte;
    bool erreur, avertissement, info;
};
// The rank of each entry in ComboBox_gravite is its rank here, because constats_montres indexes
// this array with the box's current index; the two must keep the same order and count. Entry 0,
// shown first, lets errors and warnings through and hides information.
constexpr t_choix_gravite choix_gravites[] = {
    {"erreurs et avertissements", true, true, false},
    {"erreurs", true, false, false},
    {"avertissements", false, true, false},
    {"infos", false, false, true},
    {"tout", true, true, true},
};

// Returns the flag of `choix` that matches the finding's level; a value outside the three listed
// levels lets nothing through.
bool laisse_passer(const t_choix_gravite& choix, t_gravite g)
{
    switch (g) {
    case t_gravite::erreur: return choix.erreur;
    case t_gravite::avertissement: return choix.avertissement;
    case t_gravite::info: return choix.info;
    }
    return false;
}

// The values match the entries of ComboBox_tri in construire_filtres (0 par gravité, 1 par ligne,
// 2 par règle), since constats_montres casts the current index to this type.
enum class t_tri : std::uint8_t { gravite, ligne, regle };

// Always entry 0 of ComboBox_regle; constats_montres recognises it by its index, not by this text.
const QString toutes_les_regles = QStringLiteral("toutes les règles");

QComboBox* liste_deroulante(QWidget* parent, const char* nom)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

} // namespace

QHBoxLayout* TForm_verification::construire_filtres()
{
    ComboBox_gravite = liste_deroulante(this, "ComboBox_gravite");
    for (const t_choix_gravite& c : choix_gravites)
        ComboBox_gravite->addItem(QString::fromUtf8(c.texte));
    ComboBox_regle = liste_deroulante(this, "ComboBox_regle");
    ComboBox_regle->addItem(toutes_les_regles);
    ComboBox_tri = liste_deroulante(this, "ComboBox_tri");
    ComboBox_tri->addItems({QStringLiteral("par gravité"), QStringLiteral("par ligne"), QStringLiteral("par règle")});

    auto* rangee = new QHBoxLayout;
    rangee->addWidget(new QLabel(QStringLiteral("montrer :"), this));
    rangee->addWidget(ComboBox_gravite);
    rangee->addWidget(ComboBox_regle);
    rangee->addWidget(new QLabel(QStringLiteral("trier :"), this));
    rangee->addWidget(ComboBox_tri);
    rangee->addStretch();
    // A change of level, rule or order refills the list from constats_ at once.
    for (QComboBox* c : {ComboBox_gravite, ComboBox_regle, ComboBox_tri})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { remplir_liste(); });
    return rangee;
}

void TForm_verification::proposer_regles()
{
    // Read before the box is cleared, so the same rule is chosen again when the new findings still
    // have it; otherwise findText gives -1 and max falls back to entry 0, all rules.
    const QString choisie = ComboBox_regle->currentText();
    std::set<std::string_view> presentes;
    for (const t_constat& c : constats_)
        presentes.insert(c.regle);
    // Without the blocker, clear and each addItem would emit currentIndexChanged and refill the
    // list from a half-built rule box.
    const QSignalBlocker bloque(ComboBox_regle);
    ComboBox_regle->clear();
    ComboBox_regle->addItem(toutes_les_regles);
    // In the order the help lists them.
    for (const t_regle& r : regles_verification())
        if (presentes.contains(r.identifiant))
            ComboBox_regle->addItem(QString::fromLatin1(r.identifiant));
    ComboBox_regle->setCurrentIndex(std::max(0, ComboBox_regle->findText(choisie)));
}

std::vector<std::size_t> TForm_verification::constats_montres() const
{
    // currentIndex is -1 on an empty box; max keeps the array index at 0.
    const t_choix_gravite& gravites = choix_gravites[std::max(0, ComboBox_gravite->currentIndex())];
    // Index 0 or -1 means all rules; otherwise a finding passes only when its rule equals the
    // chosen text exactly.
    const bool toutes = ComboBox_regle->currentIndex() <= 0;
    const std::string regle = ComboBox_regle->currentText().toStdString();
    std::vector<std::size_t> rangs;
    for (std::size_t k = 0; k < constats_.size(); ++k) {
        const t_constat& c = constats_[k];
        if (laisse_passer(gravites, c.gravite) && (toutes || c.regle == regle))
            rangs.push_back(k);
    }
    // The check lists by level, then by line: the other orders keep it
    // among equals.
    switch (static_cast<t_tri>(std::max(0, ComboBox_tri->currentIndex()))) {
    // The findings already come by level, then by line, so the filtered ranks keep that order
    // unsorted.
    case t_tri::gravite: break;
    case t_tri::ligne: std::ranges::stable_sort(rangs, {}, [this](std::size_t k) { return constats_[k].ligne; }); break;
    case t_tri::regle:
        // Ordered by what trouver_regle gives for each rule, with level-then-line order kept among
        // findings of the same rule.
        std::ranges::stable_sort(rangs, {}, [this](std::size_t k) { return trouver_regle(constats_[k].regle); });
        break;
    }
    return rangs;
}
