#include "strokes/device_pixels.h"

#include <algorithm>
#include <cmath>

namespace {

// A device pixel count divided by the ratio can come out a hair below the
// whole number it stands for.
constexpr double Rounding = 1e-6;

int devicePixels(int logical, qreal ratio)
{
    return int(std::ceil(logical * ratio - Rounding));
}

int logicalPixels(int device, qreal ratio)
{
    return int(std::floor(device / ratio + Rounding));
}

} // namespace

qreal DrawingPixelRatio(qreal devicePixelRatio)
{
    return std::max<qreal>(1, devicePixelRatio);
}

QSize DevicePixelSize(QSize logical, qreal ratio)
{
    return QSize(devicePixels(logical.width(), ratio), devicePixels(logical.height(), ratio));
}

QSize LogicalPixelSize(const QImage &picture)
{
    const qreal ratio = picture.devicePixelRatio();
    return QSize(logicalPixels(picture.width(), ratio), logicalPixels(picture.height(), ratio));
}

QImage WhitePicture(QSize logical, qreal ratio)
{
    QImage picture(DevicePixelSize(logical, ratio), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    return picture;
}
