#pragma once

#include <QImage>
#include <QSize>

// Pictures for screens whose pixels are finer than the logical pixels every
// layout is worked out in (a device pixel ratio above 1, as on a HiDPI screen
// or a projector run at 150 % or 200 %). Such a picture has one pixel for
// each pixel of the screen and carries the ratio, so painters opened on it
// still draw in logical pixels and Qt shows it without scaling.

// Ratios below 1 draw no finer than a logical pixel: the picture stays at
// ratio 1 and the screen shrinks it.
qreal DrawingPixelRatio(qreal devicePixelRatio);

// The device pixels that cover a logical size at a ratio of at least 1:
// rounded up, so that at a fractional ratio (1.25, 1.5) the picture reaches
// into the last, partly covered pixel and leaves no seam at its right or
// bottom edge.
QSize DevicePixelSize(QSize logical, qreal ratio);

// The logical size a picture of DevicePixelSize was made for.
QSize LogicalPixelSize(const QImage &picture);

// A white picture of a logical size drawn at a ratio; null when it cannot be
// allocated.
QImage WhitePicture(QSize logical, qreal ratio);
