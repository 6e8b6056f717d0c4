#include "widgets/display_image.h"

#include "strokes/device_pixels.h"

#include <QPaintEvent>
#include <QPainter>

DisplayImage::DisplayImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

qreal DisplayImage::drawingRatio() const
{
    return DrawingPixelRatio(devicePixelRatio());
}

void DisplayImage::clearPicture()
{
    resizePicture(size());
}

bool DisplayImage::resizePicture(QSize size)
{
    const QImage picture = WhitePicture(size.expandedTo(QSize(1, 1)), drawingRatio());
    if (picture.isNull())
        return false;
    m_picture = picture;
    m_prepare = nullptr;
    resize(size);
    // Inside a paint event the new picture is shown by that very paint.
    if (!testAttribute(Qt::WA_WState_InPaintEvent))
        update();
    return true;
}

void DisplayImage::prepareBeforeNextPaint(std::function<void()> prepare)
{
    m_prepare = std::move(prepare);
    update();
}

bool DisplayImage::pictureFitsWidget() const
{
    return m_picture.devicePixelRatio() == drawingRatio()
           && m_picture.size() == DevicePixelSize(size().expandedTo(QSize(1, 1)), drawingRatio());
}

void DisplayImage::paintEvent(QPaintEvent *event)
{
    if (m_prepare)
        std::exchange(m_prepare, nullptr)();
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    // Always the whole picture from the origin, clipped to the region asked
    // for: whatever the region and the ratio, every repaint puts each picture
    // pixel on the same screen pixel, so partial repaints cannot disagree.
    painter.drawImage(QPointF(0, 0), m_picture);
}
