#include "fullscreen/full_screen_chart.h"

#include <cmath>

namespace {

// Pixels taken by `count` cells of em size s with gaps between them and the
// padding of a cell on both ends.
int spanInPixels(int s, int count, int gap, const ScreenScale &scale, bool withNames = false)
{
    const int cell = s + CellPadding;
    const int row = cell + (withNames ? StrokeNameRow(cell) : 0);
    return TruncProduct(row * count + (count - 1) * gap + 2 * CellPadding, scale.PixelsPerPoint);
}

} // namespace

FullScreenChartLayout LayoutFullScreenChart(int n, qint64 screenArea, int screenWidth, QSize image, int horizontalGap,
                                            int verticalGap, const ScreenScale &scale, bool strokeNames)
{
    FullScreenChartLayout layout;
    ChartMetrics &m = layout.metrics;
    m.margin = TruncProduct(10.0L, scale.PointsPerPixel);
    layout.top = m.margin;
    if (n < 1)
        return layout;

    layout.s0 = int(std::trunc(std::sqrt((long double)screenArea / n) - 10.0L * scale.PixelsPerPoint));
    m.cols = 1;
    if (n > 1 && layout.s0 > 0)
        m.cols = int(std::ceil((long double)screenWidth / layout.s0));
    layout.rows = (n + m.cols - 1) / m.cols;
    m.hgap = TruncProduct(horizontalGap, scale.PointsPerPixel);
    m.vgap = TruncProduct(verticalGap, scale.PointsPerPixel);

    layout.widthFit = 24;
    for (int s = layout.s0; s >= 1; --s) {
        if (spanInPixels(s, m.cols, m.hgap, scale) <= image.width()) {
            layout.widthFit = s;
            break;
        }
    }
    m.fsize = layout.widthFit;
    for (int s = layout.widthFit; s >= 1; --s) {
        if (spanInPixels(s, layout.rows, m.vgap, scale, strokeNames) <= image.height()) {
            m.fsize = s;
            break;
        }
    }
    m.cell = m.fsize + CellPadding;
    m.nameRow = strokeNames ? StrokeNameRow(m.cell) : 0;
    const long double free =
        image.width() * (long double)scale.PointsPerPixel - m.cell * m.cols - (m.cols - 1) * m.hgap;
    layout.left = int(std::trunc(free / 2));
    return layout;
}
