#pragma once

#include "strokes/centre_lines.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class QPainter;
class QBrush;
class StrokeFontSet;

// "笔顺号": the radius of the circles round the stroke numbers in a cell of
// the given em size (points), large enough for two digits.
qreal StrokeNumberRadius(int fsize);

// The centres of the circles, one per stroke in writing order: each at its
// stroke's start (the first point of its centre line, mapped through
// designToCell), or where that is taken, moved along the stroke's start
// direction or round the start until it overlaps no circle placed before
// and lies inside the cell.
QList<QPointF> PlaceStrokeNumbers(const QList<StrokeLine> &lines, const QTransform &designToCell, const QRectF &cell,
                                  qreal radius);

// Every stroke's number in a small circle at its place (PlaceStrokeNumbers),
// white inside so the number reads over the ink.
void DrawStrokeNumberMarks(QPainter &painter, const StrokeFontSet &fonts, const QList<QPointF> &centres, qreal radius,
                           const QBrush &ink);
