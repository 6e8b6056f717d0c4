#include "lettercopybook/letter_page_picture.h"

#include <QPainter>

QSize A4PagePixels(Resolution resolution)
{
    switch (resolution) {
    case Resolution::Dpi96:
        return {794, 1123};
    case Resolution::Dpi300:
        return {2480, 3508};
    case Resolution::Dpi600:
        return {4961, 7016};
    }
    return {};
}

QImage RenderLetterPagePicture(const StrokeFontSet &fonts, const LetterCopybookSettings &settings, int page,
                               PictureType type, Resolution resolution, const ScreenScale &scale, QString *error)
{
    const QSize pixels = A4PagePixels(resolution);
    QImage picture = NewPicture(pixels, type, resolution, error);
    if (picture.isNull())
        return {};
    const long double pixelsPerPoint = PixelsPerPointAt(resolution);
    // 595.2 × 841.92 points at 300 dpi: the bitmap's own size, not the paper's.
    const QSizeF pagePoints(qreal(pixels.width() / pixelsPerPoint), qreal(pixels.height() / pixelsPerPoint));
    QPainter painter(&picture);
    painter.scale(qreal(pixelsPerPoint), qreal(pixelsPerPoint));
    DrawLetterCopybookPage(painter, fonts, settings, page, pagePoints, LetterSurface::File, scale);
    return picture;
}
