#include "strokes/stroke_number_marks.h"

#include "strokes/stroke_fonts.h"
#include "strokes/text_ink.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace {

// The stroke's start direction: towards the first point of its centre line
// that is clearly away from the start; to the right for a dot of one point.
QPointF startDirection(const QList<QPointF> &line)
{
    for (qsizetype k = 1; k < line.size(); ++k) {
        const QPointF step = line.at(k) - line.first();
        const qreal length = std::hypot(step.x(), step.y());
        if (length > 1e-6)
            return step / length;
    }
    return QPointF(1, 0);
}

bool fits(QPointF centre, const QList<QPointF> &placed, const QRectF &cell, qreal radius)
{
    if (centre.x() < cell.left() + radius || centre.x() > cell.right() - radius || centre.y() < cell.top() + radius
        || centre.y() > cell.bottom() - radius)
        return false;
    // A hair between circles, so that their rims do not touch.
    const qreal apart = 2 * radius * 1.05;
    for (const QPointF &other : placed)
        if (std::hypot(centre.x() - other.x(), centre.y() - other.y()) < apart)
            return false;
    return true;
}

QPointF placeOne(QPointF start, QPointF direction, const QList<QPointF> &placed, const QRectF &cell, qreal radius)
{
    // First along the stroke, so the circle stays on it ...
    for (int k = 0; k <= 8; ++k) {
        const QPointF centre = start + direction * (k * radius / 2);
        if (fits(centre, placed, cell, radius))
            return centre;
    }
    // ... then beside its start, in rings ever wider, the angles nearest the
    // stroke's direction first.
    const qreal reach = std::hypot(cell.width(), cell.height());
    const qreal base = std::atan2(direction.y(), direction.x());
    constexpr int Angles = 24;
    for (qreal ring = radius; ring <= reach; ring += radius / 2) {
        for (int a = 1; a <= Angles; ++a) {
            const int turn = (a / 2) * (a % 2 ? 1 : -1);
            const qreal angle = base + turn * 2 * std::numbers::pi / Angles;
            const QPointF centre = start + ring * QPointF(std::cos(angle), std::sin(angle));
            if (fits(centre, placed, cell, radius))
                return centre;
        }
    }
    // A cell too small for all the circles: the start, kept inside the cell.
    return QPointF(std::clamp(start.x(), cell.left() + radius, cell.right() - radius),
                   std::clamp(start.y(), cell.top() + radius, cell.bottom() - radius));
}

} // namespace

qreal StrokeNumberRadius(int fsize)
{
    return std::max(3.0, fsize * 0.045);
}

QList<QPointF> PlaceStrokeNumbers(const QList<StrokeLine> &lines, const QTransform &designToCell, const QRectF &cell,
                                  qreal radius)
{
    QList<QPointF> placed;
    for (const StrokeLine &line : lines) {
        if (line.isEmpty()) {
            placed.append(placeOne(cell.center(), QPointF(1, 0), placed, cell, radius));
            continue;
        }
        const QPointF start = designToCell.map(line.first());
        const QPointF ahead = designToCell.map(line.first() + startDirection(line)) - start;
        const qreal length = std::hypot(ahead.x(), ahead.y());
        placed.append(placeOne(start, length > 0 ? ahead / length : QPointF(1, 0), placed, cell, radius));
    }
    return placed;
}

void DrawStrokeNumberMarks(QPainter &painter, const StrokeFontSet &fonts, const QList<QPointF> &centres, qreal radius,
                           const QBrush &ink)
{
    painter.save();
    painter.setPen(QPen(ink, radius * 0.15));
    for (qsizetype i = 0; i < centres.size(); ++i) {
        const QPointF centre = centres.at(i);
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, radius, radius);
        TextInk number(fonts, ManuscriptFontName, QString::number(i + 1), radius * 1.4, QPointF(0, 0));
        // Two digits narrow to stay inside the rim.
        if (const qreal width = number.boundingRect().width(); width > radius * 1.5)
            number = number.mapped(QTransform::fromScale(radius * 1.5 / width, 1));
        const QRectF box = number.boundingRect();
        number.translated(centre.x() - box.center().x(), centre.y() - box.center().y()).fill(painter, ink);
    }
    painter.restore();
}
