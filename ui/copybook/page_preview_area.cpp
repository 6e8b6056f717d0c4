#include "copybook/page_preview_area.h"

#include <QScrollBar>
#include <QWheelEvent>

PagePreviewArea::PagePreviewArea(QWidget *page, QWidget *parent) : QScrollArea(parent)
{
    setWidget(page);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
}

void PagePreviewArea::wheelEvent(QWheelEvent *event)
{
    scrollByWheel(*event);
    event->accept();
}

void PagePreviewArea::scrollByWheel(const QWheelEvent &event)
{
    const QPoint delta = event.angleDelta();
    const int turn = delta.y() != 0 ? delta.y() : delta.x();
    verticalScrollBar()->triggerAction(turn > 0 ? QAbstractSlider::SliderPageStepSub
                                                : QAbstractSlider::SliderPageStepAdd);
}
