#include "strokes/stroke_step.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

StrokeStepGeometry StrokeStepLayout(QSize image, const ScreenScale &scale, int sideMargin)
{
    StrokeStepGeometry g;
    const int side = std::min(image.height(), image.width());
    g.fsize = TruncProduct(side - sideMargin, scale.PointsPerPixel);
    g.left = int(std::trunc((image.width() * (long double)scale.PointsPerPixel - g.fsize) / 2));
    g.top = 10;
    return g;
}

void DrawStrokeStepOn(QPainter &painter, const StrokeFontSet &fonts, const QString &ch, int k,
                      const StrokeStepGeometry &g, const StrokeChartSettings &settings)
{
    int offsetX = 0;
    int offsetY = 0;
    CountStrokesAndCentre(fonts, ch, g.fsize, offsetX, offsetY);
    const QPainterPath character =
        CharacterPath(fonts, StrokeFontName, ch, g.fsize, QPointF(g.left + offsetX, g.top + offsetY));
    StrokeIterator strokes(character);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (k == -1) {
        QPen framePen = DrawingPen(settings.frameColour, 1.0);
        DrawPracticeGrid(painter, framePen, g.left, g.top, g.cell(), settings.frameKind, settings.frameLineStyle);
        if (settings.outline)
            painter.strokePath(character, DrawingPen(settings.tracingColour, 1.0));
    } else if (k >= 0 && k < strokes.count()) {
        const bool radical = ColouredRadicalStrokes(ch, settings).contains(k);
        painter.fillPath(strokes.stroke(k), (radical ? settings.radicalColour : settings.mainColour).toQColor());
    }
    painter.restore();
}
