#pragma once

#include "strokes/centre_lines.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_chart.h"

#include <QTransform>

class QPainter;

// The child's ink: blue, so that the model stroke in the character's colour
// visibly takes its place, about as wide as a brush stroke of the model (at
// full pressure; the mouse and a finger draw at DefaultInkPressureWidth of it).
constexpr QRgb PracticeInkColour = 0xFF2456B8;
constexpr qreal PracticeInkWidthUnits = 40;
constexpr qreal DefaultInkPressureWidth = 0.3 + 0.7 * 0.7;

// The practice cell on a display of this logical size: the same large cell
// as the animation, so the hint sweep lands on the strokes it shows.
struct PracticeCellGeometry {
    AnimationGeometry cell;
    QPointF origin; // where the character's em square starts, in logical pixels
    // Design square to logical pixels, and back.
    QTransform designToPixels() const;
};

PracticeCellGeometry PracticeCellLayout(const StrokeFontSet &fonts, const QString &ch, QSize display);

// What the cell shows besides the grid.
struct PracticeCellContent {
    int strokesWritten = 0; // strokes 0 .. strokesWritten - 1, in the main colour
    bool guide = false;     // "描红": the whole character in the tracing colour underneath
    int shownStroke = -1;   // a stroke shown in the tracing colour as a hint, or -1
};

// The grid (2-pixel pen, as the animation draws it), the outline if chosen,
// and the strokes of content, on a painter whose unit is the logical pixel.
void DrawPracticeCell(QPainter &painter, const StrokeFontSet &fonts, const QString &ch,
                      const PracticeCellGeometry &geometry, const StrokeChartSettings &look,
                      const PracticeCellContent &content);
