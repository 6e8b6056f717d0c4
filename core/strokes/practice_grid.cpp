#include "strokes/practice_grid.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void setDashed(QPen &pen, bool dashed)
{
    if (dashed) {
        pen.setDashPattern({3.0, 1.0});
        // Square ends would grow each dash by half a width at both ends and close the gaps.
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setStyle(Qt::SolidLine);
    }
}

} // namespace

bool DrawsGridLines(FrameKind frameKind)
{
    return frameKind == FrameKind::FieldGrid || frameKind == FrameKind::RiceGrid;
}

void DrawPracticeGrid(QPainter &painter, QPen &pen, int x, int y, int c, FrameKind frameKind,
                      FrameLineStyle frameLineStyle)
{
    if (!DrawsGridLines(frameKind))
        return;
    const int right = x + c;
    const int bottom = y + c;
    const int xmid = (2 * x + c) / 2;
    const int ymid = (2 * y + c) / 2;

    painter.save();
    painter.setBrush(Qt::NoBrush);
    setDashed(pen, frameLineStyle == FrameLineStyle::AllDashed);
    painter.setPen(pen);
    // Drawn as a path from the top-left corner clockwise, so that a dashed
    // square starts its pattern at (x, y) like every other line.
    QPainterPath square(QPointF(x, y));
    square.lineTo(right, y);
    square.lineTo(right, bottom);
    square.lineTo(x, bottom);
    square.closeSubpath();
    painter.drawPath(square);

    const bool innerDashed = frameLineStyle != FrameLineStyle::AllSolid;
    setDashed(pen, innerDashed);
    painter.setPen(pen);
    painter.drawLine(QPointF(x, ymid), QPointF(right, ymid));
    painter.drawLine(QPointF(xmid, y), QPointF(xmid, bottom));
    if (frameKind == FrameKind::RiceGrid) {
        painter.drawLine(QPointF(x, y), QPointF(right, bottom));
        painter.drawLine(QPointF(x, bottom), QPointF(right, y));
    }
    painter.restore();
}
