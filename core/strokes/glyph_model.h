#pragma once

#include "base/file_error.h"
#include "base/rgb_colour.h"
#include "strokes/stroke_fonts.h"

#include <QCoreApplication>
#include <QList>
#include <QPainterPath>
#include <QRect>
#include <QPen>
#include <QRgb>

// Added to a character's em size to give the side of its square cell.
constexpr int CellPadding = 10;

// A solid pen of a user colour as every stroke display draws with: flat
// line ends, so that the gaps of a dashed line stay open, and mitred corners.
QPen DrawingPen(RgbColour colour, qreal width);

// The two screen scale factors, fixed once from the screen's pixels per inch.
struct ScreenScale {
    double PointsPerPixel = 0.75;
    double PixelsPerPoint = 96.0 / 72.0;

    static ScreenScale fromPixelsPerInch(double ppi) { return {72.0 / ppi, ppi / 72.0}; }
};

// Walks the strokes (closed subpaths) of a character path in writing order.
class StrokeIterator {
public:
    explicit StrokeIterator(const QPainterPath &path);

    int count() const { return int(m_strokes.size()); }
    // The next stroke; an empty path once every stroke has been taken.
    QPainterPath next();
    void rewind() { m_next = 0; }
    QPainterPath stroke(int k);

private:
    QList<QPainterPath> m_strokes;
    int m_next = 0;
};

// The smallest whole-unit rectangle holding the path.
QRect IntegerBounds(const QPainterPath &path);

// Stroke count of str in the stroke font at em size fsize, and the offsets
// (offsetX, offsetY) at which the text must be added to sit centred, by its ink, in a
// cell whose top-left corner is the origin. 0 when the font has no strokes for it.
int CountStrokesAndCentre(const StrokeFontSet &fonts, const QString &str, int fsize, int &offsetX, int &offsetY);

// What is said of a character the stroke font has no strokes for, marked
// for the window's translation; NoStrokeDataMessage() in the window's words.
inline constexpr char NoStrokeDataText[] = QT_TRANSLATE_NOOP("Core", "暂时不能读取笔画数据！");
inline QString NoStrokeDataMessage()
{
    return QCoreApplication::translate(MessageContext, NoStrokeDataText);
}
