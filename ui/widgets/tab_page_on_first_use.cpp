#include "widgets/tab_page_on_first_use.h"

#include <QVBoxLayout>

TabPageOnFirstUse::TabPageOnFirstUse(std::function<QWidget *()> build, QWidget *parent)
    : QWidget(parent), m_build(std::move(build))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWidget *TabPageOnFirstUse::content()
{
    if (!m_content) {
        m_content = m_build();
        layout()->addWidget(m_content);
        // Shown and sized at once: the layout would otherwise show the new
        // controls on a later pass, after the page was painted empty, and
        // the caller may measure them straight away.
        if (isVisible())
            m_content->show();
        layout()->activate();
    }
    return m_content;
}

void TabPageOnFirstUse::showEvent(QShowEvent *event)
{
    content();
    QWidget::showEvent(event);
}
