#include "strokes/stroke_sweep.h"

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
    const QImage near =
        coverageMask(size, piece, QPen(Qt::black, 2 * reach, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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

struct Direction {
    bool columns;   // lines are columns (x varies per line) or rows
    bool backwards; // right to left or bottom to top
};

bool directionFor(QChar digit, Direction &direction)
{
    switch (digit.unicode()) {
    case '1': direction = {true, false}; return true;
    case '2': direction = {false, false}; return true;
    case '3': direction = {true, true}; return true;
    case '4': direction = {false, true}; return true;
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

// The mask a sweep reveals is the whole character's, or stroke `only`'s
// alone: a stroke swept by itself must not uncover the strokes crossing it.
StrokeSweep::StrokeSweep(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                         QRgb colour, int only)
    : m_picture(&picture), m_digits(digits), m_colour(colour), m_only(only)
{
    if (picture.isNull())
        return;
    const AnimationGeometry g = AnimationLayout(LogicalPixelSize(picture));
    const QPointF origin = AnimationOrigin(fonts, ch, g);
    const qreal ratio = picture.devicePixelRatio();
    QPainterPath character = CharacterPath(fonts, StrokeFontName, ch, g.fsize, origin);
    if (only >= 0)
        character = StrokeIterator(character).stroke(only);
    character = QTransform::fromScale(ratio, ratio).map(character);
    character.setFillRule(Qt::WindingFill);
    m_characterMask = coverageMask(picture.size(), character);
    // Two font units, and never less than a pixel.
    const QRawFont *pieceFont = fonts.family(AnimationFontName);
    const qreal fontUnit = pieceFont && pieceFont->unitsPerEm() > 0 ? g.fsize / pieceFont->unitsPerEm() : 0;
    m_reach = std::max<qreal>(1, 2 * fontUnit * ratio);

    StrokeIterator pieces(CharacterPath(fonts, AnimationFontName, ch, g.fsize, origin));
    for (int i = 0; i < pieces.count(); ++i)
        m_pieces += pieces.next();
    m_strokeOfPiece = PieceStrokes(fonts, ch);
}

StrokeSweep StrokeSweep::wholeCharacter(QImage &picture, const StrokeFontSet &fonts, const QString &ch,
                                        const QString &digits, const StrokeChartSettings &settings)
{
    Q_ASSERT(picture.isNull() || picture.format() == QImage::Format_ARGB32_Premultiplied
             || picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32);
    if (!picture.isNull()) {
        const AnimationGeometry g = AnimationLayout(LogicalPixelSize(picture));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen framePen = DrawingPen(settings.frameColour, 2.0);
        DrawPracticeGrid(painter, framePen, g.left, g.top, g.cell(), settings.frameKind, settings.frameLineStyle);
    }
    StrokeSweep sweep(picture, fonts, ch, digits, settings.mainColour.argb(), -1);
    sweep.m_radicalStrokes = ColouredRadicalStrokes(ch, settings);
    sweep.m_radicalColour = settings.radicalColour.argb();
    return sweep;
}

StrokeSweep StrokeSweep::oneStroke(QImage &picture, const StrokeFontSet &fonts, const QString &ch,
                                   const QString &digits, int stroke, QRgb colour)
{
    return StrokeSweep(picture, fonts, ch, digits, colour, stroke);
}

StrokeSweep::Event StrokeSweep::advance()
{
    for (;;) {
        if (m_sweeping) {
            if (m_next >= m_first && m_next <= m_last) {
                revealCurrentLine();
                m_line = m_next;
                m_next += m_backwards ? -1 : 1;
                return Event::LineSwept;
            }
            m_sweeping = false;
            m_pieceBegun = false;
            ++m_piece;
            continue;
        }
        if (m_piece >= m_pieces.size())
            return Event::Finished;
        const int stroke = m_piece < m_strokeOfPiece.size() ? m_strokeOfPiece[m_piece] : -1;
        if (m_only >= 0 && stroke != m_only) {
            ++m_piece;
            continue;
        }
        if (!m_pieceBegun) {
            m_pieceBegun = true;
            if (stroke >= 0 && (m_piece == 0 || m_strokeOfPiece[m_piece - 1] != stroke)) {
                m_stroke = stroke;
                return Event::StrokeStarted;
            }
        }
        if (preparePiece()) {
            m_sweeping = true;
        } else {
            m_pieceBegun = false;
            ++m_piece;
        }
    }
}

bool StrokeSweep::sweepTick()
{
    for (;;) {
        switch (advance()) {
        case Event::Finished: return false;
        case Event::LineSwept:
            if (m_line % LinesPerPause == 0)
                return true;
            break;
        case Event::StrokeStarted: break;
        }
    }
}

// The lines are those of the piece's logical bounds, the same at every ratio,
// so the pace and the number of repaints do not grow with the screen's
// resolution; each reveals the device lines whose centres lie on it, the
// first and the last also those beyond them, so that every device pixel of
// the piece's mask is revealed. At ratio 1 a line is one line of pixels.
bool StrokeSweep::preparePiece()
{
    // The data gives every piece a digit; should a glyph ever have more
    // pieces, they still appear, swept from the top.
    Direction direction{false, false};
    if (m_piece < m_digits.size() && !directionFor(m_digits.at(m_piece), direction))
        return false;
    const QPainterPath &piece = m_pieces[m_piece];
    const qreal ratio = m_picture->devicePixelRatio();
    const QPainterPath devicePiece = QTransform::fromScale(ratio, ratio).map(piece);
    const QRect lines = sweptArea(piece, QRect(QPoint(0, 0), LogicalPixelSize(*m_picture)));
    m_area = sweptArea(devicePiece, m_picture->rect(), int(std::ceil(m_reach)));
    if (lines.isEmpty() || m_area.isEmpty())
        return false;
    m_mask = revealMask(m_picture->size(), devicePiece, m_characterMask, m_reach, m_area);
    m_columns = direction.columns;
    m_backwards = direction.backwards;
    m_first = m_columns ? lines.left() : lines.top();
    m_last = m_columns ? lines.right() : lines.bottom();
    m_next = m_backwards ? m_last : m_first;
    return true;
}

void StrokeSweep::revealCurrentLine()
{
    const qreal ratio = m_picture->devicePixelRatio();
    const int deviceFirst = m_columns ? m_area.left() : m_area.top();
    const int deviceEnd = (m_columns ? m_area.right() : m_area.bottom()) + 1;
    const auto deviceStart = [&](int line) {
        if (line <= m_first)
            return deviceFirst;
        if (line > m_last)
            return deviceEnd;
        return std::clamp(int(std::ceil(line * ratio - 0.5)), deviceFirst, deviceEnd);
    };
    const QRgb colour = m_radicalStrokes.contains(m_strokeOfPiece.value(m_piece, -1)) ? m_radicalColour : m_colour;
    for (int device = deviceStart(m_next); device < deviceStart(m_next + 1); ++device)
        revealLine(*m_picture, m_mask, m_area, m_columns, device, colour);
}
