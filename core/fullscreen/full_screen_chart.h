#pragma once

#include "strokes/stroke_chart.h"

#include <QSize>

// The stroke chart fitted to a projector screen: no "字号" or "每行个数", the
// cells are as large as the screen allows.
struct FullScreenChartLayout {
    int s0 = 0;       // first guess: the side of n equal squares covering the screen, less 10 points
    int widthFit = 0; // the largest em size whose rows fit the image's width
    int rows = 0;
    ChartMetrics metrics; // em size (after the height fit), cell, gaps and cells per row
    int left = 0;         // points; the rows are centred
    int top = 0;          // points
};

// n strokes; screenArea is the screen's width × height in pixels, screenWidth
// its width; image is the display's size in pixels; the gaps (screen pixels) are those
// of "字横间距" and "字竖间距". The search for the size is done in points
// but checked against the image's pixels. With strokeNames every row is as
// much taller as its names need.
FullScreenChartLayout LayoutFullScreenChart(int n, qint64 screenArea, int screenWidth, QSize image, int horizontalGap,
                                            int verticalGap, const ScreenScale &scale, bool strokeNames = false);
