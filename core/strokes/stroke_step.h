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
