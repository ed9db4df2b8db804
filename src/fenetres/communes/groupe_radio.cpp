/*
 * Builds a titled group of radio buttons whose ids in the QButtonGroup are their list indices, so
 * the checked id is the chosen index. The first item is checked at construction. choisir ignores
 * an index with no button. clique relays only idClicked, which user clicks emit, so checking from
 * code sends nothing.
 */
#include "fenetres/communes/groupe_radio.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

t_groupe_radio::t_groupe_radio(const QString& titre, const QStringList& elements, Qt::Orientation sens, QWidget* parent)
    : QGroupBox(titre, parent), boutons_(new QButtonGroup(this))
{
    auto* disposition =
        new QBoxLayout(sens == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    for (int i = 0; i < elements.size(); ++i) {
        auto* b = new QRadioButton(elements[i], this);
        b->setObjectName(QStringLiteral("element_%1").arg(i));
        boutons_->addButton(b, i);
        disposition->addWidget(b);
    }
    choisir(0);
    connect(boutons_, &QButtonGroup::idClicked, this, &t_groupe_radio::clique);
}

int t_groupe_radio::index_choisi() const
{
    return boutons_->checkedId();
}

void t_groupe_radio::choisir(int index)
{
    if (QAbstractButton* b = boutons_->button(index))
        b->setChecked(true);
}

QAbstractButton* t_groupe_radio::element(int index) const
{
    return boutons_->button(index);
}
