#include "widgets/radio_group.h"

#include <QHBoxLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString &title, const QStringList &items, int checked, QWidget *parent)
    : QGroupBox(title, parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(8);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        m_buttons.addButton(button, i);
        layout->addWidget(button);
    }
    setIndex(checked);
    keepChosenInTabOrder();
    connect(&m_buttons, &QButtonGroup::idToggled, this, [this] { keepChosenInTabOrder(); });
    connect(&m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

void RadioGroup::keepChosenInTabOrder()
{
    for (QAbstractButton *button : m_buttons.buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::setIndex(int index)
{
    if (QAbstractButton *b = m_buttons.button(index))
        b->setChecked(true);
}
