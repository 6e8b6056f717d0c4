#include "export/stroke_picture.h"

#include "base/file_error.h"

#include <QPainter>
#include <cmath>

StrokePictureSize StrokePictureSizeFor(const ChartMetrics &m, int n, Resolution resolution, const ScreenScale &scale)
{
    // Whole-number parts are summed as integers; only the scaled margin is real.
    const long double margin = 20 * (long double)scale.PointsPerPixel;
    StrokePictureSize size;
    if (n > m.cols) {
        const int rows = (n + m.cols - 1) / m.cols;
        size.widthPoints = int(std::trunc(m.cell * m.cols + (m.cols - 1) * m.hgap + margin));
        size.heightPoints = int(std::trunc(m.rowsHeight(rows) + margin));
    } else {
        size.widthPoints = int(std::trunc(m.cell * n + (n - 1) * m.hgap + margin));
        size.heightPoints = int(std::trunc(m.rowsHeight(1) + margin));
    }
    size.pixels = QSize(PicturePixels(size.widthPoints, resolution), PicturePixels(size.heightPoints, resolution));
    return size;
}

QImage RenderStrokePicture(const StrokeFontSet &fonts, const QString &str, const PictureRequest &request,
                           QString *error)
{
    const ChartMetrics metrics = ChartMetricsFor(request.chart, request.scale);
    int offsetX = 0;
    int offsetY = 0;
    const int n = CountStrokesAndCentre(fonts, str, metrics.fsize, offsetX, offsetY);
    if (n < 1) {
        *error = InMessageLanguage(NoStrokeDataText, QStringLiteral("no stroke data for this character"));
        return {};
    }
    const StrokePictureSize size = StrokePictureSizeFor(metrics, n, request.resolution, request.scale);
    QImage picture = NewPicture(size.pixels, request.type, request.resolution, error);
    if (picture.isNull())
        return {};
    QPainter painter(&picture);
    const qreal k = qreal(PixelsPerPointAt(request.resolution));
    painter.scale(k, k);
    DrawChartCells(painter, fonts, str, metrics, metrics.margin, metrics.margin, request.chart);
    return picture;
}

bool SaveStrokeChartPicture(const StrokeFontSet &fonts, const QString &str, const QString &path,
                            const PictureRequest &request, QString *error)
{
    const QImage picture = RenderStrokePicture(fonts, str, request, error);
    return !picture.isNull() && WritePicture(picture, path, request.type, error);
}
