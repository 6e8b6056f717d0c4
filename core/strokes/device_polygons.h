#pragma once

#include <QList>
#include <QPainterPath>
#include <QPolygonF>

class QPainter;

// The strokes of a chart, made ready once to be filled in many cells.
//
// Qt's raster engine fills a path by splitting its curves into short lines in
// the path's own coordinates, mapping every point to the device and filling
// that polygon; a stroke chart fills the same strokes again in every later
// cell, so most of its time went into splitting the same curves again and
// again. Here each stroke is split once, by the same rule and in the same
// order, and scaled to device pixels once; each fill only adds the cell's
// offset and fills the polygon with no transform. The polygon is bit for bit
// the one the engine would have built, so the pixels are the same.
//
// Only a painter on a QImage of one device pixel per pixel, with no view
// transform and a transform that only scales and offsets, takes this way
// (usable()); fill() takes the plain way, filling the path, on any other
// painter and for any stroke it cannot vouch for.
class DevicePolygonStrokes {
public:
    // strokes: closed single-contour paths, in the painter's user units. The
    // painter's current transform sets the scale that every cell shares.
    DevicePolygonStrokes(QPainter &painter, const QList<QPainterPath> &strokes);

    bool usable() const { return m_usable; }

    // Fills strokes first..last-1 in turn with the brush, in the cell the
    // painter's current transform puts them.
    void fill(QPainter &painter, int first, int last, const QBrush &brush) const;

private:
    QList<QPainterPath> m_paths;
    QList<QPolygonF> m_scaled; // points × scale, before the cell's offset
    QList<QRectF> m_scaledBounds;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    bool m_usable = false;
};

// Whether filling on this painter may go through DevicePolygonStrokes.
bool FillsAsDevicePolygons(const QPainter &painter);
