#include "strokes/device_polygons.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The raster engine's tolerance: a quarter of a device pixel, in the path's
// own units.
qreal flatnessTolerance(const QTransform &transform)
{
    if (transform.type() <= QTransform::TxTranslate)
        return 0.25;
    return 0.25 / std::max(std::abs(transform.m11()), std::abs(transform.m22()));
}

QPointF halfway(QPointF a, QPointF b)
{
    return (a + b) * 0.5;
}

// Halves the curve until both control points lie within the tolerance of its
// chord (measured in the engine's cheap way: against the chord's Manhattan
// length, or against the start point for a curve shorter than one unit), or
// nine halvings deep; appends the end point of every piece, first half first.
void appendFlattenedCubic(QPolygonF &polygon, QPointF p1, QPointF p2, QPointF p3, QPointF p4, qreal tolerance,
                          int depth)
{
    const qreal dx = p4.x() - p1.x();
    const qreal dy = p4.y() - p1.y();
    qreal length = std::abs(dx) + std::abs(dy);
    qreal off;
    if (length > 1.) {
        off = std::abs(dx * (p1.y() - p2.y()) - dy * (p1.x() - p2.x()))
              + std::abs(dx * (p1.y() - p3.y()) - dy * (p1.x() - p3.x()));
    } else {
        off = std::abs(p1.x() - p2.x()) + std::abs(p1.y() - p2.y()) + std::abs(p1.x() - p3.x())
              + std::abs(p1.y() - p3.y());
        length = 1.;
    }
    if (off < tolerance * length || depth == 0) {
        polygon.append(p4);
        return;
    }
    const QPointF p12 = halfway(p1, p2);
    const QPointF p23 = halfway(p2, p3);
    const QPointF p34 = halfway(p3, p4);
    const QPointF p123 = halfway(p12, p23);
    const QPointF p234 = halfway(p23, p34);
    const QPointF middle = halfway(p123, p234);
    appendFlattenedCubic(polygon, p1, p12, p123, middle, tolerance, depth - 1);
    appendFlattenedCubic(polygon, middle, p234, p34, p4, tolerance, depth - 1);
}

// The points of a single-contour path as the engine lists them before mapping.
QPolygonF flattened(const QPainterPath &path, qreal tolerance)
{
    QPolygonF polygon;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (!polygon.isEmpty())
                return {}; // a second contour: not a stroke this class handles
            polygon.append(e);
            break;
        case QPainterPath::LineToElement:
            polygon.append(e);
            break;
        case QPainterPath::CurveToElement:
            appendFlattenedCubic(polygon, polygon.last(), e, path.elementAt(i + 1), path.elementAt(i + 2), tolerance, 9);
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return polygon;
}

} // namespace

bool FillsAsDevicePolygons(const QPainter &painter)
{
    // Without a view transform and with one device pixel per pixel, the
    // painter's transform is the engine's whole matrix.
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && painter.device()
           && painter.device()->devType() == QInternal::Image
           && static_cast<const QImage *>(painter.device())->devicePixelRatio() == 1.0
           && !painter.viewTransformEnabled() && painter.transform().type() <= QTransform::TxScale;
}

DevicePolygonStrokes::DevicePolygonStrokes(QPainter &painter, const QList<QPainterPath> &strokes)
    : m_paths(strokes)
    , m_usable(FillsAsDevicePolygons(painter))
{
    if (!m_usable)
        return;
    const QTransform transform = painter.transform();
    m_scaleX = transform.m11();
    m_scaleY = transform.m22();
    const qreal tolerance = flatnessTolerance(transform);
    m_scaled.reserve(strokes.size());
    m_scaledBounds.reserve(strokes.size());
    for (const QPainterPath &stroke : strokes) {
        QPolygonF polygon = flattened(stroke, tolerance);
        for (QPointF &p : polygon)
            p = QPointF(m_scaleX * p.x(), m_scaleY * p.y());
        m_scaledBounds.append(polygon.boundingRect());
        m_scaled.append(std::move(polygon));
    }
}

void DevicePolygonStrokes::fill(QPainter &painter, int first, int last, const QBrush &brush) const
{
    const QTransform cell = painter.transform();
    if (!m_usable || cell.type() > QTransform::TxScale || cell.m11() != m_scaleX || cell.m22() != m_scaleY) {
        for (int k = first; k < last; ++k)
            painter.fillPath(m_paths.at(k), brush);
        return;
    }
    const QRectF device(static_cast<const QImage *>(painter.device())->rect());
    const qreal dx = cell.dx();
    const qreal dy = cell.dy();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    QPolygonF mapped;
    for (int k = first; k < last; ++k) {
        const QPolygonF &scaled = m_scaled.at(k);
        // The engine takes a polygon of up to five points for a possible
        // rectangle, and replaces a curve lying wholly outside the device by a
        // line: such strokes are filled as paths.
        if (scaled.size() <= 5 || scaled.size() > 0xffff
            || !device.contains(m_scaledBounds.at(k).translated(dx, dy))) {
            painter.setTransform(cell);
            painter.fillPath(m_paths.at(k), brush);
            continue;
        }
        // Each point mapped as the engine maps it: scaled, then offset.
        mapped.resize(scaled.size());
        for (qsizetype i = 0; i < scaled.size(); ++i)
            mapped[i] = QPointF(scaled[i].x() + dx, scaled[i].y() + dy);
        painter.resetTransform();
        painter.drawPolygon(mapped, m_paths.at(k).fillRule());
    }
    painter.restore();
}
