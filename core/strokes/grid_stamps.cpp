#include "strokes/grid_stamps.h"

#include "strokes/practice_grid.h"

#include <QHash>
#include <QSet>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Everything the grid's pixels depend on: its geometry and pen, the cell's
// whole transform, the picture's format and the background. The position
// counts to the last bit: Qt's line rasterizer does not give quite the same
// pixels for a line moved by whole pixels (a level here and there), so a grid
// is only ever copied to where it was drawn, in a later picture.
struct StampKey {
    int x, y, c;
    FrameKind frameKind;
    FrameLineStyle frameLineStyle;
    QRgb colour;
    int capStyle, joinStyle;
    qreal width, scaleX, scaleY, dx, dy;
    int format;
    QRgb background;

    auto tied() const
    {
        return std::tie(x, y, c, frameKind, frameLineStyle, colour, capStyle, joinStyle, width, scaleX, scaleY, dx, dy,
                        format, background);
    }
    bool operator==(const StampKey &other) const { return tied() == other.tied(); }
};

size_t qHash(const StampKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.x, key.y, key.c, int(key.frameKind), int(key.frameLineStyle), key.colour, key.capStyle,
                      key.joinStyle, key.width, key.scaleX, key.scaleY, key.dx, key.dy, key.format, key.background);
}

// A row's run of pixels the grid touches, in device pixels.
struct Run {
    int x, y, length;
};

// The grid's pixels over the background, kept only where the grid touches.
struct Stamp {
    QList<Run> runs;
    QList<QRgb> pixels; // the runs' pixels, one run after the other
};

constexpr int MaxStamps = 512;

Stamp makeStamp(const StampKey &key, const QTransform &cell, const QPen &pen, QPainter::RenderHints hints)
{
    // The grid's ink lies within half a pen width of the square, plus the
    // pixel smoothing touches: a margin of two pen widths and two pixels.
    const qreal margin = 2 * key.width;
    const QRectF box(key.x - margin, key.y - margin, key.c + 2 * margin, key.c + 2 * margin);
    const QRect deviceBox = cell.mapRect(box).toAlignedRect().adjusted(-2, -2, 2, 2);
    // Drawn where it will be copied to: a scratch picture reaching that far,
    // of which only the box is ever touched.
    QImage scratch(deviceBox.right() + 1, deviceBox.bottom() + 1, QImage::Format(key.format));
    const auto drawn = [&](QRgb background) {
        for (int row = deviceBox.top(); row <= deviceBox.bottom(); ++row) {
            QRgb *line = reinterpret_cast<QRgb *>(scratch.scanLine(row));
            std::fill(line + deviceBox.left(), line + deviceBox.right() + 1, background);
        }
        QPainter painter(&scratch);
        painter.setRenderHints(hints);
        painter.setTransform(cell);
        QPen own = pen;
        DrawPracticeGrid(painter, own, key.x, key.y, key.c, key.frameKind, key.frameLineStyle);
        painter.end();
        return scratch.copy(deviceBox);
    };
    const QImage over = drawn(key.background);
    // Which pixels the grid touches at all: those it gives some alpha on a
    // transparent picture, though over the background some may not change.
    const QImage touched = drawn(0);
    Stamp stamp;
    for (int row = 0; row < touched.height(); ++row) {
        const QRgb *mask = reinterpret_cast<const QRgb *>(touched.constScanLine(row));
        const QRgb *pixels = reinterpret_cast<const QRgb *>(over.constScanLine(row));
        for (int col = 0; col < touched.width();) {
            if (qAlpha(mask[col]) == 0) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < touched.width() && qAlpha(mask[col]) != 0)
                stamp.pixels.append(pixels[col++]);
            stamp.runs.append(Run{deviceBox.left() + start, deviceBox.top() + row, col - start});
        }
    }
    return stamp;
}

bool stampable(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !painter.device()
        || painter.device()->devType() != QInternal::Image)
        return false;
    const QImage &image = *static_cast<const QImage *>(painter.device());
    const QImage::Format format = image.format();
    return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
            || format == QImage::Format_ARGB32_Premultiplied)
           && image.devicePixelRatio() == 1.0 && !painter.viewTransformEnabled()
           && painter.transform().type() <= QTransform::TxScale && !painter.hasClipping()
           && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0;
}

} // namespace

void DrawPracticeGridStamped(QPainter &painter, QPen &pen, int x, int y, int c, FrameKind frameKind,
                             FrameLineStyle frameLineStyle)
{
    if (!DrawsGridLines(frameKind) || !stampable(painter) || pen.brush().style() != Qt::SolidPattern || pen.isCosmetic()
        || pen.miterLimit() != QPen().miterLimit()) {
        DrawPracticeGrid(painter, pen, x, y, c, frameKind, frameLineStyle);
        return;
    }
    QImage &image = *static_cast<QImage *>(painter.device());
    const QTransform cell = painter.transform();
    // The background is whatever lies under the grid; it must be one colour.
    const QPoint corner = cell.map(QPointF(x, y)).toPoint();
    if (!image.rect().contains(corner)) {
        DrawPracticeGrid(painter, pen, x, y, c, frameKind, frameLineStyle);
        return;
    }
    const StampKey key{x,
                       y,
                       c,
                       frameKind,
                       frameLineStyle,
                       pen.color().rgba(),
                       int(pen.capStyle()),
                       int(pen.joinStyle()),
                       pen.widthF(),
                       cell.m11(),
                       cell.m22(),
                       cell.dx(),
                       cell.dy(),
                       int(image.format()),
                       reinterpret_cast<const QRgb *>(image.constScanLine(corner.y()))[corner.x()]};

    // A grid is kept the second time it is drawn in a place: a chart drawn
    // once, on the screen, pays nothing for grids it will not draw again.
    thread_local QHash<StampKey, Stamp> stamps;
    thread_local QSet<StampKey> seen;
    auto found = stamps.constFind(key);
    if (found == stamps.constEnd()) {
        if (stamps.size() >= MaxStamps || seen.size() >= MaxStamps) {
            stamps.clear();
            seen.clear();
        }
        if (!seen.contains(key)) {
            seen.insert(key);
            DrawPracticeGrid(painter, pen, x, y, c, frameKind, frameLineStyle);
            return;
        }
        found = stamps.insert(key, makeStamp(key, cell, pen, painter.renderHints()));
    }
    const Stamp &stamp = *found;
    // Writing to the pixels directly: the raster engine keeps no copy of
    // them that it would write back later. Pixels are read and written
    // through one pointer, taken once.
    const qsizetype bytesPerLine = image.bytesPerLine();
    uchar *const bits = image.bits();
    const auto allBackground = [&] {
        QRgb differs = 0;
        for (const Run &run : stamp.runs) {
            if (run.y < 0 || run.y >= image.height() || run.x < 0 || run.x + run.length > image.width())
                return false;
            const QRgb *line = reinterpret_cast<const QRgb *>(bits + run.y * bytesPerLine) + run.x;
            for (int i = 0; i < run.length; ++i)
                differs |= line[i] ^ key.background;
        }
        return differs == 0 && !stamp.runs.isEmpty();
    };
    if (!allBackground()) {
        DrawPracticeGrid(painter, pen, x, y, c, frameKind, frameLineStyle);
        return;
    }
    const QRgb *from = stamp.pixels.constData();
    for (const Run &run : stamp.runs) {
        std::copy(from, from + run.length, reinterpret_cast<QRgb *>(bits + run.y * bytesPerLine) + run.x);
        from += run.length;
    }
}
