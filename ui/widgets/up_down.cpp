#include "widgets/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

UpDown::UpDown(QWidget *parent) : QWidget(parent), m_up(new QToolButton), m_down(new QToolButton)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : {m_up, m_down}) {
        button->setArrowType(button == m_up ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setFixedSize(18, 12);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::nameSteps(const QString &up, const QString &down)
{
    m_up->setAccessibleName(up);
    m_up->setToolTip(up);
    m_down->setAccessibleName(down);
    m_down->setToolTip(down);
}

void UpDown::setPosition(int position)
{
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void UpDown::setMaximum(int maximum)
{
    m_maximum = std::max(maximum, m_minimum);
    m_position = std::min(m_position, m_maximum);
}

void UpDown::step(int by)
{
    const int next = std::clamp(m_position + by, m_minimum, m_maximum);
    if (next == m_position)
        return;
    m_position = next;
    emit stepped(m_position);
}
