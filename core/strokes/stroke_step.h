#pragma once

#include "strokes/stroke_chart.h"

class QPainter;

// The single large cell of the stroke-by-stroke display, in points, from the
// display's size in pixels. The character is as high as the display less
// sideMargin pixels: the tab leaves 50, the full-screen window only 40.
struct StrokeStepGeometry {
    int fsize = 0;
    int left = 0;
    int top = 10;
    int cell() const { return fsize + CellPadding; }
};

constexpr int TabStepMargin = 50;
constexpr int FullScreenStepMargin = 40;

StrokeStepGeometry StrokeStepLayout(QSize image, const ScreenScale &scale, int sideMargin = TabStepMargin);

// Step k of the display of ch on a painter whose unit is the point:
// k = -1 draws the grid and, if chosen, the outline; k = 0..n-1 fills stroke k;
// any other k draws nothing.
void DrawStrokeStepOn(QPainter &painter, const StrokeFontSet &fonts, const QString &ch, int k,
                      const StrokeStepGeometry &geometry, const StrokeChartSettings &settings);

// The stroke-by-stroke display as a state that advances one step a tick
// (StrokeStepMilliseconds). After the query has drawn the grid, the ticks draw
// steps -1 (the grid again), 0, 1, …, n: the stroke a step fills reaches the
// screen with the next tick's repaint, so the tick of step n, which draws
// nothing, shows the last stroke and ends the display.
constexpr int StrokeStepMilliseconds = 800;

class StrokeStepSequence {
public:
    explicit StrokeStepSequence(int strokeCount = 0) : m_strokeCount(strokeCount) {}
    // The step this tick draws, and on to the next.
    int advance() { return m_next++; }
    // The last step has been drawn.
    bool finished() const { return m_next > m_strokeCount; }

private:
    int m_strokeCount;
    int m_next = -1;
};
