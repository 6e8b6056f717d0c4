#include "app/display_image.h"

#include <QPaintEvent>
#include <QPainter>

DisplayImage::DisplayImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayImage::clearPicture()
{
    resizePicture(size());
}

bool DisplayImage::resizePicture(QSize size)
{
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return false;
    picture.fill(Qt::white);
    m_picture = picture;
    resize(size);
    update();
    return true;
}

void DisplayImage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(event->rect().topLeft(), m_picture, event->rect());
}
