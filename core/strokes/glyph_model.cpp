#include "strokes/glyph_model.h"

#include <cmath>

QPen DrawingPen(RgbColour colour, qreal width)
{
    return QPen(QBrush(colour.toQColor()), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

StrokeIterator::StrokeIterator(const QPainterPath &path)
{
    QPainterPath current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (!current.isEmpty())
                m_strokes.append(current);
            current = QPainterPath();
            current.setFillRule(Qt::OddEvenFill);
            current.moveTo(e);
            break;
        case QPainterPath::LineToElement: current.lineTo(e); break;
        case QPainterPath::CurveToElement:
            current.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement: break;
        }
    }
    if (!current.isEmpty())
        m_strokes.append(current);
}

QPainterPath StrokeIterator::next()
{
    if (m_next >= m_strokes.size())
        return {};
    return m_strokes[m_next++];
}

QPainterPath StrokeIterator::stroke(int k)
{
    rewind();
    QPainterPath last;
    for (int i = 0; i <= k; ++i)
        last = next();
    return last;
}

QRect IntegerBounds(const QPainterPath &path)
{
    if (path.isEmpty())
        return {};
    return path.boundingRect().toAlignedRect();
}

int CountStrokesAndCentre(const StrokeFontSet &fonts, const QString &str, int fsize, int &offsetX, int &offsetY)
{
    const QPainterPath path = CharacterPath(fonts, StrokeFontName, str, fsize, QPointF(0, 0));
    const QRect bounds = IntegerBounds(path);
    const int n = StrokeIterator(path).count();
    const double half = (fsize + CellPadding) / 2.0;
    offsetX = int(std::trunc(half - (bounds.width() / 2.0 + bounds.x())));
    offsetY = int(std::trunc(half - (bounds.height() / 2.0 + bounds.y())));
    return n;
}
