#pragma once

#include "practice/practice_drawing.h"
#include "practice/practice_session.h"

// What the cell shows after "写完了": the child's own strokes over the faint
// model, each stroke that needed a retry, a hint or a skip marked with its
// number in red, and the session's stars; on a click, one of a marked
// stroke's misses replayed over it.
struct PracticeReview {
    QList<StrokeLine> written; // per stroke the accepted drawing, empty when skipped
    QList<bool> marked;
    int stars = 0;       // ScoreStars of the session's score
    StrokeLine replayed; // a miss shown in red, or empty
};

PracticeReview ReviewOf(const PracticeSession &session);

// The review on a painter whose unit is the logical pixel, in the cell's
// geometry and the look's colours (the model in the tracing colour).
void DrawPracticeReview(QPainter &painter, const StrokeFontSet &fonts, const QString &ch,
                        const PracticeCellGeometry &geometry, const StrokeChartSettings &look,
                        const PracticeReview &review);

// The marked stroke whose drawing (or, when skipped, model) passes nearest a
// point of the design square, within reach; -1 when none.
int MarkedStrokeAt(const PracticeSession &session, QPointF design);
