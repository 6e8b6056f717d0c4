#include "practice/practice_drawing.h"

#include "strokes/glyph_model.h"
#include "strokes/practice_grid.h"

#include <QPainter>

QTransform PracticeCellGeometry::designToPixels() const
{
    const qreal scale = cell.fsize / DesignSquare;
    return QTransform(scale, 0, 0, scale, origin.x(), origin.y());
}

PracticeCellGeometry PracticeCellLayout(const StrokeFontSet &fonts, const QString &ch, QSize display)
{
    PracticeCellGeometry g;
    g.cell = AnimationLayout(display);
    g.origin = AnimationOrigin(fonts, ch, g.cell);
    return g;
}

void DrawPracticeCell(QPainter &painter, const StrokeFontSet &fonts, const QString &ch, const PracticeCellGeometry &g,
                      const StrokeChartSettings &look, const PracticeCellContent &content)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen framePen = DrawingPen(look.frameColour, 2.0);
    DrawPracticeGrid(painter, framePen, g.cell.left, g.cell.top, g.cell.cell(), look.frameKind, look.frameLineStyle);
    const QPainterPath character = CharacterPath(fonts, StrokeFontName, ch, g.cell.fsize, g.origin);
    const QColor tracing = look.tracingColour.toQColor();
    if (content.guide) {
        QPainterPath whole = character;
        whole.setFillRule(Qt::WindingFill);
        painter.fillPath(whole, tracing);
    }
    if (look.outline)
        painter.strokePath(character, DrawingPen(look.tracingColour, 1.0));
    StrokeIterator strokes(character);
    if (content.shownStroke >= 0 && content.shownStroke < strokes.count())
        painter.fillPath(strokes.stroke(content.shownStroke), tracing);
    strokes.rewind();
    const QColor main = look.mainColour.toQColor();
    for (int k = 0; k < std::min(content.strokesWritten, strokes.count()); ++k)
        painter.fillPath(strokes.next(), main);
    painter.restore();
}
