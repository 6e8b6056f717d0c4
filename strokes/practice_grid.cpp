#include "strokes/practice_grid.h"

#include <QPainter>

namespace {

void setDashed(QPen &pen, bool dashed)
{
    if (dashed)
        pen.setDashPattern({3.0, 1.0});
    else
        pen.setStyle(Qt::SolidLine);
}

} // namespace

void DrawPracticeGrid(QPainter &painter, QPen &pen, int x, int y, int c, int frameKind, int frameLineStyle)
{
    if (frameKind != FieldGrid && frameKind != RiceGrid)
        return;
    const int right = x + c;
    const int bottom = y + c;
    const int xmid = (2 * x + c) / 2;
    const int ymid = (2 * y + c) / 2;

    painter.save();
    painter.setBrush(Qt::NoBrush);
    setDashed(pen, frameLineStyle == AllDashed);
    painter.setPen(pen);
    painter.drawRect(QRectF(x, y, c, c));

    const bool innerDashed = frameLineStyle != AllSolid;
    setDashed(pen, innerDashed);
    painter.setPen(pen);
    painter.drawLine(QPointF(x, ymid), QPointF(right, ymid));
    painter.drawLine(QPointF(xmid, y), QPointF(xmid, bottom));
    if (frameKind == RiceGrid) {
        painter.drawLine(QPointF(x, y), QPointF(right, bottom));
        painter.drawLine(QPointF(x, bottom), QPointF(right, y));
    }
    painter.restore();
}
