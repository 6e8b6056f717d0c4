#include "practice/practice_review.h"

#include "practice/score_stars.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A click this near a marked stroke (design units) picks it.
constexpr double PickReach = 90;
// A miss replayed: red, narrower than the ink, so that the child's right
// stroke shows along its sides where the two lie together.
constexpr QRgb MissColour = 0xFFD02020;
constexpr qreal MissWidth = 0.6;
constexpr QRgb MarkColour = 0xFFD02020;
constexpr QRgb StarColour = 0xFFF2B705;
constexpr QRgb EmptyStarColour = 0xFFB8B8B8;

void drawLine(QPainter &painter, const QTransform &toPixels, const StrokeLine &line, const QColor &colour, qreal width)
{
    if (line.isEmpty())
        return;
    QPainterPath path(toPixels.map(line.first()));
    for (qsizetype i = 1; i < line.size(); ++i)
        path.lineTo(toPixels.map(line[i]));
    if (line.size() == 1)
        path.lineTo(toPixels.map(line.first()) + QPointF(0.01, 0));
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The stroke's number in a red ring where the child began it (or where it
// begins, when skipped).
void drawMark(QPainter &painter, QPointF at, int number, qreal radius)
{
    painter.setPen(QPen(QColor::fromRgba(MarkColour), std::max<qreal>(1.5, radius / 6)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, radius, radius);
    QFont font = painter.font();
    font.setPixelSize(std::max(8, int(radius * 1.2)));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                     QString::number(number));
}

QPolygonF starShape(QPointF centre, qreal outer)
{
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const qreal radius = k % 2 ? outer * 0.42 : outer;
        const qreal angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        star << centre + radius * QPointF(std::cos(angle), std::sin(angle));
    }
    return star;
}

} // namespace

PracticeReview ReviewOf(const PracticeSession &session)
{
    PracticeReview review;
    for (int s = 0; s < session.strokeCount(); ++s) {
        review.written.append(session.record(s).written);
        review.marked.append(session.record(s).marked());
    }
    review.stars = ScoreStars(session.score());
    return review;
}

void DrawPracticeReview(QPainter &painter, const StrokeFontSet &fonts, const QString &ch, const PracticeCellGeometry &g,
                        const StrokeChartSettings &look, const PracticeReview &review)
{
    PracticeCellContent model;
    model.guide = true;
    DrawPracticeCell(painter, fonts, ch, g, look, model);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QTransform toPixels = g.designToPixels();
    const qreal unit = g.cell.fsize / DesignSquare;
    const qreal inkWidth = PracticeInkWidthUnits * DefaultInkPressureWidth * unit;
    for (const StrokeLine &line : review.written)
        drawLine(painter, toPixels, line, QColor::fromRgba(PracticeInkColour), std::max<qreal>(1.5, inkWidth));
    drawLine(painter, toPixels, review.replayed, QColor::fromRgba(MissColour),
             std::max<qreal>(1.5, MissWidth * inkWidth));
    const CentreLineTable *table = ProgramCentreLines();
    const QList<StrokeLine> models = table && !ch.isEmpty() ? table->strokesOf(ch.at(0)) : QList<StrokeLine>();
    const qreal radius = std::max<qreal>(7, 34 * unit);
    for (int s = 0; s < review.marked.size(); ++s) {
        if (!review.marked[s])
            continue;
        const StrokeLine &where = review.written.value(s).isEmpty() ? models.value(s) : review.written[s];
        if (!where.isEmpty())
            drawMark(painter, toPixels.map(where.first()), s + 1, radius);
    }
    // The stars in the cell's top right corner, inside its frame.
    const qreal outer = std::max<qreal>(6, 40 * unit);
    const QPointF first(g.cell.left + g.cell.cell() - outer * (2 * MaximumScoreStars + 0.5), g.cell.top + outer * 1.5);
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < MaximumScoreStars; ++k) {
        painter.setBrush(QColor::fromRgba(k < review.stars ? StarColour : EmptyStarColour));
        painter.drawPolygon(starShape(first + QPointF(k * outer * 2.1, 0), outer));
    }
    painter.restore();
}

int MarkedStrokeAt(const PracticeSession &session, QPointF design)
{
    int nearest = -1;
    double nearestDistance = PickReach;
    for (int s = 0; s < session.strokeCount(); ++s) {
        const PracticeSession::StrokeRecord &record = session.record(s);
        if (!record.marked())
            continue;
        const StrokeLine &line = record.written.isEmpty() ? session.strokes().at(s) : record.written;
        for (const QPointF &p : ResampleStroke(line, 24)) {
            if (const double distance = QLineF(p, design).length(); distance < nearestDistance) {
                nearestDistance = distance;
                nearest = s;
            }
        }
    }
    return nearest;
}
