#include "strokes/stroke_animation.h"

#include <QPainter>
#include <algorithm>

namespace {

// Coverage of one piece over the whole display: non-zero wherever the
// anti-aliased fill touches a pixel.
QImage pieceMask(QSize size, const QPainterPath &piece)
{
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(piece, QColor(255, 0, 0));
    return mask;
}

struct Sweep {
    bool columns;   // lines are columns (x varies per line) or rows
    bool backwards; // right to left or bottom to top
};

bool sweepFor(QChar digit, Sweep &sweep)
{
    switch (digit.unicode()) {
    case '1': sweep = {true, false}; return true;
    case '2': sweep = {false, false}; return true;
    case '3': sweep = {true, true}; return true;
    case '4': sweep = {false, true}; return true;
    default: return false;
    }
}

bool sweepPiece(QImage &picture, const QImage &mask, QRect bounds, Sweep sweep, QRgb colour, SweepHost &host)
{
    // Lines run from R.X to R.X + R.Width inclusive (QRect::right() is one short of that).
    const QRect area = bounds.adjusted(0, 0, 1, 1).intersected(picture.rect());
    if (area.isEmpty())
        return true;
    const int first = sweep.columns ? area.left() : area.top();
    const int last = sweep.columns ? area.right() : area.bottom();
    const int step = sweep.backwards ? -1 : 1;
    for (int line = sweep.backwards ? last : first; line >= first && line <= last; line += step) {
        if (host.stopRequested())
            return false;
        if (sweep.columns) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (mask.constScanLine(y)[line] != 0)
                    reinterpret_cast<QRgb *>(picture.scanLine(y))[line] = colour;
        } else {
            const uchar *coverage = mask.constScanLine(line);
            QRgb *pixels = reinterpret_cast<QRgb *>(picture.scanLine(line));
            for (int x = area.left(); x <= area.right(); ++x)
                if (coverage[x] != 0)
                    pixels[x] = colour;
        }
        host.lineSwept(line);
    }
    return true;
}

} // namespace

double SweepTickMilliseconds(SweepSpeed speed)
{
    constexpr double SystemTick = 1000.0 / 64.0;
    switch (speed) {
    case SweepSpeed::Slow: return SystemTick * 2;
    case SweepSpeed::Normal: return SystemTick;
    case SweepSpeed::Fast: return SystemTick / 4;
    }
    return SystemTick;
}

AnimationGeometry AnimationLayout(QSize image)
{
    AnimationGeometry g;
    g.fsize = std::min(image.height(), image.width()) - 40;
    g.left = (image.width() - g.fsize) / 2;
    g.top = 10;
    return g;
}

bool SweepStrokes(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                  const StrokeChartSettings &settings, SweepHost &host)
{
    // A display squeezed to no height (a window manager may ignore the
    // window's minimum size) has nothing to sweep on.
    if (picture.isNull())
        return true;
    Q_ASSERT(picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32
             || picture.format() == QImage::Format_RGB32);
    const AnimationGeometry g = AnimationLayout(picture.size());
    int zx = 0;
    int zy = 0;
    bhs(fonts, ch, g.fsize, zx, zy);
    StrokeIterator pieces(CharacterPath(fonts, AnimationFontName, ch, g.fsize, QPointF(g.left + zx, g.top + zy)));

    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen framePen = DrawingPen(settings.frameColour, 2.0);
        DrawPracticeGrid(painter, framePen, g.left, g.top, g.cell(), settings.frameKind, settings.frameLineStyle);
    }
    host.gridReady();

    const QRgb colour = ArgbFromColor(settings.mainColour);
    for (int i = 0; i < pieces.count(); ++i) {
        const QPainterPath piece = pieces.next();
        const QImage mask = pieceMask(picture.size(), piece);
        if (host.stopRequested())
            return false;
        // The data gives every piece a digit; should a glyph ever have more
        // pieces, they still appear, swept from the top.
        Sweep sweep{false, false};
        if (i < digits.size() && !sweepFor(digits.at(i), sweep))
            continue;
        if (!sweepPiece(picture, mask, IntegerBounds(piece), sweep, colour, host))
            return false;
    }
    return true;
}
