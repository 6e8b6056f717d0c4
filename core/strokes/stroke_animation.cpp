#include "strokes/stroke_animation.h"

#include "strokes/device_pixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Coverage of a path (in device pixels) over the whole display: non-zero
// wherever the anti-aliased fill, or the outline drawn with pen, touches a pixel.
QImage coverageMask(QSize size, const QPainterPath &path, const QPen &pen = Qt::NoPen)
{
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (pen.style() == Qt::NoPen)
        painter.fillPath(path, Qt::black);
    else
        painter.strokePath(path, pen);
    return mask;
}

// The pixels a piece reveals: those it touches, and those of the stroke
// font's character within reach of it. The pieces and the strokes are stored
// in whole font units and their outlines may part by a sliver, which on a
// large or a fine display leaves a pixel of the stroke white; taking in the
// character's pixels next to the piece ends the animation with the whole
// character, and with nothing outside it and the pieces.
QImage revealMask(QSize size, const QPainterPath &piece, const QImage &character, qreal reach, QRect area)
{
    QImage mask = coverageMask(size, piece);
    const QImage near = coverageMask(size, piece, QPen(Qt::black, 2 * reach, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar *revealed = mask.scanLine(y);
        const uchar *nearby = near.constScanLine(y);
        const uchar *stroke = character.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x)
            if (nearby[x] != 0 && stroke[x] != 0)
                revealed[x] = 255;
    }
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

void revealLine(QImage &picture, const QImage &mask, const QRect &area, bool columns, int line, QRgb colour)
{
    if (columns) {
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
}

// Lines run from R.X to R.X + R.Width inclusive (QRect::right() is one short
// of that), and as far beyond as the piece reaches.
QRect sweptArea(const QPainterPath &piece, QRect picture, int reach = 0)
{
    return IntegerBounds(piece).adjusted(-reach, -reach, 1 + reach, 1 + reach).intersected(picture);
}

// The lines are those of the piece's logical bounds, the same at every ratio,
// so the pace and the number of repaints do not grow with the screen's
// resolution; each reveals the device lines whose centres lie on it, the
// first and the last also those beyond them, so that every device pixel of
// the piece's mask is revealed. At ratio 1 a line is one line of pixels.
// character and reach (device pixels) are those of revealMask.
bool sweepPiece(QImage &picture, const QPainterPath &piece, const QImage &character, qreal reach, Sweep sweep,
                QRgb colour, SweepHost &host)
{
    const qreal ratio = picture.devicePixelRatio();
    const QPainterPath devicePiece = QTransform::fromScale(ratio, ratio).map(piece);
    const QRect lines = sweptArea(piece, QRect(QPoint(0, 0), LogicalPixelSize(picture)));
    const QRect area = sweptArea(devicePiece, picture.rect(), int(std::ceil(reach)));
    if (lines.isEmpty() || area.isEmpty())
        return true;
    const QImage mask = revealMask(picture.size(), devicePiece, character, reach, area);
    const int first = sweep.columns ? lines.left() : lines.top();
    const int last = sweep.columns ? lines.right() : lines.bottom();
    const int deviceFirst = sweep.columns ? area.left() : area.top();
    const int deviceEnd = (sweep.columns ? area.right() : area.bottom()) + 1;
    const auto deviceStart = [&](int line) {
        if (line <= first)
            return deviceFirst;
        if (line > last)
            return deviceEnd;
        return std::clamp(int(std::ceil(line * ratio - 0.5)), deviceFirst, deviceEnd);
    };
    const int step = sweep.backwards ? -1 : 1;
    for (int line = sweep.backwards ? last : first; line >= first && line <= last; line += step) {
        if (host.stopRequested())
            return false;
        for (int device = deviceStart(line); device < deviceStart(line + 1); ++device)
            revealLine(picture, mask, area, sweep.columns, device, colour);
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

namespace {

// Fine enough for the smallest piece (a hook's tip, some 30 font units) to
// cover pixels of its own.
constexpr int PieceMaskEm = 192;

QImage pieceMask(const QPainterPath &path)
{
    return coverageMask(QSize(PieceMaskEm + CellPadding, PieceMaskEm + CellPadding), path);
}

// Pixels of a inside b.
qsizetype overlap(const QImage &a, const QImage &b)
{
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *rowA = a.constScanLine(y);
        const uchar *rowB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            count += rowA[x] != 0 && rowB[x] != 0;
    }
    return count;
}

} // namespace

QPointF AnimationOrigin(const StrokeFontSet &fonts, const QString &ch, const AnimationGeometry &geometry)
{
    int offsetX = 0;
    int offsetY = 0;
    CountStrokesAndCentre(fonts, ch, geometry.fsize, offsetX, offsetY);
    return QPointF(geometry.left + offsetX, geometry.top + offsetY);
}

QList<int> PieceStrokes(const StrokeFontSet &fonts, const QString &ch)
{
    StrokeIterator strokes(CharacterPath(fonts, StrokeFontName, ch, PieceMaskEm, QPointF(0, 0)));
    StrokeIterator pieces(CharacterPath(fonts, AnimationFontName, ch, PieceMaskEm, QPointF(0, 0)));
    QList<QImage> strokeMasks;
    for (int k = 0; k < strokes.count(); ++k)
        strokeMasks += pieceMask(strokes.next());
    QList<int> result;
    int stroke = 0;
    for (int i = 0; i < pieces.count(); ++i) {
        const QImage piece = pieceMask(pieces.next());
        // Once the current stroke has a piece, move on when the next stroke
        // holds more of this piece (a 撇 leaving the 竖 it starts on), or when
        // the pieces left are just enough for one per stroke left.
        const bool currentHasPiece = !result.isEmpty() && result.last() == stroke;
        if (stroke + 1 < strokes.count() && currentHasPiece
            && (overlap(piece, strokeMasks[stroke + 1]) > overlap(piece, strokeMasks[stroke])
                || pieces.count() - i == strokes.count() - stroke - 1))
            ++stroke;
        result += stroke;
    }
    return result;
}

namespace {

// Where ch lies on the picture and what sweeping its pieces needs.
struct SweepSetup {
    AnimationGeometry geometry;
    QPointF origin;
    QImage characterMask;
    qreal reach = 1;
};

// The mask a sweep reveals is the whole character's, or stroke `only`'s
// alone: a stroke swept by itself must not uncover the strokes crossing it.
SweepSetup setUpSweep(const QImage &picture, const StrokeFontSet &fonts, const QString &ch, int only)
{
    SweepSetup setup;
    const AnimationGeometry &g = setup.geometry = AnimationLayout(LogicalPixelSize(picture));
    setup.origin = AnimationOrigin(fonts, ch, g);
    const qreal ratio = picture.devicePixelRatio();
    QPainterPath character = CharacterPath(fonts, StrokeFontName, ch, g.fsize, setup.origin);
    if (only >= 0)
        character = StrokeIterator(character).stroke(only);
    character = QTransform::fromScale(ratio, ratio).map(character);
    character.setFillRule(Qt::WindingFill);
    setup.characterMask = coverageMask(picture.size(), character);
    // Two font units, and never less than a pixel.
    const QRawFont *pieceFont = fonts.family(AnimationFontName);
    const qreal fontUnit = pieceFont && pieceFont->unitsPerEm() > 0 ? g.fsize / pieceFont->unitsPerEm() : 0;
    setup.reach = std::max<qreal>(1, 2 * fontUnit * ratio);
    return setup;
}

// Sweeps the pieces of ch, all of them or those of stroke `only` (from 0).
bool sweepCharacterPieces(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                          QRgb colour, int only, SweepHost &host)
{
    const SweepSetup setup = setUpSweep(picture, fonts, ch, only);
    StrokeIterator pieces(CharacterPath(fonts, AnimationFontName, ch, setup.geometry.fsize, setup.origin));
    const QList<int> strokeOfPiece = PieceStrokes(fonts, ch);
    for (int i = 0; i < pieces.count(); ++i) {
        const QPainterPath piece = pieces.next();
        const int stroke = i < strokeOfPiece.size() ? strokeOfPiece[i] : -1;
        if (only >= 0 && stroke != only)
            continue;
        if (host.stopRequested())
            return false;
        if (stroke >= 0 && (i == 0 || strokeOfPiece[i - 1] != stroke))
            host.strokeStarted(stroke);
        // The data gives every piece a digit; should a glyph ever have more
        // pieces, they still appear, swept from the top.
        Sweep sweep{false, false};
        if (i < digits.size() && !sweepFor(digits.at(i), sweep))
            continue;
        if (!sweepPiece(picture, piece, setup.characterMask, setup.reach, sweep, colour, host))
            return false;
    }
    return true;
}

} // namespace

bool SweepStrokes(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                  const StrokeChartSettings &settings, SweepHost &host)
{
    // A display squeezed to no height (a window manager may ignore the
    // window's minimum size) has nothing to sweep on.
    if (picture.isNull())
        return true;
    Q_ASSERT(picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32
             || picture.format() == QImage::Format_RGB32);
    {
        const AnimationGeometry g = AnimationLayout(LogicalPixelSize(picture));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen framePen = DrawingPen(settings.frameColour, 2.0);
        DrawPracticeGrid(painter, framePen, g.left, g.top, g.cell(), settings.frameKind, settings.frameLineStyle);
    }
    host.gridReady();
    return sweepCharacterPieces(picture, fonts, ch, digits, settings.mainColour.argb(), -1, host);
}

bool SweepOneStroke(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                    int stroke, QRgb colour, SweepHost &host)
{
    if (picture.isNull())
        return true;
    return sweepCharacterPieces(picture, fonts, ch, digits, colour, stroke, host);
}
